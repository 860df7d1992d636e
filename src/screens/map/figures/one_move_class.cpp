/*
 * Turns the walks of the base class into a living avatar: the start of a walk sets the stride and
 * the facing, its end sets the standing pose or the next pause. Wandering is a loop through a
 * one-shot timer: pause, walk to a random spot, arrive, pause again. The picture comes from the
 * loader under classId, with a placeholder until that file is there. The labels are filled
 * separately by the map.
 */
#include "screens/map/figures/one_move_class.h"

#include "contracts/main_screen.h"
#include "core/random.h"
#include "data/role/role_data.h"
#include "screens/map/map_config.h"
#include "shell/assets/game_player_loader.h"
#include "shell/bundle.h"
#include "shell/tell.h"
#include "stage/stage.h"

#include <cmath>

namespace velbor {
namespace {

constexpr Bundle text{"MapLoader"};
constexpr double figureScale = 1.5;
constexpr int ranksInAGroup = 5;
// One colour for each group of five ranks, so the table reaches as far as rank 40; a higher
// RoleData::highestRank would need more entries.
constexpr std::array<Rgb, 8> rankColours{
    0xE5E5E5, 0x0DB70C, 0x279AF3, 0xEFD520, 0xE50706, 0xB91AE6, 0xEE5603, 0xEE5603};
constexpr int firstRankNameKey = 36;
constexpr int longestGroupName = 8;

// The labels' places in the avatar's own, stretched, grid: the group's line is wider than the other two.
constexpr QRectF namePlace{-50, -130, 100, 18};
constexpr QRectF rankPlace{-50, -148, 100, 18};
constexpr QRectF groupPlace{-120, -168, 250, 18};

QString classIdOf(int shape, OneMoveClass::Build build) {
    return QString{shape % 2 == 0 ? "Girl" : "Boy"} + (build == OneMoveClass::Build::big ? "Big" : "Small") + "Player" +
           str(shape - 1.0);
}

} // namespace

QPointF randomSpot(const QRect& zone) {
    return {zone.left() + std::floor(chance::fraction() * zone.width()),
        zone.top() + std::floor(chance::fraction() * zone.height())};
}

OneMoveClass::OneMoveClass(int playerId, int shape, Build build)
    : uid(playerId),
      classId(classIdOf(shape, build)),
      nameLabel(addLabel("name", namePlace, theme::value.sized(16))),
      rankLabel(addLabel("rank", rankPlace, theme::value.sized(16).bold())),
      groupLabel(addLabel("group", groupPlace, theme::value.sized(16).bold().coloured(0xEFD520))) {
    setStretch(build == Build::big ? 1 : figureScale, figureScale);
    tags.setEffects(theme::blackGlow);
    for (Label* line : labels())
        tags.join(*line);
    // The shadow, an ellipse round the avatar's origin, is the same turned round: the figure paints it beneath itself.
    _getMC.paintBeneath(shadow);
    renewFigure();
    // A segment of a path that leads straight up or down keeps the facing that the figure had.
    on(SimpleAutoMoveEvent::STARTAUTOMOVE, [this](const Event&) {
        // This runs at the start of each segment of a path too, so the figure turns at the
        // corners.
        stride();
        if (pointStop.x() != x())
            faceLeft(pointStop.x() < x());
    });
    on(SimpleAutoMoveEvent::MOVEFINISH, [this](const Event&) { arrive(); });
    _getMC.on(Event::tap, [this](const Event& event) {
        event.stop();
        Stage::get().clearFocus();
        // A tap on the player's own figure is still consumed, but opens no card.
        if (uid != RoleData::get().id)
            tell(ModuleDictionary::MAINUI, &IBasePlayerCards::showOtherPlayerInfo, uid);
    });
}

void OneMoveClass::goToTarget(QPointF target) {
    if (target == pos())
        return;
    // This sends the start event at once, whose handler sets a facing of its own; the facing below
    // must come after it to have the last word.
    moveTo(target);
    // A straight walk faces left only where it leads left; one straight up or down faces right.
    faceLeft(x() > target.x());
}

void OneMoveClass::startAutoMove() {
    // Cuts short any walk or pause under way, so that only one pause is ever pending.
    stopAutoMove();
    isWandering = true;
    // The pause is drawn anew each time, which keeps the figures of a crowd from setting off
    // together.
    wanderTimer.setInterval(1s * chance::between(5, 11));
    wanderTimer.start();
}

void OneMoveClass::stopAutoMove() {
    // Ends the walk without the finish event, so arrive() does not run and cannot start another
    // pause.
    stop();
    wanderTimer.stop();
    stand();
}

void OneMoveClass::removeMySelf() {
    stopAutoMove();
    remove();
}

void OneMoveClass::arrive() {
    if (isWandering)
        return startAutoMove();
    stand();
    dispatch({.type = SimpleAutoMoveEvent::AUTONMOVEOVER});
}

void OneMoveClass::wander() {
    goToTarget(randomSpot(MapConfig::walkZone.toRect()));
}

void OneMoveClass::changeMoveClass(const QString& arrived) {
    // Once the real figure is in place, later arrivals of the same file are ignored, as are the
    // files of other figures.
    if (isDefault && arrived == classId)
        renewFigure();
}

void OneMoveClass::renewFigure() {
    const ClipClass figure = GamePlayerLoader::get().getPlayersClass(classId);
    // Remembers that the placeholder is standing in, which is what lets changeMoveClass() try
    // again later.
    isDefault = !figure;
    _getMC.setClass(figure ? figure : builtinClip("daituMC"));
    // The new clip has to be sent to its pose again, whether the avatar is walking or standing at
    // that moment.
    isMoving() ? stride() : stand();
}

void OneMoveClass::playLoop(const QString& label) {
    // Asking for the loop that is already current must not throw it back to its first frame.
    if (_getMC.currentLabel() != label)
        _getMC.gotoAndPlay(label);
    // gotoAndPlay() sets the clip running, so one that is out of sight is halted again;
    // itemChange() resumes it when it shows.
    if (!isShown())
        _getMC.stop();
}

QVariant OneMoveClass::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged)
        value.toBool() ? _getMC.play() : _getMC.stop();
    return SimpleMoveClass::itemChange(change, value);
}

Label& OneMoveClass::addLabel(const QString& name, const QRectF& place, const TextStyle& style) {
    auto& label =
        add<Label>(name, {.at = place.topLeft(), .size = place.size(), .style = style, .align = Align::centre});
    label.setEffects(theme::blackGlow);
    return label;
}

void OneMoveClass::createPlayerName(const QString& name, Rgb colour) {
    nameLabel.setColour(colour);
    nameLabel.setText(name);
}

void OneMoveClass::createPlayerJunxian(int rank) {
    if (rank < 1)
        return rankLabel.setText({});
    // Counted from zero, rank 7 gives 6: group 1, the second colour, name key 37 and 2 before the
    // star. Ranks above the highest show as the highest.
    const int below = std::min(rank, RoleData::highestRank) - 1;
    const int group = below / ranksInAGroup;
    rankLabel.setColour(rankColours[group]);
    rankLabel.setText(text("MapLoader_as" + str(firstRankNameKey + group)) + str(below % ranksInAGroup + 1) + "★");
}

void OneMoveClass::creatPlayerJuntuan(const QString& groupName) {
    // An empty name clears the line instead of leaving bare brackets.
    groupLabel.setText(groupName.isEmpty() || groupName.size() > longestGroupName ? "" : "【" + groupName + "】");
}

} // namespace velbor
