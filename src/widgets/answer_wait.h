#pragma once

#include "core/timer.h"
#include "core/value.h"
#include "stage/label.h"
#include "stage/shapes.h"

#include <functional>

namespace velbor {

/// Lies over the part of a screen that an answer of the server fills, and says, while that answer is late, that the
/// screen waits for it; once the reply timeout has passed, that the server does not answer. An answer that comes late
/// still fills the screen, and takes the word away. A screen asks through it, and lets its handler be wrapped:
///
///     onMessage(*this, MSG_NET_USER_ITEMS, wait.filling([this](const Value& page) { showItems(page); }));
///     wait.expect();
///     CToS::c2s_beibao_Data(tab, page);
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

    /// A request has gone out whose answer fills the part. A wait under way keeps its start, so that asking again over
    /// a connection made again does not put off the word that the server does not answer.
    void expect();
    /// The answer has come, or the screen no longer waits for it (it closed).
    void arrived();
    bool isWaiting() const { return waiting; }
    /// Runs `handler` on each answer, once the wait has ended.
    std::function<void(const Value&)> filling(std::function<void(const Value&)> handler);

private:
    void say(const QString& word);

    bool waiting = false;
    Box& veil;
    Label& word;
    Timer lateTimer;
    Timer unansweredTimer;
};

} // namespace velbor
