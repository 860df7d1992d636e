#pragma once

#include "sandbox/game/world.h"

#include <set>

class QHttpServer;

namespace velbor::sandbox {

/// The HTTP side: login tickets, the top-up address and the payment callback.
class AccountServer {
public:
    /// What a payment credits when it names no item.
    static constexpr int plainTopUp = 100;

    AccountServer(World& world, QString salt);
    ~AccountServer();

    /// Listens on loopback; port 0 takes any free one.
    bool listen(quint16 port);
    quint16 port() const { return boundPort; }
    /// "http://127.0.0.1:8090/"
    QString address() const;

private:
    class Form;

    QString answer(const Form& query, const Form& body);
    QString issueTicket(const QString& sessionId) const;
    QString takePayment(const Form& form);
    Player* signerOf(const Form& form) const;

    World& world;
    QString salt;
    std::set<QString> paidOrders;
    quint16 boundPort = 0;
    std::unique_ptr<QHttpServer> http;
};

} // namespace velbor::sandbox
