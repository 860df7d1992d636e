#include "widgets/answer_wait.h"

#include "net/message_ids.h"
#include "shell/bundle.h"
#include "stage/theme.h"

namespace velbor {
namespace {

constexpr Bundle text{"common"};

} // namespace

AnswerWait::AnswerWait(const Options& options)
    : veil(add<Box>("veil", {.size = options.size, .fill = theme::ink, .fillAlpha = 0.55, .radius = 6})),
      word(add<Label>("word", {.size = options.size,
                                  .style = theme::caption.sized(22).outlined(),
                                  .align = Align::centre,
                                  .wrap = true,
                                  .middle = true})),
      lateTimer(
          *this, late, [this] { say(text("waitingForAnswer")); }, Timer::once),
      unansweredTimer(
          *this, GNetCfg::REPLY_TIMEOUT, [this] { say(text("noAnswer")); }, Timer::once) {
    place(options);
}

void AnswerWait::expect() {
    if (std::exchange(waiting, true))
        return;
    lateTimer.restart();
    unansweredTimer.restart();
}

void AnswerWait::arrived() {
    waiting = false;
    lateTimer.stop();
    unansweredTimer.stop();
    hide();
}

std::function<void(const Value&)> AnswerWait::filling(std::function<void(const Value&)> handler) {
    return [this, handler = std::move(handler)](const Value& answer) {
        arrived();
        handler(answer);
    };
}

void AnswerWait::say(const QString& words) {
    word.setText(words);
    bringToFront();
    show();
}

} // namespace velbor
