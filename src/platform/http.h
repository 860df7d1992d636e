#pragma once

#include "core/lifetime.h"
#include "core/owner.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace velbor {

/// Requests to the account server.
class Http : public PerRun<Http> {
public:
    using Variables = std::vector<std::pair<QString, QString>>;
    /// The reply's body; nothing when the request failed or timed out.
    using Reply = std::optional<QByteArray>;

    Http();
    ~Http();

    /// Posts the variables URL-encoded. The request goes out even if its owner ends; only `done` is dropped.
    void post(const Owner& owner, const QString& address, const Variables& variables,
        std::function<void(const Reply&)> done = {});

    /// The value of one URL-encoded variable of a reply; "" when it has none of that name.
    static QString variable(const QByteArray& body, const QString& name);

    int requestsInFlight() const { return inFlight; }

private:
    int inFlight = 0;
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace velbor
