#pragma once

#include "engine/math/Color.h"

/// The interface's one palette and its scales. Lengths are canvas units, of which a phone is 1080 wide.
namespace content::theme {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x2b2350);  ///< Outlines, and dark text.
inline constexpr Color SoftInk = Color::Hex(0x6b5a78);
inline constexpr Color Paper = Color::Hex(0xfff6e0);  ///< The face of panels.
inline constexpr Color Sand = Color::Hex(0xf0dcb4);   ///< Wells and rows inside panels.
inline constexpr Color Green = Color::Hex(0x5fd23c);
inline constexpr Color Blue = Color::Hex(0x35a8f7);
inline constexpr Color Yellow = Color::Hex(0xffcb2e);
inline constexpr Color Orange = Color::Hex(0xff9028);
inline constexpr Color Red = Color::Hex(0xf8515a);
inline constexpr Color Purple = Color::Hex(0xa468f5);
inline constexpr Color Grey = Color::Hex(0xa5abc4);
inline constexpr Color Dim = Color::Hex(0x16112e, 0.72f);

inline constexpr float SpaceS = 12;
inline constexpr float SpaceM = 24;
inline constexpr float SpaceL = 48;
inline constexpr float SpaceXL = 96;

inline constexpr float TextS = 36;
inline constexpr float TextM = 48;
inline constexpr float TextL = 64;
inline constexpr float TextXL = 96;

inline constexpr float ButtonHeight = 150;
inline constexpr float IconButtonSize = 120;
inline constexpr float RibbonHeight = 152;

}  // namespace content::theme
