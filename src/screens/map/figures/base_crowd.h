#pragma once

#include "screens/map/figures/one_move_class.h"

namespace velbor {

/// The other players' figures on the home base.
class BaseCrowd {
public:
    /// A newcomer is refused only when there are more than this.
    static constexpr int MAX_PLAYER_IN_BASE = 50;

    explicit BaseCrowd(Node& layer) : layer(layer) {}

    /// Draws a player whom the map data knows.
    void createOtherPlayer(int uid);
    void deleteOtherPlayer(int uid);
    /// Removes them all.
    void deleteTempPlays();
    /// Hides them, or shows them again; the choice outlasts the visit.
    void hiderPlayers();
    void OnePlayerAniLoaded(const QString& classId);
    /// None while they are hidden.
    std::vector<OneMoveClass*> shownFigures() const;

private:
    void applyShown(OneMoveClass& figure) const;

    Node& layer;
    std::map<int, OneMoveClass*> saveAllPlayers;
    bool areShown = true;
};

} // namespace velbor
