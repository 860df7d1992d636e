/*
 * Sends form posts and reports each outcome as a body or as nothing. post creates the network
 * manager at first use, sets a timeout on the Clock and leaves the rest to the finished handler,
 * which lowers the count, drops the timeout and releases the reply. A timeout aborts the request,
 * so it ends in that same handler as a failure.
 */
#include "platform/http.h"

#include "core/clock.h"
#include "core/trace.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace velbor {
namespace {

constexpr Millis timeout = 30s;

// Names and values are encoded before they are joined, so a separator inside a value cannot split
// the pair: a value "1&2" named "a" is sent as a=1%262.
QByteArray encoded(const Http::Variables& variables) {
    QByteArrayList pairs;
    for (const auto& [name, value] : variables)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

} // namespace

Http::Http() = default;

Http::~Http() {
    // Replies are aborted as the manager goes, and must not call back by then.
    if (network)
        for (auto* reply : network->findChildren<QNetworkReply*>())
            reply->disconnect();
}

void Http::post(
    const Owner& owner, const QString& address, const Variables& variables, std::function<void(const Reply&)> done) {
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request{QUrl{address}};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply* const reply = network->post(request, encoded(variables));
    ++inFlight;

    // Owns nothing but the timeout. The finished handler holds a copy of the pointer, which keeps
    // the timeout pending after post returns.
    const auto waiting = std::make_shared<Owner>();
    Clock::get().after(*waiting, timeout, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, waiting, done, alive = owner.lifeline()] {
        --inFlight;
        // The timeout holds a bare pointer to the reply, so it has to be dropped before the reply
        // is deleted.
        waiting->dropCallbacks();
        reply->deleteLater();
        const bool failed = reply->error() != QNetworkReply::NoError;
        // Only the host: the rest of the address may hold a session id.
        if (failed)
            trace("A request to " + reply->url().host() + " failed");
        if (alive && done)
            done(failed ? Reply{} : reply->readAll());
    });
}

QString Http::variable(const QByteArray& body, const QString& name) {
    // QUrlQuery leaves '+' alone, while form encoding uses it for a space. Replacing it before
    // decoding spares a real plus, which arrives as %2B: "n=a+b%2Bc" gives "a b+c".
    return QUrlQuery{QString::fromUtf8(body).trimmed().replace(u'+', u' ')}.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace velbor
