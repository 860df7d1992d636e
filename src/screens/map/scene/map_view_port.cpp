#include "screens/map/scene/map_view_port.h"

#include "screens/map/map_config.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace velbor {
namespace {

constexpr double halfView = Stage::width / 2.0;
constexpr double leftZoneEnd = 200;
constexpr double rightZoneStart = 1000;
/// How far ahead of the figure the camera's centre comes to rest.
constexpr double lead = 500;

} // namespace

void mapViewPort::follow(double figureX) {
    const double onStage = figureX + layer.x();
    if (onStage > rightZoneStart)
        glideTo(figureX + lead);
    else if (onStage <= leftZoneEnd)
        glideTo(figureX - lead);
}

void mapViewPort::reset() {
    glide.dropCallbacks();
    setCentre(halfView);
}

void mapViewPort::glideTo(double target) {
    glide.dropCallbacks();
    animate(glide, layer, 3s, QEasingCurve::OutQuad,
        [this, from = halfView - layer.x(), target](double share) { setCentre(std::lerp(from, target, share)); });
}

void mapViewPort::setCentre(double centre) {
    const double held = std::clamp(centre, halfView, MapConfig::baseWidth - halfView);
    // A glide that reaches an edge of the map ends there.
    if (held != centre)
        glide.dropCallbacks();
    layer.setX(halfView - std::round(held));
}

} // namespace velbor
