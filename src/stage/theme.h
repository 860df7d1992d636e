#pragma once

#include "stage/effects.h"

class QFont;

namespace velbor {

struct TextStyle {
    /// In pixels.
    int size = 18;
    Rgb colour = 0xEFE4C8;
    bool isBold = false;
    /// With a black outline, for text over a picture.
    bool isOutlined = false;
    bool isUnderlined = false;

    constexpr TextStyle sized(int pixels) const { return {pixels, colour, isBold, isOutlined, isUnderlined}; }
    constexpr TextStyle coloured(Rgb rgb) const { return {size, rgb, isBold, isOutlined, isUnderlined}; }
    constexpr TextStyle bold() const { return {size, colour, true, isOutlined, isUnderlined}; }
    constexpr TextStyle outlined() const { return {size, colour, isBold, true, isUnderlined}; }
    constexpr TextStyle underlined() const { return {size, colour, isBold, isOutlined, true}; }
    bool operator==(const TextStyle&) const = default;

    /// The one place that says which font the game is set in.
    QFont font() const;
};

/// The looks, named once. Skins are named by their pictures in images/skins/; docs/art.md lists them.
namespace theme {

inline constexpr Rgb ink = 0x23201B;
inline constexpr Rgb olive = 0x4B5320;
inline constexpr Rgb khaki = 0xB9A77A;
inline constexpr Rgb paper = 0xEFE4C8;
inline constexpr Rgb brass = 0xD4A53C;
inline constexpr Rgb signalRed = 0xB5332A;
inline constexpr Rgb slate = 0x3D5566;
inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb yellow = 0xFFE066;

inline constexpr TextStyle body{};
inline constexpr TextStyle title{.size = 26, .colour = 0xFFF1C9, .isBold = true, .isOutlined = true};
inline constexpr TextStyle heading{.size = 21, .colour = 0xF0C45A, .isBold = true};
/// What stands before a value, or over a column.
inline constexpr TextStyle caption{.colour = 0xCDBB8C};
inline constexpr TextStyle value{.colour = white};
inline constexpr TextStyle highlight{.colour = yellow};
inline constexpr TextStyle good{.colour = 0x8FE060};
inline constexpr TextStyle warning{.colour = 0xFF6F5E};
inline constexpr TextStyle note{.size = 16, .colour = khaki};
/// Over the map or a picture.
inline constexpr TextStyle overlay{.size = 16, .colour = white, .isOutlined = true};
inline constexpr TextStyle onPaper{.colour = ink};
inline constexpr TextStyle button{.size = 20, .colour = 0xFDE4BC, .isBold = true, .isOutlined = true};

inline constexpr Effects greyedOut{.brightness = 0.8, .grey = true};
inline constexpr Effects pressedIn{.brightness = 0.78};
inline constexpr Effects glowing{.glow = {.colour = yellow, .radius = 7, .strength = 2}};
/// The black halo of text over the map: a blur of 2 across and 3 down at strength 3, as near as a round halo comes.
inline constexpr Effects blackGlow{.glow = {.colour = 0x000000, .radius = 1.5, .strength = 3}};

} // namespace theme
} // namespace velbor
