/*
 * Writes a reward as captioned values on one or two lines. The labels start hidden; showReward
 * fills and shows the pairs that the reward names, and layOut then places them by how many are
 * shown. A pair missing from a later reward keeps its earlier text, as nothing here hides it
 * again.
 */
#include "widgets/reward_line.h"

#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"MapLoader"};
constexpr TextStyle style = theme::overlay.sized(12).bold();
constexpr double lineHeight = 18;

// Where a caption and its value start, and where the value must end unless it is the last on its
// line.
struct Place {
    double captionX;
    double valueX;
    double right;
    double y = 0;
};

constexpr double lineEnd = 436;
constexpr std::array places{Place{40, 78, 126}, Place{128, 163, 272}, Place{274, 312, lineEnd}};
/// The items' place beside merit alone, a pixel to the left of the usual second place.
constexpr Place itemsBesideMerit{128, 162, lineEnd};
/// A second line takes what the first has no place for.
constexpr Place couponPlace{40, 78, 126, lineHeight};
constexpr Place sparePlace{128, 163, lineEnd, lineHeight};

} // namespace

RewardLine::RewardLine()
    : _reward(add<Label>("_reward", {.size = {38, lineHeight},
                                        .text = text("rewardHeading"),
                                        .style = style.coloured(theme::yellow),
                                        .visible = false})) {}

// The value label gets no size here; layOut gives it one, which depends on its place.
RewardLine::Pair RewardLine::addPair(const QString& name, const QString& captionKey) {
    return {add<Label>(name, {.size = {34, lineHeight},
                                 .text = text(captionKey),
                                 .style = style.coloured(theme::caption.colour),
                                 .visible = false}),
        add<Label>("_" + name, {.style = style.coloured(theme::good.colour), .visible = false})};
}

void RewardLine::showReward(const Value& reward) {
    const auto fill = [this](const Pair& pair, const QString& shown) {
        pair.value.setText(shown);
        for (Label* label : {&_reward, &pair.caption, &pair.value})
            label->show();
    };
    QString items;
    // Each entry is read as a pair: "ore" and 2 become "orex2", with two spaces to part it from
    // the next.
    for (const Value& entry : reward["item"].items())
        items += entry[0].toString() + "x" + entry[1].toString() + "  ";
    if (!items.isEmpty())
        fill(item, items);
    for (const auto& [key, pair] : {std::pair{"tq", tq}, {"zg", zg}, {"lj", dq}, {"exp", lvl}})
        if (reward.has(key))
            fill(pair, reward[key].toString());
    layOut();
}

void RewardLine::layOut() {
    const auto put = [](const Pair& pair, const Place& place, bool endsLine) {
        pair.caption.setPos(place.captionX, place.y);
        pair.value.setPos(place.valueX, place.y);
        pair.value.setSize({(endsLine ? lineEnd : place.right) - place.valueX, lineHeight});
    };
    // The coupons have a fixed place on the second line, so they are not counted among the pairs
    // that compete for the first.
    put(dq, couponPlace, false);

    // The order here is the order along the line, with the items last.
    std::vector<const Pair*> shown{&tq, &zg, &lvl, &item};
    std::erase_if(shown, [](const Pair* pair) { return !pair->value.isShown(); });
    // Four pairs are one more than the first line holds. The items move to the second line, right
    // of the coupons' place, and the other three keep their order.
    if (shown.size() > places.size()) {
        put(item, sparePlace, true);
        std::erase(shown, &item);
    } else if (shown.size() == places.size()) {
        // Of three, the last takes the wide place in the middle.
        std::swap(shown[1], shown[2]);
    }
    // The last pair runs on to lineEnd: tq alone gets 436 - 78 = 358 for its value, but only 126 -
    // 78 = 48 when another follows.
    for (std::size_t index = 0; index < shown.size(); ++index)
        put(*shown[index], places[index], index + 1 == shown.size());
    // Must follow the loop, which has already put the items in the usual second place.
    if (shown == std::vector<const Pair*>{&zg, &item})
        put(item, itemsBesideMerit, true);
}

} // namespace velbor
