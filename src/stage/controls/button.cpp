/*
 * Draws a push button from a picture and a label, and keeps both in step with whether it is
 * enabled, selected or pressed. A change to any of these ends in showState(), which works out the
 * whole look afresh. stopsPointerAt() separately widens the reach of a small button.
 */
#include "stage/controls/button.h"

#include "core/lifetime.h"

#include <algorithm>

namespace velbor {
namespace {

constexpr double thumbSize = 44;
constexpr double labelInset = 8;

/// Which skins have a picture for which state: most have none, and asking the disk for every button is slow.
struct StatePictures : PerRun<StatePictures> {
    // "tab.png" with "_down" looks for "tab_down"; an empty result means there is no such picture.
    // Misses are remembered as well as hits.
    QString find(const QString& skin, const char* state) {
        const QString wanted = (skin.endsWith(".png") ? skin.chopped(4) : skin) + state;
        if (!exists.contains(wanted))
            exists.insert(wanted, Picture::exists(wanted));
        return exists[wanted] ? wanted : QString{};
    }

    QHash<QString, bool> exists;
};

} // namespace

Button::Button(const Options& options)
    : face(add<Label>("label", {.at = {labelInset, 0}, .style = options.style, .align = Align::centre})) {
    setSkin(options.skin);
    // A default QSizeF is invalid, so the button takes its picture's size, which is why the skin
    // is set first.
    if (!options.size.isValid())
        setSize(plate.area().size());
    place(options);
    setLabel(options.label);
    onTap(options.onTap);
    for (const char* type : {Event::press, Event::release, Event::dragStart})
        on(type, [this](const Event& event) {
            isDown = event.type == Event::press;
            showState();
        });
}

void Button::setSkin(const QString& skin) {
    skinName = skin;
    showState();
}

void Button::setSelected(bool selected) {
    chosen = selected;
    showState();
}

void Button::showState() {
    // Disabled wins over selected, and selected over pressed.
    const char* state = !isEnabled() ? "_disabled" : chosen ? "_selected" : isDown ? "_down" : nullptr;
    const QString own = state && !skinName.isEmpty() ? StatePictures::get().find(skinName, state) : QString{};
    plate.setSource(own.isEmpty() ? skinName : own);

    const Effects shading = !isEnabled() ? theme::greyedOut : chosen ? theme::glowing : theme::pressedIn;
    // The effect stands in only where the skin has no picture of its own for the state.
    plate.setEffects(state && own.isEmpty() ? shading : Effects{});
    face.setEffects(isEnabled() ? Effects{} : theme::greyedOut);
    face.setY(isDown ? 1 : -1);
}

void Button::resized() {
    plate.setSize(size());
    face.setSize({width() - 2 * labelInset, height()});
}

bool Button::stopsPointerAt(QPointF point) const {
    QRectF reach = areaOnStage();
    // Half the shortfall goes on each side: 30 by 60 on the stage gains 7 left and right, and
    // nothing above or below.
    const QSizeF missing = (QSizeF{thumbSize, thumbSize} - reach.size()).expandedTo({0, 0}) / 2;
    reach.adjust(-missing.width(), -missing.height(), missing.width(), missing.height());
    const QPointF onStage = mapToScene(point);
    if (!reach.contains(onStage))
        return false;
    if (area().contains(point) || !parentNode())
        return true;
    // The margin must not take a tap that lands on the button next door.
    return std::ranges::none_of(parentNode()->childNodes(), [&](const Node* other) {
        return dynamic_cast<const Button*>(other) && other->isVisible() && other->areaOnStage().contains(onStage);
    });
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Qt also reports this when a parent is disabled.
    if (change == ItemEnabledHasChanged)
        showState();
    return Node::itemChange(change, value);
}

} // namespace velbor
