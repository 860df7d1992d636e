/*
 * Answers the HTTP calls that a login and a payment need. Calls to the root path are told apart by
 * the query variable A; a login reads its session id from the query, a payment its signed fields
 * from the body. Replies are URL-encoded variables that start with the result. Login keys are made
 * with the salt, so the game server must have the same one to accept them.
 */
#include "sandbox/server/account_server.h"

#include "core/text.h"
#include "sandbox/game/wealth.h"
#include "sandbox/server/ticket.h"

#include <QHttpServer>
#include <QTcpServer>
#include <QUrlQuery>

namespace velbor::sandbox {
namespace {

constexpr const char* success = "ret=0";
constexpr const char* failure = "ret=1";

/// The gold that "id*price*count" is worth.
int goldFor(const QString& item) {
    // For "6*10*3" the sections are "10" and "3", which makes 30. A product that is not positive
    // gives plainTopUp instead.
    const int worth = truncated(toNumber(item.section('*', 1, 1)) * toNumber(item.section('*', 2, 2)));
    return worth > 0 ? worth : AccountServer::plainTopUp;
}

} // namespace

/// URL-encoded variables.
class AccountServer::Form {
public:
    // The plus signs go before percent-decoding, so a real plus, sent as %2B, is kept.
    explicit Form(QString encoded) : variables(encoded.replace('+', ' ')) {}
    QString operator[](const char* name) const { return variables.queryItemValue(name, QUrl::FullyDecoded); }

private:
    QUrlQuery variables;
};

AccountServer::AccountServer(World& world, QString salt)
    : world(world), salt(std::move(salt)), http(std::make_unique<QHttpServer>()) {
    http->route("/", [this](const QHttpServerRequest& request) {
        return answer(Form{request.url().query(QUrl::FullyEncoded)}, Form{QString::fromUtf8(request.body())});
    });
    http->route("/top-up", [] { return QString{"The sandbox takes no money: top up inside the game."}; });
}

// Defined here because the header only declares QHttpServer, and unique_ptr needs the whole type
// to delete it.
AccountServer::~AccountServer() = default;

bool AccountServer::listen(quint16 port) {
    auto listener = std::make_unique<QTcpServer>();
    if (!listener->listen(QHostAddress::LocalHost, port))
        return false;
    boundPort = listener->serverPort();
    // The HTTP server takes over the listener here; until then the unique_ptr frees it if
    // listening fails.
    http->bind(listener.release());
    return true;
}

QString AccountServer::address() const {
    return "http://127.0.0.1:" + str(boundPort) + "/";
}

QString AccountServer::answer(const Form& query, const Form& body) {
    const QString action = query["A"];
    if (action == "kelvoapi_login")
        return issueTicket(query["sid"]);
    if (action == "kelvoapi_pay_callback")
        return takePayment(body);
    if (action == "game_pay" && signerOf(body))
        return success + ("&pay_url=" + QString{QUrl::toPercentEncoding(address() + "top-up")});
    return failure;
}

QString AccountServer::issueTicket(const QString& sessionId) const {
    const auto account = accountOfSession(sessionId);
    if (!account)
        return failure;
    const Ticket ticket{str(static_cast<int>(*account)), "1", str(world.seconds())};
    // %5B and %5D are square brackets, so the name reads data[uid] once decoded.
    const auto field = [](const QString& name, const QString& value) -> QString {
        return "&data%5B" + name + "%5D=" + value;
    };
    return success + field("uid", ticket.uid) + field("sid", ticket.sid) + field("key", ticket.loginKey(salt)) +
           field("t", ticket.time);
}

QString AccountServer::takePayment(const Form& form) {
    Player* payer = signerOf(form);
    // The signature is checked first, so a forged call doesn't use up an order. insert refuses a
    // pair of uid and order id it already holds, so a callback that comes twice credits once.
    if (!payer || !paidOrders.insert(form["uid"] + '/' + form["oid"]).second)
        return failure;
    topUp(*payer, goldFor(form["item"]));
    return success;
}

Player* AccountServer::signerOf(const Form& form) const {
    const Ticket ticket{form["uid"], form["sid"], form["t"]};
    const auto account = ticket.account();
    return account && form["key"] == ticket.requestKey(salt) ? &world.player(*account) : nullptr;
}

} // namespace velbor::sandbox
