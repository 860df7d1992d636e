#pragma once

#include "core/timer.h"
#include "widgets/tips/caravan_goods.h"
#include "widgets/tips/tip_box.h"

#include <array>

namespace velbor {

namespace TipsConst {
/// The kinds of tip, each with the parameter that `showTips` takes for it.
enum Kind {
    /// None: it shows the text that is delivered after the delay.
    ITEM,
    /// An item's id.
    TEST,
    /// A hero's id.
    HERO,
    /// The text to show.
    COMMON,
    /// The key of a place of the caravan trade, "map1" to "map13".
    TRANSPORT,
};
} // namespace TipsConst

/// Shows one tooltip at a time, half a second after it was asked for and once its content is there. A tip takes no
/// input, and goes at any press. For a tip on roll-over, tips.h is the short way.
class GameTipsManager : public PerLogin<GameTipsManager>, private Owner {
public:
    using Param = std::variant<int, Markup>;

    GameTipsManager();
    ~GameTipsManager();

    /// The tip shows no longer than `parent` does. A hero's card stands at `pos`, any other tip by the pointer.
    /// With `ps` an item gets the text of caravan goods.
    void showTips(TipsConst::Kind id, Node& parent, const Param& param, QPointF pos = {},
        const std::optional<CaravanGoods>& ps = std::nullopt);
    /// Hides whatever tip shows and ends the wait. The request is kept: its content, should it come after the delay
    /// had passed (a hero's record from the server), still shows, until another tip is asked for.
    void removeTips();
    /// The same, but only if it was asked for over that parent.
    void removeTipsOf(const Node& parent);

    /// Delivers the content of the current item or hero tip. Content of the wrong sort for it is dropped.
    void getPrepareData(const TipContent& data);
    /// Shows the current box with that content.
    void updateTips(const TipContent& data);

private:
    struct Request {
        TipsConst::Kind kind = TipsConst::ITEM;
        /// Null once that node has gone.
        Weak<Node> parent{};
        int id = 0;
        Markup text{};
        QPointF pos{};
    };

    ITips& currentBox() const { return *boxes.at(request.kind); }
    bool waitsForContent() const { return request.kind != TipsConst::COMMON && request.kind != TipsConst::TRANSPORT; }
    bool isWanted() const { return request.parent && request.parent->isVisible(); }
    QPointF anchor() const;
    void onDelayEnd();
    void watchShownBox();

    Node& layer;
    /// By kind.
    std::array<ITips*, 5> boxes;
    Request request;
    TipContent pending;
    bool isPendingNew = false;
    /// Outlives its tip, which is why the next item's tip shows at once when the pointer moves on.
    bool hasDelayPassed = false;
    bool wasPointerOnBox = false;
    Timer delay{*this, 500ms, [this] { onDelayEnd(); }, Timer::once};
    Timer watch{*this, Timer::eachFrame, [this] { watchShownBox(); }};
};

} // namespace velbor
