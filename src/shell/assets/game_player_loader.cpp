/*
 * Looks up figures and talk heads in one queue, where a miss queues the file and returns without
 * waiting for it. When a file arrives, the constructor's listener sorts it by kind and tells the
 * screens, which can then repeat the lookup.
 */
#include "shell/assets/game_player_loader.h"

#include "contracts/fight.h"
#include "contracts/figures.h"
#include "contracts/guide.h"
#include "contracts/map.h"
#include "shell/tell.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

/// The one head that the main screen's talk shows.
constexpr auto guideHead = "2303";
/// A picture whose name reaches this far is a piece of the base's background, and has its number here.
constexpr qsizetype pieceDigit = 6;

void announceFigure(const QString& id) {
    tell(MAPLOADER, &IFigureUser::OnePlayerAniLoaded, id);
    tellIfShowing(FIGHTNEWEX, &IFightPlayback::OnePlayerAniLoader, id);
    tellIfShowing(SETARMY, &IFigureUser::OnePlayerAniLoaded, id);
}

// The length of the name decides the case: "abcdef3" has a seventh character and reports
// background piece 3. A seventh character that is no digit gives -1, which is raised to 0.
void announcePicture(const QString& id) {
    if (id.size() > pieceDigit)
        return tell(MAPLOADER, &IMapPictures::BaseBGLoaded, std::max(0, id[pieceDigit].digitValue()));
    tell(MAPLOADER, &IMapPictures::OnePlayerHeadLoaded, id);
    tellIfShowing(MAINUI, &IGuide::loadNpcPhotoComplete, guideHead);
}

} // namespace

GamePlayerLoader::GamePlayerLoader() {
    queue.arrived.add(*this, [](const AssetQueue::Request& file) {
        if (file.kind == AssetQueue::Kind::clips)
            announceFigure(file.id);
        else
            announcePicture(file.id);
    });
}

ClipClass GamePlayerLoader::getPlayersClass(const QString& id) {
    if (!queue.holds(id))
        loadOnePlayer(id);
    return queue.findClass(id, id);
}

QString GamePlayerLoader::getPlayerHead(const QString& pic) {
    // Read before anything is queued, so a miss returns an empty string from this call.
    const QString head = queue.findPicture(pic);
    if (head.isEmpty())
        loadOneHead(pic);
    return head;
}

void GamePlayerLoader::loadOnePlayer(const QString& id) {
    queue.add({.id = id, .path = RES_DIC + id});
    queue.start();
}

// The counter rises with each request, so the first head gets priority 1 and the next one 2.
void GamePlayerLoader::loadOneHead(const QString& pic) {
    queue.add(
        {.id = pic, .path = HEAD_DIC + pic + "_2.png", .kind = AssetQueue::Kind::picture, .priority = picPriority++});
    queue.start();
}

} // namespace velbor
