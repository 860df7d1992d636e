#pragma once

#include "sandbox/server/account_server.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/ticket.h"

namespace velbor::sandbox {

/// A populated world with every feature, behind a game server and an account server.
class Sandbox : public Owner {
public:
    struct Options {
        /// Shared with the client's settings.
        QString salt = "velbor-s1";
        /// Whether `requests` and `sent` keep what passes.
        bool keepsLog = true;
    };

    Sandbox() : Sandbox(Options{}) {}
    explicit Sandbox(const Options& options);

    /// Opens both servers on free ports.
    bool listen() { return listen(0, 0); }
    bool listen(quint16 gamePort, quint16 httpPort) { return server.listen(gamePort) && accounts.listen(httpPort); }

    // The rest is for tests.

    Player& player(Account account) { return world.player(account); }
    /// Logs an account in with no client, up to where its main screen would stand.
    Player& enter(Account account);
    /// Handles a request with no client, and gives the last message sent under its id; absent when there was none.
    Value request(Player& player, int messageId, const Value& content = Value::object());

    /// Sends a message to every connection at once, logged in or not.
    void push(int messageId, const Value& content = Value::object());

    /// The contents of the requests that arrived under an id, and of the messages that the world sent under one.
    std::vector<Value> requests(int messageId) const;
    std::vector<Value> sent(int messageId) const;
    /// The ids of all requests in the order they arrived, heartbeats left out.
    std::vector<int> requestIds() const;
    void clearLog();

    /// Runs Qt's events until no bytes are in flight between the game server and clients of this process. No game
    /// time passes. Returns whether anything arrived or went out meanwhile.
    bool settle();

    World world;
    GameServer server;
    AccountServer accounts;

private:
    std::vector<Message> requestLog;
    std::vector<Message> sentLog;
};

} // namespace velbor::sandbox
