/*
 * Builds a two-button question: the sure button runs the caller's retry, the cancel button only
 * raises the login-end signal, whose listener does the actual return. The caller receives the
 * popup's lifeline.
 */
#include "shell/retry_box.h"

#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/login_end.h"

namespace velbor {

Lifeline offerRetryOrLeave(const QString& content, const Owner& owner, std::function<void()> retry) {
    const Bundle text{"Velbor"};
    return AlertShow::pop(content, {.sureLabel = text("ConfigRetry"),
                                       .onSure = std::move(retry),
                                       .cancelLabel = text("ConfigLeave"),
                                       .onCancel = [] { LoginEnd::get().requested.dispatch(); },
                                       .owner = &owner});
}

} // namespace velbor
