#pragma once

#include "screens/fight/field/bomb_in_field_ex.h"
#include "screens/fight/field/field_cell.h"
#include "screens/fight/field/hero_in_field_ex.h"
#include "screens/fight/playback/round_player.h"

namespace velbor {

/// The board on which a fight is played back. It knows who and what stands on each cell, and reports the end of each
/// action as a `FightingEvent`. A place off the field is skipped.
class FightField : public Node, public IActionPerformer {
public:
    FightField();

    /// Sets up the units and mines of the fight in `FightingData`.
    void init();
    void clearField();

    void startMoveAction(int hid, const OneHeroMove& move, bool direct = false) override;
    void startBombAction(const OneBombAction& action) override;
    void playerAttackEx(int aid, const Attacks& attack) override;
    /// A model's file has arrived.
    void OnePlayerAniLoader(const QString& id);

    /// Null once it has died and gone.
    HeroInFieldEx* findUnit(int id) const;
    /// Null off the field.
    FieldCell* cellAt(QPoint place) const;

    void clearCellLayer();
    void changeHeroHP(int id, int hp);
    void changeHeroSQ(int id, int sq);

private:
    void initPlayers();
    void initFieldBomb();
    void prepareClips() const;
    void occupy(const HeroInFieldEx& unit);
    void vacate(const HeroInFieldEx& unit);
    HeroInFieldEx* actor(int id) const;
    HeroInFieldEx* applyHit(const OneNormalAttack& hit);
    void blowUp(BombInFieldEx& mine);
    void reportSoon(const Event& end);
    void removeDead(int id);
    void sortHeroLayer();

    Node& cellLayer = add<Node>("cells");
    /// Also holds the blasts, and any items that were dropped.
    Node& bombLayer = add<Node>("mines");
    Node& heroLayer = add<Node>("units");

    /// Column by column.
    std::vector<FieldCell*> allCell;
    std::vector<HeroInFieldEx*> allFieldHeros;
    std::vector<BombInFieldEx*> allFieldBombs;
    Owner pendingReports;
};

} // namespace velbor
