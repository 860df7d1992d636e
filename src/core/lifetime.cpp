#include "core/lifetime.h"

#include <vector>

namespace velbor {
namespace {

std::vector<void (*)()>& dropsOf(detail::Span span) {
    static std::vector<void (*)()> login, run;
    return span == detail::Span::login ? login : run;
}

/// Drops the newest object of a span, whose destructor may well make another.
bool dropNewest(detail::Span span) {
    auto& drops = dropsOf(span);
    if (drops.empty())
        return false;
    const auto drop = drops.back();
    drops.pop_back();
    drop();
    return true;
}

} // namespace

void detail::dropAtEndOf(Span span, void (*drop)()) {
    dropsOf(span).push_back(drop);
}

void endLogin() {
    while (dropNewest(detail::Span::login)) {
    }
}

void endRun() {
    do
        endLogin();
    while (dropNewest(detail::Span::run));
}

} // namespace velbor
