#pragma once

#include "core/timer.h"
#include "stage/label.h"
#include "stage/shapes.h"

#include <functional>
#include <vector>

namespace velbor {

/// Lies over the part of a screen that an answer of the server fills, and says, while that answer is late, that the
/// screen waits for it; once the reply timeout has passed, that the server does not answer. The answer ends the wait
/// whenever it comes, before its handler fills the screen, so a late one still fills it:
///
///     wait.expect(CProtocol::MSG_GET_USR_RANK, [page] { CToS::CToS_GetPlayerRank(page); });
///     CToS::CToS_GetPlayerRank(page);
///
/// A read given with it is asked again over a connection made while the wait goes on, unless the first asking still
/// waited for that connection and went out over it: an answer on its way over the lost one is lost with it.
///
/// A screen that asks for another answer while one is awaited waits for both, and each is asked again, so that a
/// tap made before the first answer came does not leave its figures as they were.
///
/// While it waits, the screen shows no figure that only the answer can give (`isWaiting`).
class AnswerWait final : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        double scale = 1;
        /// It shows only once the answer is late.
        bool visible = false;
    };

    /// An answer on a sound line comes well within this, and the word would only flicker.
    static constexpr Millis late = 400ms;

    explicit AnswerWait(const Options& options);

    /// A request has gone out whose answer, a record of `replyId`, fills the part; the request is of that id too, as
    /// every read's is, and so the connection tells whether it went out over a connection made again. A wait for the
    /// same answer that is under way keeps its start, so that asking again over a connection made again does not put
    /// off the word that the server does not answer.
    void expect(int replyId, std::function<void()> askAgain = {});
    /// The screen waits no more: it has closed.
    void stop();
    bool isWaiting() const { return !awaited.empty(); }

private:
    struct Awaited {
        int replyId;
        std::function<void()> again;
    };

    void say(const QString& words);
    void arrived(int replyId);

    /// The answers waited for, in the order asked.
    std::vector<Awaited> awaited;
    Box& veil;
    Label& word;
    Timer lateTimer;
    Timer unansweredTimer;
};

} // namespace velbor
