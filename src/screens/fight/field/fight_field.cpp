/*
 * Runs the board of a fight. init builds the cells, units and mines from FightingData; the action
 * methods then move units, apply hits and blow up mines, while the cells record who and what is on
 * them. The events that end moves and deaths come back to the handlers set in the constructor. The
 * three lists hold plain pointers to children of the layers, so a node and its entry must be
 * removed together.
 */
#include "screens/fight/field/fight_field.h"

#include "core/text.h"
#include "data/fight/fighting_data.h"
#include "data/heroes/army_data.h"
#include "shell/assets/fight_ani_loader.h"

namespace velbor {

using namespace FieldGeometry;

FightField::FightField() {
    setSize(fieldSize);
    // Also runs for the event that reportSoon sends for a skipped move, so the round goes on
    // either way. The units are sorted again because a move may have changed their height on the
    // field.
    on(FightingEvent::NPC_MOVE_FINISH, [this](auto&) {
        dispatch({.type = FightingEvent::ROUND_MOVE_FINISH, .bubbles = true});
        sortHeroLayer();
    });
    on(FightingEvent::PLAYER_DEAD, [this](const Event& event) { removeDead(event.param.toInt()); });
}

void FightField::init() {
    // Emptying the field first lets init be called for one fight after another. The cells must
    // then come before the units and mines, which look up theirs through cellAt, and prepareClips
    // last, as it goes through both.
    clearField();
    for (int column = 0; column < CELL_X_COUNT; ++column)
        for (int row = 0; row < CELL_Y_COUNT; ++row)
            allCell.push_back(&cellLayer.add<FieldCell>("cell", column, row));
    initPlayers();
    initFieldBomb();
    sortHeroLayer();
    prepareClips();
}

/// Reads the drawings of the effects that the fight may show, before it starts.
void FightField::prepareClips() const {
    for (const char* builtin : {"BombAffect", "HeadCutHp", "HeadAddHp", "MissHeadAni"})
        builtinClip(builtin).prepare();
    for (const HeroInFieldEx* unit : allFieldHeros)
        FightAniLoader::get().getFightAni(ArmyData::get().getArmyHurtAni(unit->dataInfo().bz)).prepare();
    for (const BombInFieldEx* mine : allFieldBombs)
        mine->mc.clipClass().prepare();
}

void FightField::initPlayers() {
    // A record placed off the field gets no unit. The test is needed because occupy uses the cell
    // without checking for null.
    for (const FightHeroInfoEx& record : FightingData::get().allFightHerosEx)
        if (isOnField(record.pos)) {
            occupy(*allFieldHeros.emplace_back(&heroLayer.add<HeroInFieldEx>("unit" + str(record.id), record)));
        }
}

void FightField::initFieldBomb() {
    for (const FieldBomb& record : FightingData::get().fieldBomb)
        if (FieldCell* cell = cellAt(record.cell())) {
            auto& mine = bombLayer.add<BombInFieldEx>("mine" + str(record.cellNumber));
            mine.initShow(record.itemId, cell->cellx, cell->celly);
            allFieldBombs.push_back(&mine);
            cell->itemId = record.itemId;
            cell->ownerType = FightFieldConst::FIELDBOMB;
        }
}

void FightField::clearField() {
    // Otherwise a delayed report from the old fight could end an action of the next one.
    pendingReports.dropCallbacks();
    allCell.clear();
    allFieldHeros.clear();
    allFieldBombs.clear();
    for (Node* layer : {&cellLayer, &bombLayer, &heroLayer})
        layer->removeChildren();
}

HeroInFieldEx* FightField::findUnit(int id) const {
    const auto found = std::ranges::find(allFieldHeros, id, &HeroInFieldEx::id);
    return found == allFieldHeros.end() ? nullptr : *found;
}

/// The unit, if it can still act.
HeroInFieldEx* FightField::actor(int id) const {
    HeroInFieldEx* unit = findUnit(id);
    return unit && !unit->isDying() ? unit : nullptr;
}

FieldCell* FightField::cellAt(QPoint place) const {
    // The index follows the order in which init adds the cells, column outside and row inside:
    // place (3, 2) gives 2 * 5 + 2 - 1 = 11. An empty list, as after clearField, gives null as
    // well.
    return isOnField(place) && !allCell.empty() ? allCell[(place.x() - 1) * CELL_Y_COUNT + place.y() - 1] : nullptr;
}

// The unit's place must lie on the field. A former owner of the cell is simply overwritten, which
// is why vacate compares ids.
void FightField::occupy(const HeroInFieldEx& unit) {
    FieldCell& cell = *cellAt(unit.dataInfo().pos);
    cell.ownerId = unit.id();
    cell.heroType = unit.dataInfo().type;
}

void FightField::vacate(const HeroInFieldEx& unit) {
    // Another unit may have taken the cell while this one was dying.
    if (FieldCell& cell = *cellAt(unit.dataInfo().pos); cell.ownerId == unit.id())
        cell.ownerId = FieldCell::nobody;
}

void FightField::startMoveAction(int hid, const OneHeroMove& move, bool direct) {
    if (HeroInFieldEx* unit = actor(hid); unit && isOnField({move.newx, move.newy})) {
        // vacate and occupy both go by the place in the unit's data, so one has to run before the
        // move and the other after it.
        vacate(*unit);
        unit->moveToDes(move.newx, move.newy, direct);
        occupy(*unit);
    } else if (!direct) {
        // Only a move that is played out reports its end here; a direct one is skipped silently.
        reportSoon({.type = FightingEvent::NPC_MOVE_FINISH, .param = hid, .bubbles = true});
    }
}

void FightField::playerAttackEx(int aid, const Attacks& attack) {
    ClipClass effect;
    if (HeroInFieldEx* attacker = actor(aid); attacker && !attack.empty()) {
        // With several hits, the attacker turns towards the first.
        attacker->attackToward(cornerOf({attack.front().posx, attack.front().posy}).x());
        effect = FightAniLoader::get().getFightAni(ArmyData::get().getArmyHurtAni(attacker->dataInfo().bz));
    } else {
        reportSoon({.type = FightingEvent::ATTACK_FINISH, .bubbles = true});
    }
    // The damage counts even if the attacker is gone or dying. Only the hurt effect is left out
    // then, as no clip was chosen for it.
    for (const OneNormalAttack& hit : attack)
        if (HeroInFieldEx* target = applyHit(hit); target && effect)
            target->showHurtAni(effect, target->direction() == PlayerDirection::RIGHT);
}

/// Gives the unit that took the hit, if anyone stood there.
HeroInFieldEx* FightField::applyHit(const OneNormalAttack& hit) {
    const FieldCell* cell = cellAt({hit.posx, hit.posy});
    HeroInFieldEx* target = cell && cell->ownerId != FieldCell::nobody ? findUnit(cell->ownerId) : nullptr;
    // The sign is turned: a hurt of 30 reaches getDamage as -30.
    if (target)
        target->getDamage(-hit.hurt);
    return target;
}

void FightField::startBombAction(const OneBombAction& action) {
    // The mine counts its cell from 0 and the action from 1, so the mine in cell (4, 2) answers to
    // place (5, 3).
    const auto found = std::ranges::find(allFieldBombs, QPoint{action.bombX, action.bombY}, [](BombInFieldEx* mine) {
        return mine->cellpos + QPoint{1, 1};
    });
    if (found != allFieldBombs.end())
        blowUp(**found);
    else
        reportSoon({.type = FightingEvent::BOMB_ANI_FINISH});
    // Applied whether or not the mine was found, so the units' HP still follow the action.
    for (const OneNormalAttack& hit : action.hurt)
        applyHit(hit);
}

void FightField::blowUp(BombInFieldEx& mine) {
    // The cell and the blast both take their place from the mine, so it may be destroyed only
    // after them.
    cellAt(mine.cellpos + QPoint{1, 1})->itemId = FieldCell::nothing;
    auto& blast =
        bombLayer.add<GameSprite>("blast", {.at = mine.pos() + QPointF{30, 60}, .of = builtinClip("BombAffect")});
    std::erase(allFieldBombs, &mine);
    mine.destroy();

    // Without a clip there is no animation whose end could be awaited, so the end is reported
    // separately.
    if (!blast.mc.clipClass())
        return reportSoon({.type = FightingEvent::BOMB_ANI_FINISH});
    blast.on("BoomActionOver", [this, &blast](auto&) {
        blast.destroy();
        dispatch({.type = FightingEvent::BOMB_ANI_FINISH});
    });
}

/// For an action with nothing to show.
void FightField::reportSoon(const Event& end) {
    // The event is copied into the callback, since the caller's temporary is gone by the time it
    // runs. pendingReports lets clearField drop it.
    Clock::get().soon(pendingReports, [this, end] { dispatch(end); });
}

void FightField::removeDead(int id) {
    // The unit must also be dying, so a report for one that is still standing does not take it off
    // the board.
    const auto dead = std::ranges::find_if(
        allFieldHeros, [id](const HeroInFieldEx* unit) { return unit->id() == id && unit->isDying(); });
    if (dead != allFieldHeros.end()) {
        // Needs the unit's data and so comes before destroy.
        vacate(**dead);
        (*dead)->destroy();
        allFieldHeros.erase(dead);
    }
    // Done even if no unit was found on the board, so the record goes in any case.
    std::erase_if(FightingData::get().allFightHeros, [id](const FightHeroInfo& record) { return record.id == id; });
}

void FightField::sortHeroLayer() {
    // Units further down get a higher depth and cover those behind them. The stable sort keeps
    // units at the same height in their order, so they do not swap places in front of each other.
    std::ranges::stable_sort(allFieldHeros, {}, [](const HeroInFieldEx* unit) { return unit->y(); });
    for (int depth = 0; HeroInFieldEx * unit : allFieldHeros)
        unit->setZValue(depth++);
}

void FightField::OnePlayerAniLoader(const QString& id) {
    // Several units may share a model, so the search goes on after the first match.
    for (HeroInFieldEx* unit : allFieldHeros)
        if (unit->modelName() == id)
            unit->changeModel();
}

void FightField::clearCellLayer() {
    for (FieldCell* cell : allCell)
        if (cell->showRange)
            cell->drawDefault();
}

void FightField::changeHeroHP(int id, int hp) {
    // Uses findUnit rather than actor, so a dying unit still takes the change; an unknown id is
    // ignored.
    if (HeroInFieldEx* unit = findUnit(id))
        unit->addHp(hp);
}

void FightField::changeHeroSQ(int id, int sq) {
    if (HeroInFieldEx* unit = findUnit(id))
        unit->changeSQ(sq);
}

} // namespace velbor
