/*
 * Lays a veil with words over its place while replies are outstanding. `expect` lists a reply and
 * starts both timers, each of which shows its own words through `say`; `arrived` strikes a reply
 * off, and the last one ends the wait.
 */
#include "widgets/answer_wait.h"

#include "net/connection.h"
#include "shell/bundle.h"
#include "stage/theme.h"

#include <algorithm>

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
    socket.arriving.add(*this, [this](int id) { arrived(id); });
    socket.cycleEnded.add(*this, [this, &socket] {
        if (!socket.isConnected())
            return;
        // A read may answer at once and end the wait: what is to be asked is taken first.
        std::vector<std::function<void()>> asking;
        // Only requests that came with a way to ask again, and that the socket says did not go out
        // as they were made, are repeated.
        for (const Awaited& each : awaited)
            if (each.again && !socket.wentOutAsItWasMade(each.replyId))
                asking.push_back(each.again);
        for (const auto& ask : asking)
            ask();
    });
}

void AnswerWait::expect(int replyId, std::function<void()> askAgain) {
    const auto same = std::ranges::find(awaited, replyId, &Awaited::replyId);
    // Asking again for a listed reply changes only how to repeat it; the timers run on, so repeats
    // cannot put off the words.
    if (same != awaited.end()) {
        same->again = std::move(askAgain);
        return;
    }
    awaited.push_back({replyId, std::move(askAgain)});
    // A new reply starts the wait afresh for the whole list, and hides words already shown.
    hide();
    lateTimer.restart();
    unansweredTimer.restart();
}

void AnswerWait::arrived(int replyId) {
    std::erase_if(awaited, [replyId](const Awaited& each) { return each.replyId == replyId; });
    if (awaited.empty())
        stop();
}

void AnswerWait::stop() {
    awaited.clear();
    lateTimer.stop();
    unansweredTimer.stop();
    hide();
}

// The list is left as it is, so a reply that comes after the words still takes them away.
void AnswerWait::say(const QString& words) {
    word.setText(words);
    bringToFront();
    show();
}

} // namespace velbor
