#pragma once
// The board's side of the saved boards: writes the board's own entry into
// "SaveData2.xml" in the app's data folder (the app pauses or quits, the player
// leaves for the list, a lost board is revived), and restores it when the board
// starts. The file itself (cipher, checks, whole-file writes) is reached
// through MapMgr, which indexes it at start.
//
// A finished board and a lost one are never written: the first has had its
// entry removed for good, the second would come back with no lives and could
// then never be lost again.

#include <string_view>

namespace game {

class MapChecker;

class MapSaver {
public:
    // The entry of puzzle `mapIdx` from the board: its cells, its automatic check
    // and the two counts. False when nothing was written (no file, unreadable
    // file); the puzzle is marked saved only when it was.
    static bool SaveMap(MapChecker& board, int mapIdx, int hintCount, int lifeCount);
    // Applies a state string of n × n digits 0 … 3 (rows from y = 0) through the
    // marking rules, each differing cell first brought back to blank so that a
    // cross the start step laid does not stand in for the saved mark. False,
    // and nothing changed, when the text does not fit the board.
    static bool SetStateInfos(MapChecker& board, std::string_view value);
    // Restores the current puzzle's entry: the automatic check for this run, the
    // cells, the hints and lives, then every clue line. False when there is no
    // usable entry; the board then starts fresh.
    static bool LoadSaveData(MapChecker& board);
    // After a revival has added its lives: the entry the loss removed goes back
    // and the board as it is now is written over it.
    static void BackUpSaveNode(MapChecker& board);
};

}  // namespace game
