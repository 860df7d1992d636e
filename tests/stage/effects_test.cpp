#include "stage/effects.h"
#include "tests/support/testing.h"

#include <QImage>

namespace velbor {
namespace {

TEST(Effects, AnOffsetAddsToEachColourAsAColourMatrixDoesAndStopsAtFull) {
    // Premultiplied pixels before and after adding 50 to red, green and blue.
    const std::pair<QRgb, QRgb> cases[] = {
        {qRgba(100, 200, 230, 255), qRgba(150, 250, 255, 255)},
        {qRgba(250, 10, 0, 255), qRgba(255, 60, 50, 255)},
        {qRgba(20, 60, 100, 128), qRgba(45, 85, 125, 128)},
        {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
    };
    QImage image(std::size(cases), 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; const auto& [before, after] : cases)
        image.setPixel(x++, 0, before);
    applyEffects(image, {.offset = 50}, 1);
    for (int x = 0; const auto& [before, after] : cases)
        EXPECT_EQ(image.pixel(x++, 0), after) << x;
}

} // namespace
} // namespace velbor
