/*
 * Shows one unit of an interactive fight, lets the player select it and drag a hero, and plays its
 * walks, damage, skills and statuses. Calls change the unit's record and start a clip or a tween;
 * the ends come back to the listeners set up here and go out as bubbling events through `report`.
 * `skillAniType` decides who reports: while a skill's clip replaces the figure, the end of that
 * clip stands for the end of the action. The skill's clip is a sibling of the unit, not its child,
 * so `clearSkill` has to take it away.
 */
#include "screens/fight/interactive/hero_in_field.h"

#include "data/fight/fighting_data.h"
#include "data/heroes/army_data.h"
#include "data/heroes/skill_data.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/fight/field/ground_shadow.h"
#include "screens/fight/field/unit_range.h"
#include "screens/fight/fighting_event.h"
#include "screens/fight/interactive/standing_place.h"
#include "shell/assets/game_ani_loader.h"
#include "shell/assets/game_embed_icon_manager.h"
#include "stage/picture.h"
#include "stage/tween.h"

namespace velbor {
namespace {

using namespace FightingEvent;

constexpr int poison = 85002;
/// The statuses that raise or lower an attribute.
constexpr int firstAttributeStatus = 85005;
constexpr int lastAttributeStatus = 85014;

constexpr QPointF effectOrigin{30, 58};
constexpr QPointF markerPlace{-2, 35};
constexpr Effects glow{.glow = {.colour = 0xFFFFFF, .radius = 6, .strength = 2}};

ClipClass troopClip(int troop) {
    const auto loaded = [troop](const QString& name) {
        const auto& files = GameAniLoader::get();
        return ArmyData::isEnemyTroop(troop) ? files.getEnemyAni(name) : files.getHeroAni(name);
    };
    // The lambda tells `getArmyClass` which names have a loaded clip. If the name it settles on
    // has none, the builtin clip of that name is used.
    const QString name = ArmyData::get().getArmyClass(troop, [&](const QString& each) { return bool{loaded(each)}; });
    const ClipClass own = loaded(name);
    return own ? own : builtinClip(name);
}

void showHealth(GamePlayerSprite& figure, const FightHeroInfo& unit) {
    figure.maxHp = unit.hpmax;
    figure.initHp();
    figure.setHp(unit.hp);
}

Value selection(int id, int type, const Value& range) {
    return Value::object({{"id", id}, {"type", type}, {"range", range}});
}

} // namespace

HeroInField::HeroInField(FightHeroInfo& record) : GamePlayerSprite(troopClip(record.bz)), dataInfo(record) {
    initShow();
    listenToClips();
    listenToPointer();
}

void HeroInField::initShow() {
    setSize({FieldGeometry::cellSide, FieldGeometry::cellSide});
    face(dataInfo.type == FightUnitInfo::TYPE_ENEMY ? PlayerDirection::LEFT : PlayerDirection::RIGHT);
    showHealth(*this, dataInfo);
    attackHurtAni.mc.setPos(effectOrigin);
    addMarker();
    updatePosition();
}

void HeroInField::addMarker() {
    const bool isOwn = dataInfo.oid == RoleData::get().id;
    // An own unit in a fight above `TYPE_SOLO` gets its marker and returns before the ground
    // shadow; in other fights it gets only the shadow. Another player's unit gets the shadow and a
    // hidden marker, which `showHeroIcon` can reveal.
    if (isOwn && FightingData::get().fightType > FightingData::TYPE_SOLO)
        return add<Picture>("selfIcon", {.at = markerPlace, .source = GameEmbedIconManager::SelfHero}).sendToBack();
    if (!isOwn) {
        selfIcon =
            &add<Picture>("selfIcon", {.at = markerPlace, .source = GameEmbedIconManager::TeamHero, .visible = false});
        selfIcon->sendToBack();
    }
    addGroundShadow(*this, {5, 40});
}

void HeroInField::showHeroIcon(int pid) {
    if (selfIcon)
        selfIcon->setVisible(dataInfo.oid == pid);
}

void HeroInField::listenToClips() {
    for (const char* end : {"AttackActionFinish", "HurtActionFinish"})
        on(end, [this](auto&) {
            // During a replacing skill `endSkill` reports this end, so a clip that finishes on the
            // hidden figure must not report it too.
            if (skillAniType != SKILL_ANI_TYPE_REPLACE)
                report(ANI_LABEL_FINISH);
        });
    on("DeadActionFinish", [this](auto&) { endDeath(); });
    attackHurtAni.on("HurtSpeEnd", [this](auto&) { clearHurtAni(); });
}

void HeroInField::listenToPointer() {
    if (dataInfo.type != FightUnitInfo::TYPE_HERO)
        return onTap([this] { select(); });
    on(Event::press, [this](auto&) {
        select();
        // Read at the press, so if `canDrag` turns true only later, dragging takes a new press.
        isDragArmed = FightingData::get().canDrag;
    });
    makeDraggable(*this, [this] { return startDrag(); });
}

void HeroInField::report(const char* what, const Value& param) {
    dispatch({.type = what, .param = param, .bubbles = true});
}

void HeroInField::destroy() {
    // A unit taken away in mid-drag must release the shared `fieldDragging`, or `startDrag` would
    // go on refusing the other units.
    if (isDragging)
        endDrag();
    clearSkill();
    GamePlayerSprite::destroy();
}

// Selecting and dragging

void HeroInField::select() {
    report(SELECT_HERO,
        selection(id(), unitType(), UnitRange::around({cellX(), cellY()}, UnitRange::listOf(dataInfo.sight))));
}

void HeroInField::XSYDAttArea(QPoint point) {
    constexpr int guidedHero = 2603;
    constexpr QSize guidedField{18, 9};
    const Value sight = UnitRange::listOf({{-1, 0}, {-2, 0}, {-3, 0}, {1, 0}, {2, 0}, {3, 0}});
    // `point` counts from 1, `around` from 0. For (2, 1) the place is (1, 0): the offsets -2 and
    // -3 fall off the left edge, and [0, 0], [2, 0], [3, 0] and [4, 0] remain.
    report(SELECT_HERO,
        selection(guidedHero, FightUnitInfo::TYPE_HERO, UnitRange::around(point - QPoint{1, 1}, sight, guidedField)));
}

void HeroInField::setSelected(bool selected) {
    setEffects(selected ? glow : Effects{});
}

std::optional<Drag> HeroInField::startDrag() {
    using namespace FightFieldConst;
    if (!isDragArmed || FightingData::get().fieldDragging)
        return std::nullopt;
    isDragging = FightingData::get().fieldDragging = true;
    report(DRAG_START);

    auto ghost = std::make_unique<GamePlayerSprite>(mc.clipClass());
    showHealth(*ghost, dataInfo);
    ghost->setOpacity(0.5);
    return Drag{.payload = Value::object({{DATA_TYPE, int{HERO}}, {DATA_RANGE, UnitRange::listOf(dataInfo.sight)},
                    {DATA_POS, Value::array({dataInfo.pos.x(), dataInfo.pos.y()})}, {DATA_ID, id()}}),
        .picture = std::move(ghost),
        .onEnd = [this](bool) { endDrag(); }};
}

void HeroInField::endDrag() {
    FightingData::get().enterDragCD();
    isDragging = FightingData::get().fieldDragging = false;
    report(DRAG_FINISH);
}

// Moving

void HeroInField::updatePosition() {
    setPos(standingPlace(dataInfo.pos));
}

void HeroInField::moveToDes(int cellx, int celly, bool direct, bool keepsFacing) {
    dataInfo.pos = {cellx, celly};
    const QPointF target = standingPlace(dataInfo.pos);
    if (!keepsFacing)
        changeToward(target.x());
    if (direct)
        return updatePosition();
    changeAni(ArmyData::WALK);
    tween(*this, {.duration = 1s, .pos = target, .onComplete = [this] {
                      changeAni(ArmyData::STAND);
                      report(NPC_MOVE_FINISH);
                  }});
}

// Health

void HeroInField::getDamage(int damage, bool dead, bool skill) {
    // Negating as a floating-point number keeps the lowest int from overflowing. With 30 of 100
    // HP, a damage of -90 makes 120, cut to 100; a damage of 50 makes -20, raised to 0, which
    // starts the death.
    dataInfo.hp = dead ? 0 : std::max(std::min(clampedSum(dataInfo.hp, -1.0 * damage), dataInfo.hpmax), 0);
    setHp(dataInfo.hp);
    isDying = dataInfo.hp == 0;
    changeAni(isDying ? ArmyData::DEAD : ArmyData::HURT);
    if (skill)
        return;
    if (damage != 0)
        headAni.showHpAni(clampedSum(0, -1.0 * damage));
    else
        headAni.showMissAni();
    headAni.startShowMotion();
}

void HeroInField::endDeath() {
    // Clears the flag as it reads it, so that a second `DeadActionFinish` reports nothing.
    if (!std::exchange(isDying, false))
        return;
    if (skillAniType != 0)
        report(SKILL_ANI_FINISH, Value::object({{"id", id()}, {"type", skillAniType}}));
    report(ANI_LABEL_FINISH);
    if (XinShouYinDaoData::get().isXinShou)
        clearSkill();
    report(PLAYER_DEAD, id());
}

void HeroInField::addHp(int hp) {
    dataInfo.hp = clampedSum(dataInfo.hp, hp);
    setHp(dataInfo.hp);
}

void HeroInField::changeSQ(int value) {
    dataInfo.sq = std::max(clampedSum(dataInfo.sq, value), 0);
}

// Skills

void HeroInField::showSkill(const ClipClass& create, int aniType, bool attack, bool mirrored) {
    // Takes away the clip of an earlier skill and shows the figure again, which a replacing skill
    // has left hidden.
    clearSkill();
    skillAniType = aniType;
    if (aniType == SKILL_ANI_TYPE_REPLACE)
        mc.hide();
    else
        changeAni(attack ? ArmyData::ATTACK : ArmyData::HURT);

    skillClone = &parentNode()->add<GameSprite>("skillClone", {.at = pos(), .of = create});
    skillClone->mc.setPos(effectOrigin);
    skillClone->mc.setMirrored(mirrored);
    skillClone->on("SkillEnd", *this, [this](auto&) { endSkill(); });
}

void HeroInField::endSkill() {
    // Has to come before the exchange below, which sets the type to 0. The skill's clip and the
    // hidden figure stay as they are until `clearSkill`.
    if (skillAniType == SKILL_ANI_TYPE_REPLACE)
        report(ANI_LABEL_FINISH);
    report(SKILL_ANI_FINISH, Value::object({{"id", id()}, {"type", std::exchange(skillAniType, 0)}}));
}

void HeroInField::clearSkill() {
    if (skillClone)
        skillClone->destroy();
    mc.show();
}

// Statuses

Node* HeroInField::statusClip(int sid) const {
    for (Node* clip : statusAnis.childNodes())
        if (clip->nodeName() == SkillData::getStatusName(sid))
            return clip;
    return nullptr;
}

void HeroInField::addStatusAni(int sid) {
    if (sid >= firstAttributeStatus && sid <= lastAttributeStatus)
        headAni.showStatusAni(sid);
    if (auto* status = findBy(dataInfo.skillStatus, &FightSkillStatus::id, sid))
        status->isNew = false;
    const auto isShipped = [](const QString& name) { return ClipFile::find("assets/builtin/" + name) != nullptr; };
    // A clip is added only if there is a name for it and none is up for this status yet, so a
    // status added twice shows once.
    if (const QString clip = SkillData::getStatusAni(sid, isShipped); !clip.isEmpty() && !statusClip(sid))
        statusAnis.add<Clip>(SkillData::getStatusName(sid), builtinClip(clip));
}

void HeroInField::removeStatusAni(int sid) {
    if (Node* clip = statusClip(sid))
        clip->remove();
}

bool HeroInField::hasAniWhenUpdateStatus() const {
    return findBy(dataInfo.skillStatus, &FightSkillStatus::id, poison) || dataInfo.healHP > 0 || dataInfo.healSQ > 0;
}

void HeroInField::updateStatusShow() {
    const auto hasEnded = [](const FightSkillStatus& status) { return status.dirty || status.end == 1; };
    // The clips go first, while the ended statuses can still be read for their ids. Since the
    // erasing precedes the poison below, a poison that has ended takes no more HP.
    for (const FightSkillStatus& status : dataInfo.skillStatus)
        if (hasEnded(status))
            removeStatusAni(status.id);
    std::erase_if(dataInfo.skillStatus, hasEnded);

    // Asked before the heals are applied, because that sets them to 0 and they would no longer
    // count.
    const bool showsAnything = hasAniWhenUpdateStatus();
    const auto changeHp = [this](int change) {
        // `getDamage` counts a loss as positive, so a change of -20 becomes a damage of 20. Its
        // `skill` flag keeps it from showing a number and starting the motion: poison and heal
        // both queue theirs here and are set off together at the end.
        getDamage(clampedSum(0, -1.0 * change), false, true);
        headAni.showHpAni(change);
    };
    if (const auto* poisoned = findBy(dataInfo.skillStatus, &FightSkillStatus::id, poison)) {
        changeHp(poisoned->hp);
        changeSQ(poisoned->sq);
    }
    // Exchanged for 0, so that a heal is not applied again at the next update.
    if (const int heal = std::exchange(dataInfo.healHP, 0); heal > 0)
        changeHp(heal);
    changeSQ(std::max(std::exchange(dataInfo.healSQ, 0), 0));
    if (showsAnything)
        headAni.startShowMotion();
}

} // namespace velbor
