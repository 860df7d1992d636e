/*
 * Gives the caravan views their shared notices, caption lines, service taps, vehicle pictures and
 * the call that bubbles up to the caravan screen.
 */
#include "screens/caravan/caravan_parts.h"

#include "data/caravan/transport_data.h"
#include "shell/alert_show.h"
#include "widgets/game_comp_event.h"

namespace velbor {

void caravanNotice(const char* key) {
    AlertShow::info(caravanText(key));
}

Label& addFact(Node& parent, const QString& name, const char* captionKey, QPointF at, double width) {
    constexpr double lineHeight = 28;
    const auto& caption = parent.add<Label>(name + "Caption",
        {.at = at, .size = {0, lineHeight}, .text = caravanText(captionKey), .style = theme::caption});
    const double indent = caption.textSize().width() + 8;
    return parent.add<Label>(name, {.at = at + QPointF{indent, 0},
                                       .size = {width - indent, lineHeight},
                                       .style = theme::value,
                                       .align = Align::right});
}

void onServiceTap(Node& control, Action service) {
    control.on(Event::tap, [service](const Event& tap) {
        // Stored before the service runs, so that whatever it sets off can already read the place.
        // The next tap overwrites it.
        transportData::get().stagex = truncated(tap.position.x());
        transportData::get().stagey = truncated(tap.position.y());
        service();
    });
}

VehiclePicture::VehiclePicture(const Options& options)
    : Picture({.at = options.at, .size = options.size, .keepAspect = true, .visible = options.visible}) {}

void VehiclePicture::showKind(const QString& kind) {
    const QString path = "images/Transport/car" + kind + ".png";
    // The number test keeps arbitrary text out of the path, and a kind without a picture clears
    // the one shown before.
    setSource(isInteger(kind) && exists(path) ? path : QString{});
}

void sendZqbtn(Node& view, const Value& reason) {
    view.dispatch({.type = GameCompEvent::ZQBTN, .param = reason, .bubbles = true});
}

} // namespace velbor
