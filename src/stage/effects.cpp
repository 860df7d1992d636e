/*
 * Recolours a picture's pixels, then lays a halo under them, both in place. The halo is grown from
 * alpha alone, which recolouring leaves as it was, and comes last so that its own colour is not
 * tinted or greyed. Each blur call transposes its buffer, so the calls come in pairs with width
 * and height swapped.
 */
#include "stage/effects.h"

#include <QHashFunctions>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace velbor {
namespace {

// Takes 32-bit pixels, whose rows follow one another without padding, so the whole image is one
// run.
std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width()) * image.height()};
}

/// Blurs each row with a box, and writes the result transposed: twice makes a blur in both directions.
void blurRowsAndTranspose(const int* from, int* to, int width, int height, int radius) {
    for (int y = 0; y < height; ++y, from += width) {
        int sum = 0;
        // Starts left of the row to fill the window before the first write. Pixels beyond the ends
        // count as 0: with radius 1, a row starting 0, 255 gives 255 / 3 = 85 at x = 0.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += from[x + radius];
            if (x > radius)
                sum -= from[x - radius - 1];
            if (x >= 0)
                to[x * height + y] = sum / (2 * radius + 1);
        }
    }
}

void recolour(QImage& image, const Effects& effects) {
    for (QRgb& pixel : pixelsOf(image)) {
        const int alpha = qAlpha(pixel);
        if (!alpha)
            continue;
        const int grey = qGray(pixel);
        const auto channel = [&](int value, int tint, int offset) {
            const double lit = (effects.grey ? grey : value) * effects.brightness;
            // The tint is scaled by alpha to match the premultiplied value: at alpha 128, a value
            // of 64 tinted half way to 255 becomes 96.
            const double tinted = lit + (tint * alpha / 255.0 - lit) * effects.tintAmount;
            // The pixels are premultiplied, so the offset is too.
            return std::clamp(static_cast<int>(tinted + offset * alpha / 255.0), 0, alpha);
        };
        const ColourOffset& offset = effects.offset;
        pixel = qRgba(channel(qRed(pixel), qRed(effects.tint), offset.red),
            channel(qGreen(pixel), qGreen(effects.tint), offset.green),
            channel(qBlue(pixel), qBlue(effects.tint), offset.blue), alpha);
    }
}

} // namespace

std::size_t Effects::hash() const {
    return qHashMulti(0, glow.colour, glow.radius, glow.strength, tint, tintAmount, brightness, offset.red,
        offset.green, offset.blue, grey);
}

void applyGlow(QImage& image, const Glow& glow, double scale) {
    if (glow.radius <= 0)
        return;
    const auto span = pixelsOf(image);
    QRgb* const pixels = span.data();
    const std::size_t count = span.size();
    std::vector<int> buffers(2 * count);
    int* const halo = buffers.data();
    for (std::size_t i = 0; i < count; ++i)
        halo[i] = static_cast<int>(pixels[i] >> 24);

    // One pass keeps an outline crisp; a wider halo takes two, to fade out smoothly.
    const int reach = std::max(1, static_cast<int>(std::lround(glow.radius * scale)));
    const int passes = reach > 3 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        // The passes share the reach, rounded down: 7 makes two of radius 3.
        blurRowsAndTranspose(halo, halo + count, image.width(), image.height(), reach / passes);
        blurRowsAndTranspose(halo + count, halo, image.height(), image.width(), reach / passes);
    }
    for (std::size_t i = 0; i < count; ++i)
        if (halo[i]) {
            // The halo only fills what the pixel leaves uncovered: under alpha 128 a full halo
            // adds 127. No channel can then pass 255 and carry into its neighbour in the sum
            // below.
            const auto alpha = static_cast<QRgb>(std::min(255.0, halo[i] * glow.strength)) * (255 - (pixels[i] >> 24));
            pixels[i] += qPremultiply(alpha / 255 << 24 | (glow.colour & 0xFFFFFF));
        }
}

void applyEffects(QImage& image, const Effects& effects, double scale) {
    if (effects.grey || effects.brightness != 1 || effects.tintAmount > 0 || effects.offset != ColourOffset{})
        recolour(image, effects);
    applyGlow(image, effects.glow, scale);
}

} // namespace velbor
