/*
 * Sends the four buttons and the jump box through one gate, moveTo, which refuses a page outside 1
 * to totalPage and the page already shown. An accepted move updates the label, then sends the
 * event, calls onPage and plays the sound. setPageInfo only corrects the numbers and the label, so
 * a screen can answer a move with it without starting another.
 */
#include "widgets/pagers.h"

#include "shell/bundle.h"
#include "shell/sound.h"
#include "stage/controls/text_input.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

constexpr Bundle text{"common"};

} // namespace

Pager::Pager(const Options& options, const Kind& kind)
    : hasPageWhenEmpty(kind.hasPageWhenEmpty),
      onPage(options.onPage),
      _pageInfo(add<Label>("_pageInfo",
          {.at = {94, 0}, .size = {76, 44}, .style = theme::value.sized(20).outlined(), .align = Align::centre})) {
    addMove("_maxPre", 0, "arrowFirst", [] { return 1; });
    // The target is worked out at the tap, from the numbers as they then stand. Widening to qint64
    // first keeps the step from overflowing an int.
    addMove("_prePage", 47, "arrowLeft", [this] { return qint64{currPage} - 1; });
    addMove("_nextPage", 173, "arrowRight", [this] { return qint64{currPage} + 1; });
    addMove("_maxNext", 220, "arrowLast", [this] { return totalPage; });
    if (kind.jumpLabel)
        addJumpBox(text(kind.jumpLabel));
    showPage();
    place(options);
}

void Pager::setPageInfo(int curr, int total) {
    currPage = curr;
    // With hasPageWhenEmpty, setPageInfo(1, 0) reads "1/1"; without it the label is "1/0" and
    // moveTo refuses every page.
    totalPage = total == 0 && hasPageWhenEmpty ? 1 : total;
    showPage();
}

void Pager::clearPageInfo() {
    _pageInfo.setText({});
    if (_inputPage)
        _inputPage->setText({});
}

void Pager::init(bool flag) {
    if (flag)
        jumpBox.hide();
}

void Pager::addMove(const QString& name, double x, const QString& skin, std::function<qint64()> target) {
    add<Button>(name, {.at = {x, 0}, .skin = skin, .onTap = [this, target] { moveTo(target()); }});
}

void Pager::addJumpBox(const QString& label) {
    const auto jump = [this] { moveTo(toInt(_inputPage->text())); };
    // The box starts at 264 + 12 = 276 and its button ends at 276 + 68 + 80 = 424, which is
    // plainSize plus 160.
    jumpBox.setX(plainSize.width() + 12);
    _inputPage = &jumpBox.add<TextInput>(
        "_inputPage", {.size = {64, 44}, .align = Align::centre, .allowed = "0-9", .onEnter = jump});
    jumpBox.add<Button>("_jumpBut", {.at = {68, 0}, .size = {80, 44}, .label = label, .onTap = jump});
}

void Pager::moveTo(qint64 page) {
    if (page < 1 || page > totalPage || page == currPage)
        return;
    // A listener may change currPage during the dispatch; the copy makes sure onPage still gets
    // the page that was asked for.
    const int target = currPage = static_cast<int>(page);
    showPage();
    dispatch({.type = GameCompEvent::CERTAIN_PAGE, .param = target, .bubbles = true});
    if (onPage)
        onPage(target);
    playEffect(AllGameSound::SELECT);
}

void Pager::showPage() {
    _pageInfo.setText(str(currPage) + "/" + str(totalPage));
}

} // namespace velbor
