#pragma once
// The cafe palette of the interface art (docs/art.md), for what the screens
// draw themselves and for the flat stand-ins drawn where a picture is missing.

#include "engine/Color.h"

namespace game::cafe {

inline constexpr engine::Color kCream = engine::Color::FromBytes(0xFB, 0xF1, 0xE6);
inline constexpr engine::Color kFoam = engine::Color::FromBytes(0xFF, 0xFA, 0xF4);
inline constexpr engine::Color kLatte = engine::Color::FromBytes(0xF2, 0xDC, 0xC8);
inline constexpr engine::Color kRose = engine::Color::FromBytes(0xD3, 0x95, 0x8B);   // the clue backing
inline constexpr engine::Color kBerry = engine::Color::FromBytes(0xB6, 0x65, 0x5A);  // the clue highlight
inline constexpr engine::Color kCaramel = engine::Color::FromBytes(0xE6, 0xB3, 0x6A);
inline constexpr engine::Color kCocoa = engine::Color::FromBytes(0x6B, 0x44, 0x38);
// Cocoa at 45 %: the dimming behind a pop-up.
inline constexpr engine::Color kDim = engine::Color(0x6B / 255.0f, 0x44 / 255.0f, 0x38 / 255.0f, 0.45f);

}  // namespace game::cafe
