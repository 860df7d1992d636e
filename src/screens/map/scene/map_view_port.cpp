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
constexpr Millis length = 3s;
constexpr QEasingCurve::Type easing = QEasingCurve::OutQuad;

} // namespace

void mapViewPort::follow(double figureX) {
    // Where the camera is by now: while the map lies hidden its glide sleeps, and the layer is not yet there.
    const double onStage = figureX + halfView - std::round(centre());
    if (onStage > rightZoneStart)
        glideTo(figureX + lead);
    else if (onStage <= leftZoneEnd)
        glideTo(figureX - lead);
}

void mapViewPort::reset() {
    glide.dropCallbacks();
    course.reset();
    setCentre(halfView);
}

void mapViewPort::glideTo(double target) {
    const double from = std::round(centre());
    glide.dropCallbacks();
    course = Course{from, target, Clock::get().now()};
    animate(glide, layer, length, easing,
        [this, from, target](double share) { setCentre(std::lerp(from, target, share)); });
}

double mapViewPort::centre() const {
    if (!course)
        return halfView - layer.x();
    const double share =
        std::min(1.0, static_cast<double>((Clock::get().now() - course->begun).count()) / length.count());
    const double along = std::lerp(course->from, course->target, QEasingCurve{easing}.valueForProgress(share));
    return std::clamp(along, halfView, MapConfig::baseWidth - halfView);
}

void mapViewPort::setCentre(double centre) {
    const double held = std::clamp(centre, halfView, MapConfig::baseWidth - halfView);
    // A glide that reaches an edge of the map ends there.
    if (held != centre) {
        glide.dropCallbacks();
        course.reset();
    }
    layer.setX(halfView - std::round(held));
}

} // namespace velbor
