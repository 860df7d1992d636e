#pragma once

#include "sandbox/game/world.h"

// The army groups. Who belongs to one is each player's `groupId`.
namespace velbor::sandbox {

struct Group {
    static constexpr int topLevel = 10;

    int id = 0;
    QString name{};
    int leaderId = 0;
    int level = 1;
    int honour = 0;
    int construction = 0;
    int goods = 0;
    QString introduction{};
    QString announcement{};
    /// When the running upgrade ends, in the world's seconds; 0 while none runs.
    std::int64_t upgradeEnds = 0;
    /// The rows of its log, the latest first.
    std::vector<Value> events{};

    int memberCap() const { return 2 * level + 28; }
    int upgradeCost() const { return 1000 * level; }
    int upgradeSeconds() const { return 1800 * level; }
};

/// What a player has to do with groups.
struct Membership {
    explicit Membership(Player& player);

    /// Goods to give, which won fights bring.
    int goods = 0;
    int contribution = 0;
    /// The goods given on each day.
    std::map<QDate, int> given;
    QDate welfareTaken;
    int appliedTo = Player::noGroup;
    /// The ids of the groups that have invited the player.
    std::vector<int> invitations;
};

class Groups {
public:
    explicit Groups(World& world);

    /// Null when there is no such group. An upgrade whose time is up is finished first.
    Group* find(int id);
    Group* find(const QString& name);
    /// By level, then by honour.
    std::vector<Group*> ranking();
    int rankOf(const Group& group);
    /// The leader first.
    std::vector<Player*> membersOf(const Group& group) const;

    void found(Player& leader, const QString& name);
    /// False when the group is full.
    bool admit(Player& player, Group& group);
    void release(Player& player);
    void dissolve(const Group& group);
    /// Adds [kind, name, detail, time] to the group's log.
    void record(Group& group, int kind, const QString& name, const Value& detail) const;

private:
    World& world;
    std::map<int, Group> all;
};

using GroupHandler = std::function<void(const Request&, Group&)>;

/// Handles a request of any member, or of the leader alone, with the sender's group; anyone else is refused.
void onMember(World& world, int messageId, GroupHandler handler);
void onLeader(World& world, int messageId, GroupHandler handler);

/// {page, total, <key>: that page of the rows}.
Value pageOfRows(const std::vector<Value>& rows, int page, int perPage, const char* key = "inf");

} // namespace velbor::sandbox
