#pragma once

#include <cstddef>
#include <cstdint>

class QImage;

namespace velbor {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// A halo around what is drawn. A narrow, strong one is an outline.
struct Glow {
    Rgb colour = 0;
    double radius = 0;
    double strength = 1;

    bool operator==(const Glow&) const = default;
};

/// Added to the red, green and blue of every pixel, as a colour matrix's offsets are: 0 to 255 each.
struct ColourOffset {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const ColourOffset&) const = default;
};

/// What is done to a node's picture, and to those of its descendants, when it is baked.
struct Effects {
    Glow glow{};
    Rgb tint = 0;
    /// From 0, untinted, to 1, a flat silhouette.
    double tintAmount = 0;
    double brightness = 1;
    ColourOffset offset{};
    bool grey = false;

    bool operator==(const Effects&) const = default;
    std::size_t hash() const;
};

/// Both work in place on a premultiplied image drawn at `scale`, which must have room for the halo.
void applyGlow(QImage& image, const Glow& glow, double scale);
void applyEffects(QImage& image, const Effects& effects, double scale);

} // namespace velbor
