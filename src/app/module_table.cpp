/*
 * Fills the module manager's table, pairing a ModuleDictionary name with the screen class to make
 * for it. Other code asks for a module by that name, as the LOAD_MODULE handlers do, and so needs
 * no screen class. The screen headers are included here because addMaker takes each class as a
 * template argument, while the table's own header only forward-declares the manager.
 */
#include "app/module_table.h"

#include "screens/army/new_set_army_dialog.h"
#include "screens/caravan/transport.h"
#include "screens/challenges/arena/arena.h"
#include "screens/challenges/hero_copy/hero_copy_dialog.h"
#include "screens/challenges/tower/new_tower_copy.h"
#include "screens/fight/auto_fight/auto_fight_dialog.h"
#include "screens/fight/fight_new.h"
#include "screens/group/army_group.h"
#include "screens/group/join/new_army_group.h"
#include "screens/heroes/other_player/other_player_message.h"
#include "screens/heroes/role/role_info_dialog.h"
#include "screens/heroes/roster/hero_info_dialog.h"
#include "screens/heroes/tavern/hero_shop_dialog.h"
#include "screens/heroes/training/hero_xun_lian_info.h"
#include "screens/items/backpack/new_backpack.h"
#include "screens/items/shops/mall_dialog.h"
#include "screens/items/shops/new_shopping_dialog.h"
#include "screens/items/strengthening/qianghua_module.h"
#include "screens/items/workshop/bomb_workshop.h"
#include "screens/login/logging.h"
#include "screens/login/role_selection.h"
#include "screens/main/gifts/landing_bag.h"
#include "screens/main/gifts/online_gift_dialog.h"
#include "screens/main/main_ui.h"
#include "screens/map/map_loader.h"
#include "screens/social/chat/chat_ui.h"
#include "screens/social/friends/friends_dialog.h"
#include "screens/social/mail/mail_dialog.h"
#include "screens/social/ranking/ranking_dialog.h"
#include "screens/tasks/achievement_module.h"
#include "screens/tasks/daily_flush_task.h"
#include "screens/tasks/daily_task.h"
#include "shell/game_module_manager.h"

namespace velbor {

// A further screen needs its header above, a name in ModuleDictionary and a line here. Class and
// name need not be spelled alike, so follow the pair and not the spelling: OtherPlayerMessage goes
// by OTHERPLAYER, for instance.
void addModules(GameModuleManager& modules) {
    modules.addMaker<Logging>(ModuleDictionary::LOGGING);
    modules.addMaker<RoleSelection>(ModuleDictionary::ROLESEL);
    modules.addMaker<MapLoader>(ModuleDictionary::MAPLOADER);
    modules.addMaker<NewBackpack>(ModuleDictionary::NEWBACKPACK);
    // This shop and the mall are separate classes under separate names, so loading one does not
    // stand for the other.
    modules.addMaker<NewShoppingDialog>(ModuleDictionary::NEWSHOPPING);
    modules.addMaker<MallDialog>(ModuleDictionary::MALL);
    modules.addMaker<BombWorkshop>(ModuleDictionary::WORKSHOP);
    modules.addMaker<QianghuaModule>(ModuleDictionary::QIANGHUA);
    modules.addMaker<MainUI>(ModuleDictionary::MAINUI);
    modules.addMaker<OnlineGiftDialog>(ModuleDictionary::ONLINEGIFT);
    modules.addMaker<LandingBag>(ModuleDictionary::LANDINGBAG);
    modules.addMaker<DailyTask>(ModuleDictionary::DAILYTASK);
    modules.addMaker<DailyFlushTask>(ModuleDictionary::DAILYFLUSHTASK);
    modules.addMaker<AchievementModule>(ModuleDictionary::ACHIEVEMENT);
    // The chat is the last module of a login, and the main screen's onCompleteModule depends on it
    // being ready.
    modules.addMaker<ChatUI>(ModuleDictionary::CHATUI);
    modules.addMaker<RoleInfoDialog>(ModuleDictionary::ROLEINFO);
    modules.addMaker<HeroShopDialog>(ModuleDictionary::HEROSHOP);
    modules.addMaker<HeroXunLianInfo>(ModuleDictionary::HEROXUNLIANINFO);
    modules.addMaker<HeroInfoDialog>(ModuleDictionary::HEROINFO);
    modules.addMaker<OtherPlayerMessage>(ModuleDictionary::OTHERPLAYER);
    modules.addMaker<Transport>(ModuleDictionary::TRANSPORT);
    modules.addMaker<MailDialog>(ModuleDictionary::MAIL);
    modules.addMaker<FriendsDialog>(ModuleDictionary::FRIENDS);
    modules.addMaker<RankingDialog>(ModuleDictionary::RANKING);
    modules.addMaker<HeroCopyDialog>(ModuleDictionary::HEROCOPY);
    modules.addMaker<Arena>(ModuleDictionary::ARENA);
    // This is the tower that players climb, which reads the copy data. The name "TowerCopy" of the
    // ITowerCopy contract is a different one and has no maker here.
    modules.addMaker<NewTowerCopy>(ModuleDictionary::NEWTOWERCOPY);
    modules.addMaker<FightNew>(ModuleDictionary::FIGHTNEWEX);
    modules.addMaker<AutoFightDialog>(ModuleDictionary::AUTOFIGHT);
    modules.addMaker<ArmyGroup>(ModuleDictionary::ARMYGROUP);
    // For a player without a group, who creates or joins one here; ArmyGroup above has a name of
    // its own.
    modules.addMaker<NewArmyGroup>(ModuleDictionary::NEWARMYGROUP);
    modules.addMaker<NewSetArmyDialog>(ModuleDictionary::SETARMY);
}

} // namespace velbor
