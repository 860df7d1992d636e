/*
 * Builds a map figure from separate parts: the clip, a shadow behind it, a name plate inside it,
 * and a bubble and task marker beside it. Changing the clip goes through showFigure, which clears
 * the old clip and shadow and then rebuilds shadow, idling and name plate from the remembered
 * settings. A figure whose file has not arrived shows a default clip until changeMoveClass is
 * called with its id. Idling runs on the event a clip sends at the end of a stand cycle.
 */
#include "shell/assets/new_swc_as_manage.h"

#include "contracts/figures.h"
#include "core/random.h"
#include "shell/assets/game_player_loader.h"
#include "shell/tell.h"
#include "stage/label.h"

namespace velbor {
namespace {

constexpr auto standCycleEnded = "LoopCurrentAction";
constexpr int readyToHandIn = 2;
constexpr int markerCount = 3;

} // namespace

// Both flags must be set before a clip is shown, because showFigure and setNpcDirection read them.
NewSwcASManage::NewSwcASManage(const Options& options)
    : isMCDirection(options.ismcDirection), staysStopped(options.stopAction) {
    place(options);
    if (!options.isMouse)
        setTaps(Taps::none);
    if (options.of)
        showFigure(options.of);
}

void NewSwcASManage::onlyCreateMC(const QString& cid) {
    if (cid == cityExit)
        return;
    // Stored before showFigure, whose call to onlyDestroyMC does nothing while classid is
    // cityExit. It is also the id that changeMoveClass later compares with the arriving file.
    classid = cid;
    const ClipClass figure = GamePlayerLoader::get().getPlayersClass(cid);
    isDefault = !figure;
    showFigure(figure ? figure : builtinClip("daituMC"));
}

// Once the real figure shows, isDefault is false, so a repeated announcement does not restart it.
void NewSwcASManage::changeMoveClass(const QString& cid) {
    if (isDefault && cid == classid && GamePlayerLoader::get().getPlayersClass(cid))
        onlyCreateMC(cid);
}

void NewSwcASManage::showFigure(const ClipClass& figure) {
    onlyDestroyMC();
    if (hasShadow)
        addShadow({});
    _getMC = &add<Clip>("figure", figure);
    // The direction comes before the name plate, since the plate reads whether the clip is
    // mirrored.
    setNpcDirection();
    addNamePlate();
    if (staysStopped)
        _getMC->stop();
}

void NewSwcASManage::onlyDestroyMC() {
    if (classid == cityExit)
        return;
    if (_getMC)
        _getMC->remove();
    if (yingziMC)
        yingziMC->remove();
    loopcount = 1;
    loopindex = 0;
}

void NewSwcASManage::removeMySelf() {
    onlyDestroyMC();
    remove();
}

QString NewSwcASManage::searchFrameLabel(const QString& frameLabel) const {
    return _getMC && _getMC->hasLabel(frameLabel) ? frameLabel : QString{};
}

void NewSwcASManage::setNpcDirection() {
    if (!_getMC || !isMCDirection)
        return;
    Clip& figure = *_getMC;
    const bool hasOwnIdlePose = figure.hasLabel("_stand2");
    const QString stand = hasOwnIdlePose ? "_stand2" : "_stand";
    figure.setClipFlag("isFlag", true);
    // This method may run again on the same clip, and a second listener would count each cycle
    // twice.
    if (!figure.listensFor(standCycleEnded))
        figure.on(standCycleEnded, [this, &figure, stand](const Event&) { setLoopActionFun(figure, stand); });
    figure.gotoAndPlay(stand);

    // A clip with its own "_stand2" pose is left unmirrored; others get the random side.
    if (!hasOwnIdlePose) {
        if (!facesLeft)
            facesLeft = chance::below(2) == 0;
        figure.setMirrored(*facesLeft);
    }
    if (staysStopped)
        figure.stop();
}

// Counts finished cycles in loopindex and pauses once it equals loopcount. With loopcount 2 the
// clip plays three times: the first run and two repeats. After the pause the count starts again at
// 0, with a new random loopcount if asked for.
void NewSwcASManage::setLoopActionFun(Clip& mc, const QString& framelabel, bool isRadomLoopAction) {
    if (loopindex != loopcount) {
        ++loopindex;
        mc.gotoAndPlay(framelabel);
        return;
    }
    mc.stop();
    // The wait belongs to the clip, and so ends with it.
    Clock::get().after(mc, 1s * chance::between(1, 3), [this, &mc, framelabel, isRadomLoopAction] {
        if (isRadomLoopAction)
            loopcount = chance::between(1, 3);
        loopindex = 0;
        mc.gotoAndPlay(framelabel);
    });
}

void NewSwcASManage::createYingZi(double posX, double posY) {
    hasShadow = true;
    addShadow({posX, posY - 28});
}

void NewSwcASManage::addShadow(QPointF at) {
    if (yingziMC)
        yingziMC->remove();
    yingziMC = &add<Clip>("yingziMC", {.at = at, .of = builtinClip("perosonShadow")});
    yingziMC->sendToBack();
}

void NewSwcASManage::createNPCNameText(const QString& textValue, double posX, double posY) {
    npcName = textValue;
    namePlateAt = {posX, posY};
    addNamePlate();
}

void NewSwcASManage::addNamePlate() {
    if (!_getMC || !namePlateAt)
        return;
    if (namePlate)
        namePlate->remove();
    // A name must read the same whichever way its figure faces.
    const bool isTurned = _getMC->isMirrored();
    // The plate is a child of the clip, so a mirrored clip flips it too. Negating x and mirroring
    // the plate again cancels that: an x of 20 becomes -20 inside the clip and shows at 20.
    namePlate =
        &_getMC->add<Clip>("namePlate", {.at = {isTurned ? -namePlateAt->x() : namePlateAt->x(), namePlateAt->y()},
                                            .of = builtinClip("CityNPCNameMC")});
    namePlate->setMirrored(isTurned);
    nameText = &namePlate->add<Label>("npcName", {.size = {0, 18},
                                                     .text = npcName,
                                                     .style = TextStyle{.size = 13, .colour = 0xFFFF00}.outlined(),
                                                     .align = Align::centre});
}

void NewSwcASManage::duihuaKuangMC() {
    if (!duihuaKuang)
        duihuaKuang =
            &add<GameSprite>("duihuaKuang", {.at = {10, -100}, .of = builtinClip("DianhuaKuangMC"), .visible = false});
}

void NewSwcASManage::initTaskContainer(bool scale) {
    if (taskMarker)
        taskMarker->remove();
    taskMarker = &add<Clip>("taskMarker", {.at = {0, scale ? -100.0 : -140.0}, .scale = scale ? 0.7 : 1});
    // Resetting all three states makes the next real status count as a change, so the new, empty
    // marker gets its picture.
    currTaskStatus = sideTaskStatus = shownTaskStatus = noTask;
}

void NewSwcASManage::showTaskStatus(int status) {
    currTaskStatus = status;
    if (updateTaskMarker())
        tell(ModuleDictionary::MAPLOADER, &ITaskMarkerWatcher::taskTitle, shownTaskStatus);
}

void NewSwcASManage::showTaskStatusEx(int status) {
    sideTaskStatus = status;
    if (updateTaskMarker())
        tell(ModuleDictionary::MAPLOADER, &ITaskMarkerWatcher::taskTitleEx, shownTaskStatus);
}

// Merges both states into one marker. Ready to hand in beats everything, otherwise the higher
// number wins: 3 and 2 give 2, while 1 and 3 give 3. A status outside 1 to 3 clears the picture.
bool NewSwcASManage::updateTaskMarker() {
    const bool isReady = currTaskStatus == readyToHandIn || sideTaskStatus == readyToHandIn;
    const int status = isReady ? readyToHandIn : std::max(currTaskStatus, sideTaskStatus);
    if (std::exchange(shownTaskStatus, status) == status)
        return false;
    if (taskMarker)
        taskMarker->setClass(status >= 1 && status <= markerCount ? builtinClip("task" + str(status)) : ClipClass{});
    return true;
}

} // namespace velbor
