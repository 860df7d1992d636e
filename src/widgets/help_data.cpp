/*
 * Maps the current help page number to its picture.
 */
#include "widgets/help_data.h"

#include "shell/assets/game_ani_loader.h"

namespace velbor {
namespace {

// The order is the numbering: page 1 is "HeroHelp" and 14 is "TeamHelp". Inserting a name
// renumbers those after it.
constexpr std::array pages = {"HeroHelp", "HelpWorkshop", "FightHelp", "PackHelp", "TowerHelp", "HShopHelp",
    "GroupHelp", "DailyHelp", "RankHelp", "FlushHelp", "RoleHelp", "TrainHelp", "CopyHelp", "TeamHelp"};

} // namespace

std::unique_ptr<GameSprite> HelpData::getHelpShow() const {
    if (helpId < 1 || helpId > std::ssize(pages))
        return nullptr;
    const ClipClass picture = GameAniLoader::get().getHelpPicDef(pages[helpId - 1]);
    return picture ? std::make_unique<GameSprite>(picture) : nullptr;
}

} // namespace velbor
