/*
 * Holds the slowest map background to 100 ms of processor time, reading and drawing included, each
 * drawn at its own size.
 */
#include "bench/target.h"
#include "data/map/map_name.h"
#include "platform/files.h"
#include "stage/picture_source.h"

#include <ctime>

namespace velbor::bench {
namespace {

constexpr int lastMap = 14;

double millisecondsToShow(int map) {
    const QString path = "assets/BG/" + MapName::mapDic(map).replace(".jpg", ".svg");
    // The clock starts before the file is read, so loading and parsing count as well as drawing.
    const std::clock_t start = std::clock();
    const PictureSource picture{path, Files::get().read(path).value()};
    // Nobody uses the image, so without this the compiler might drop the drawing.
    benchmark::DoNotOptimize(picture.toImage(picture.size().toSize()));
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

void showEveryBackground(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state)
        for (int map = MapName::WORLD_ID; map <= lastMap; ++map)
            slowest = std::max(slowest, millisecondsToShow(map));
    setFigure(state, slowest);
}

const Row background{
    {.what = "Slowest map background, read and drawn", .measured = showEveryBackground, .atMost = 100, .runs = 3}};

} // namespace
} // namespace velbor::bench
