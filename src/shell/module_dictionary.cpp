/*
 * Maps a module's name to the path it is loaded from. The lookup goes by the text a constant
 * holds, not by the constant's own identifier, and several of these differ from each other and
 * from the last part of the path. A listed path does not mean that the module has a screen, since
 * the names marked as not shipped are in the table as well.
 */
#include "shell/module_dictionary.h"

#include <QHash>

namespace velbor::ModuleDictionary {

QString pathOf(const QString& name) {
    // Built on the first call and kept for the rest of the process, so later calls only look up.
    // For example, NEWBACKPACK holds "Backpack", so pathOf("Backpack") gives "module/NewBackpack",
    // while pathOf("NewBackpack") finds nothing.
    static const QHash<QString, QString> _gameModulesDic = {
        {LOGGING, "module/Logging"},
        {REGIST, "module/RegistWindow"},
        {ROLESEL, "module/RoleSelection"},
        {MAINUI, "module/MainUI"},
        {ROLEINFO, "module/RoleInfoDialog"},
        {HEROINFO, "module/HeroInfoDialog"},
        {MAPLOADER, "module/MapLoader"},
        {FIGHTING, "module/Fighting"},
        {CHATUI, "module/ChatUI"},
        {GAMELOADINGMODULE, "module/GameLoadingModule"},
        {HEROSHOP, "module/HeroShopDialog"},
        {SHOPPING, "module/ShoppingDialog"},
        {MALL, "module/MallDialog"},
        {FACTORY, "module/FactoryDialog"},
        {HEROXUNLIANINFO, "module/HeroXunLianInfo"},
        {BEFOREFIGHT, "module/FightReadyModule"},
        {SCENETEAM, "module/SceneTeamDialog"},
        {MAIL, "module/MailDialog"},
        {TEAMFIGHTPREPARE, "module/TeamFightPrepare"},
        {WORKSHOP, "module/BombWorkshop"},
        {DAILYTASK, "module/DailyTask"},
        {FIGHTPVE, "module/FightPVE"},
        {NEWARMYGROUP, "module/NewArmyGroup"},
        {ARMYGROUP, "module/ArmyGroup"},
        {GROUPBATTLEPRE, "module/GroupBattlePrepare"},
        {HEROCOPY, "module/HeroCopyDialog"},
        {TOWERCOPY, "module/TowerCopyDialog"},
        {FRIENDS, "module/FriendsDialog"},
        {DAILYFLUSHTASK, "module/DailyFlushTask"},
        {NEWBACKPACK, "module/NewBackpack"},
        {XINSHOUYINDAO, "module/XinShouYinDaoModule"},
        {QIANGHUA, "module/QianghuaModule"},
        {NEWSHOPPING, "module/NewShoppingDialog"},
        {RANKING, "module/RankingDialog"},
        {ACHIEVEMENT, "module/AchievementModule"},
        {HELP, "module/HelpDialog"},
        {PVP, "module/FightPVP"},
        {FARM, "module/BattleFarm"},
        {AUTOSUPPLY, "module/AutoSupplyDialog"},
        {SETARMY, "module/NewSetArmyDialog"},
        {FIGHTNEWEX, "module/FightNew"},
        {ARENA, "module/Arena"},
        {OTHERPLAYER, "module/OtherPlayerMessage"},
        {NEWTOWERCOPY, "module/NewTowerCopy"},
        {TRANSPORT, "module/Transport"},
        {AUTOFIGHT, "module/AutoFightDialog"},
        {ONLINEGIFT, "module/OnlineGiftDialog"},
        {LANDINGBAG, "module/LandingBag"},
    };
    // An unknown name yields a null QString, for which isEmpty() is true, and adds no entry to the
    // table.
    return _gameModulesDic.value(name);
}

} // namespace velbor::ModuleDictionary
