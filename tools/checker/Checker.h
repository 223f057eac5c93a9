#pragma once
// The puzzle checker's public face: everything a content tool needs to load a
// puzzle (picture, packed collection or clue file), prove it (solution count,
// line logic, difficulty) and repair a picture that fails.
//
//   auto grid = nonocheck::WholePicture(nonocheck::LoadPng("cup.png"));
//   auto report = nonocheck::CheckGrid("cup", grid);
//   if (!report.Passes()) auto fixed = nonocheck::Repair(grid);

#include "tools/checker/Catalogue.h"
#include "tools/checker/ClueFile.h"
#include "tools/checker/LineSolver.h"
#include "tools/checker/Picture.h"
#include "tools/checker/Puzzle.h"
#include "tools/checker/Repair.h"
#include "tools/checker/Report.h"
#include "tools/checker/Solver.h"
