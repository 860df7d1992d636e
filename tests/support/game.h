#pragma once

#include "net/message_ids.h"
#include "sandbox/game/story.h"
#include "sandbox/sandbox.h"
#include "tests/support/bad_line.h"
#include "tests/support/stage_rig.h"

#include <optional>

namespace velbor {

using sandbox::Account;

/// An NPC's id is its map times 100 plus its spot.
namespace Npc {
inline constexpr int commissar = 201;
inline constexpr int innkeeper = 202;
inline constexpr int armourer = 205;
inline constexpr int pedlar = 206;
inline constexpr int towerKeeper = 211;
/// On map 3: the one who gives the early tasks, and the first foe.
inline constexpr int elder = 301;
inline constexpr int bandit = 304;
} // namespace Npc
namespace Function = sandbox::npcFunction;

/// How far a Game plays by itself.
enum class Until { launcher, loginScreen, base };

struct GameOptions {
    /// Sets the server's side up before the login; the rest of the world is `player.world`.
    std::function<void(sandbox::Player& player)> prepare{};
    QSize window{Stage::width, Stage::height};
    Until until = Until::base;
    /// Puts a `BadLine` between the client and its sandbox, which `Game::line` then spoils on command.
    bool badLine = false;
};

/// The whole client, from the launcher on, against a sandbox of its own. One a test.
///
///     Game game{Account::veteran};
///     Game game{Account::member, {.prepare = [](auto& player) { player.gold = 0; }}};
///     Game game{Account::veteran, {.badLine = true}};  game.line().cut();
///
/// On the way to the base the newcomer takes the first figure and the name on offer, and leaves the prologue.
class Game : public StageRig {
public:
    explicit Game(Account account, const GameOptions& options = {});

    /// Also carries every byte and HTTP request in flight to its end. No game time passes.
    void settle() override;

    // The way in and out, by taps.

    /// From the launcher to the login screen.
    void signIn(Account account);
    /// From the login screen to the base.
    void enterGame();
    /// From the game, through the channel's user centre, to the launcher.
    void logOut();

    // About the maps, by taps.

    /// Out by the exit and across the world map: 1 is the world map, 2 the home base, from 3 on come the areas.
    void goToMap(int mapId);
    /// Walks to an NPC, on whichever map, until the talk window shows.
    void approach(int npcId);
    /// The same, and then chooses a function: `talkTo(Npc::innkeeper, Function::tavern)`.
    void talkTo(int npcId, int function);

    /// The server's record of the account that signed in last.
    sandbox::Player& player() { return sandbox.player(account); }
    /// Runs one of the sandbox's chat commands, such as "/level 20", and takes what it sends.
    void command(const QString& line);
    /// Sends the client a message, and lets it act on it.
    void push(int messageId, const Value& content = Value::object());
    void push(int messageId, const char* jsonText) { push(messageId, json(jsonText)); }

    /// The contents of the requests that reached the server under an id, since the start or `clearRequests`.
    std::vector<Value> requests(int messageId) const { return sandbox.requests(messageId); }
    /// Absent when there was none.
    Value lastRequest(int messageId) const;
    std::vector<int> requestIds() const { return sandbox.requestIds(); }
    void clearRequests() { sandbox.clearLog(); }

    /// Stops the sandbox, which forgets its world and every session, and starts a new one on the same ports after
    /// `away` of the client's time. The client is not told, and notices as it would.
    void restartSandbox(Millis away);

    /// The line between the client and the sandbox; only with `GameOptions::badLine`. Whatever it holds or drops on
    /// command does not keep `settle` waiting.
    BadLine& line();

private:
    std::optional<velbor::sandbox::Sandbox> running{std::in_place};
    std::optional<BadLine> badLine;

public:
    /// The one running now; after `restartSandbox` the new one.
    velbor::sandbox::Sandbox& sandbox = *running;

private:
    void pointClientAtSandbox();
    bool isAnythingInFlight() const;

    Account account;
};

} // namespace velbor
