#pragma once

#include "core/clock.h"
#include "sandbox/game/player.h"

namespace velbor::sandbox {

/// One request of a logged-in player.
struct Request {
    World& world;
    Player& player;
    int id;
    Value content;

    Value operator[](const char* key) const { return content[key]; }
    /// Answers under the request's own id.
    void reply(const Value& answer = Value::object()) const { player.send(id, answer); }
};

/// Everything the game server knows, with no sockets: the players, and what the features have hooked on. It owns the
/// features' timers: `Clock::get().after(world, 5s, ...)`.
class World : public Owner {
public:
    using Handler = std::function<void(const Request&)>;
    /// Gets the text after the command's name; returns false when it makes no sense.
    using Command = std::function<bool(Player&, const QString& arguments)>;

    /// Handles the requests of an id. A second handler for one id is a fault, which fails the tests.
    void on(int messageId, Handler handler);
    /// Takes the place of an id's handler on purpose, and returns that handler.
    Handler replace(int messageId, Handler handler);
    void handle(Player& player, int messageId, const Value& content = Value::object());

    template <class Event>
    void when(std::function<void(Player&, const Event&)> listener) {
        state<Signal<Player*, Event>>().add(
            *this, [listener](Player* player, const Event& event) { listener(*player, event); });
    }
    template <class Event>
    void raise(Player& player, const Event& event) {
        state<Signal<Player*, Event>>().dispatch(&player, event);
    }

    /// Adds a chat command. The usage, such as "/level 20", begins with its name and is shown when it is misused.
    void addCommand(const QString& usage, Command command);
    /// Runs a chat line; false when it names no command.
    bool runCommand(Player& player, const QString& line);

    /// The world's one `T`, made on first use: by `T(World&)` if there is such a constructor.
    template <class T>
    T& state() {
        return store.get<T>(*this);
    }

    Player& addPlayer(int id, Account account);
    Player& player(Account account);
    /// Everyone who has a role, by id. The lookups give null for anyone else.
    std::vector<Player*> players();
    Player* findPlayer(int id);
    Player* findPlayer(const QString& name);
    void sendToAll(int messageId, const Value& content);

    /// A number that nothing else has, for a hero, a mail, a fight.
    int newId() { return ++lastId; }

    /// The server's date and time, and the same in seconds since 1970.
    QDateTime now() const { return Clock::get().timeOfDay().addSecs(skippedSeconds); }
    std::int64_t seconds() const { return now().toSecsSinceEpoch(); }
    /// Skips ahead to when it is next that time of day, so that no deadline ever moves away.
    void skipTo(QTime time);

    const Catalogue catalogue;
    /// Every message on its way to a client.
    Signal<Player*, Message> outgoing;

private:
    struct KnownCommand {
        QString usage;
        Command run;
    };

    std::map<int, Player> everyone;
    std::map<int, Handler> handlers;
    std::map<QString, KnownCommand> commands;
    StateStore store;
    int lastId = 5000;
    std::int64_t skippedSeconds = 0;
};

} // namespace velbor::sandbox
