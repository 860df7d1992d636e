/*
 * Runs applyEffects on one premultiplied pixel at a time and compares the pixel read back exactly,
 * over opaque, half-clear and wholly clear colours.
 */
#include "stage/effects.h"
#include "tests/support/testing.h"

#include <QImage>

namespace velbor {
namespace {

TEST(Effects, AnOffsetAddsToEachColourAsAColourMatrixDoesAndStopsAtFull) {
    // Premultiplied pixels before and after an offset of red, green and blue.
    struct Case {
        ColourOffset offset;
        QRgb before;
        QRgb after;
    };
    // The pixels are premultiplied, so the offset is scaled by alpha before it is added: at alpha
    // 128, 50 counts as 50 * 128 / 255, about 25, and 20 becomes 45. At alpha 0 it adds nothing.
    // An opaque 230 + 50 stops at 255.
    const Case cases[] = {
        {{50, 50, 50}, qRgba(100, 200, 230, 255), qRgba(150, 250, 255, 255)},
        {{50, 50, 50}, qRgba(250, 10, 0, 255), qRgba(255, 60, 50, 255)},
        {{50, 50, 50}, qRgba(20, 60, 100, 128), qRgba(45, 85, 125, 128)},
        {{50, 50, 50}, qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
        // Each colour by its own amount: a light blue.
        {{2, 2, 50}, qRgba(100, 200, 230, 255), qRgba(102, 202, 255, 255)},
        {{2, 2, 50}, qRgba(254, 0, 10, 255), qRgba(255, 2, 60, 255)},
        {{2, 2, 50}, qRgba(20, 60, 100, 128), qRgba(21, 61, 125, 128)},
        {{0, 0, 50}, qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    for (const auto& [offset, before, after] : cases) {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setPixel(0, 0, before);
        applyEffects(image, {.offset = offset}, 1);
        EXPECT_EQ(image.pixel(0, 0), after)
            << offset.red << " " << offset.green << " " << offset.blue << " on " << std::hex << before;
    }
}

} // namespace
} // namespace velbor
