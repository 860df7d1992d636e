#include "widgets/answer_wait.h"

#include "net/connection.h"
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
    CSocket& socket = GNetIns::get().gm_socket;
    socket.arriving.add(*this, [this](int id) {
        if (id == awaited)
            stop();
    });
    socket.cycleEnded.add(*this, [this, &socket] {
        if (isWaiting() && socket.isConnected() && !std::exchange(isQueued, false) && again)
            again();
    });
}

void AnswerWait::expect(int replyId, std::function<void()> askAgain) {
    again = std::move(askAgain);
    isQueued = !GNetIns::get().gm_socket.isConnected();
    if (std::exchange(awaited, replyId) == replyId)
        return;
    hide();
    lateTimer.restart();
    unansweredTimer.restart();
}

void AnswerWait::stop() {
    awaited = 0;
    again = {};
    lateTimer.stop();
    unansweredTimer.stop();
    hide();
}

void AnswerWait::say(const QString& words) {
    word.setText(words);
    bringToFront();
    show();
}

} // namespace velbor
