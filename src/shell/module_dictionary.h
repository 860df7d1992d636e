#pragma once

#include <QString>

/// The name of every module. Those marked "not shipped" have no screen: asking for one ends as a failed load.
namespace velbor::ModuleDictionary {

inline constexpr auto LOGGING = "Logging";
inline constexpr auto REGIST = "Regist"; // not shipped
inline constexpr auto ROLESEL = "RoleSel";
inline constexpr auto MAINUI = "MainUI";
inline constexpr auto ROLEINFO = "RoleInfo";
inline constexpr auto HEROINFO = "HeroInfo";
inline constexpr auto MAPLOADER = "MapLoader";
inline constexpr auto FIGHTING = "Fighting"; // not shipped
inline constexpr auto CHATUI = "ChatUI";
inline constexpr auto GAMELOADINGMODULE = "GameLoadingModule"; // not shipped
inline constexpr auto HEROSHOP = "HeroShop";
inline constexpr auto SHOPPING = "Shopping"; // not shipped
inline constexpr auto MALL = "Mall";
inline constexpr auto FACTORY = "Factory"; // not shipped
inline constexpr auto HEROXUNLIANINFO = "HeroXunLianInfo";
inline constexpr auto BEFOREFIGHT = "BeforeFight"; // not shipped
inline constexpr auto SCENETEAM = "SceneTeam";     // not shipped
inline constexpr auto MAIL = "Mail";
inline constexpr auto TEAMFIGHTPREPARE = "TeamFightPrepare"; // not shipped
inline constexpr auto WORKSHOP = "Workshop";
inline constexpr auto DAILYTASK = "DailyTask";
inline constexpr auto FIGHTPVE = "FightPVE"; // not shipped
inline constexpr auto NEWARMYGROUP = "NewArmyGroup";
inline constexpr auto ARMYGROUP = "ArmyGroup";
inline constexpr auto GROUPBATTLEPRE = "GroupBattlePre"; // not shipped
inline constexpr auto HEROCOPY = "HeroCopy";
inline constexpr auto TOWERCOPY = "TowerCopy"; // not shipped
inline constexpr auto FRIENDS = "Friends";
inline constexpr auto DAILYFLUSHTASK = "DailyFlushTask";
inline constexpr auto NEWBACKPACK = "Backpack";
inline constexpr auto XINSHOUYINDAO = "XinShouYinDao"; // not shipped
inline constexpr auto QIANGHUA = "QianghuaModule";
inline constexpr auto NEWSHOPPING = "NewShopping";
inline constexpr auto RANKING = "Ranking";
inline constexpr auto ACHIEVEMENT = "AchievementModule";
inline constexpr auto HELP = "Help";             // not shipped
inline constexpr auto PVP = "FightPVP";          // not shipped
inline constexpr auto FARM = "Farm";             // not shipped
inline constexpr auto AUTOSUPPLY = "AutoSupply"; // not shipped
inline constexpr auto SETARMY = "SetArmy";
inline constexpr auto FIGHTNEWEX = "FightNewEx";
inline constexpr auto ARENA = "Arena";
inline constexpr auto OTHERPLAYER = "OtherPlayerMessage";
inline constexpr auto NEWTOWERCOPY = "NewTowerCopy";
inline constexpr auto TRANSPORT = "Transport";
inline constexpr auto AUTOFIGHT = "AutoFight";
inline constexpr auto ONLINEGIFT = "OnlineGiftDialog";
inline constexpr auto LANDINGBAG = "LandingBag";

/// The address under which a module is loaded; "" for a name outside the table.
QString pathOf(const QString& name);

} // namespace velbor::ModuleDictionary
