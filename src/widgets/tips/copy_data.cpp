/*
 * Builds tip texts on demand from the numbered entries of one text bundle, joined with live
 * figures of the role, the group, the tower and the arena tables. Simple notes go through `note`,
 * which adds the caller's index to a first entry number; the longer builders check their index or
 * floor themselves before they read a table. The entry numbers written here must therefore stay in
 * step with the bundle.
 */
#include "widgets/tips/copy_data.h"

#include "core/text.h"
#include "data/challenges/arena_reward.h"
#include "data/challenges/hero_copy_data.h"
#include "data/group/army_group_data.h"
#include "data/role/role_data.h"
#include "shell/bundle.h"
#include "widgets/tips/tips_utils.h"

namespace velbor::CopyData {
namespace {

using TipsUtils::lightBlue;

constexpr Bundle text{"utils"};
constexpr int meritWord = 37;
constexpr int copperWord = 1;
constexpr int copperPerMerit = 3;

// The bundle key is the prefix with the plain number after it: 37 reads "UtilsTips37".
QString word(int number) {
    return text("UtilsTips" + str(number));
}

bool isBelow(int n, std::size_t count) {
    return n >= 0 && static_cast<std::size_t>(n) < count;
}

/// Entry `n` of `count` texts that are numbered on from `first`.
Markup note(int n, int count, int first) {
    // The check comes first, so a wrong index never reads a neighbouring group's entry.
    // `getPanelTips(2)` asks for entry 29 + 2 = 31, while `getPanelTips(5)` gives the empty text.
    return isBelow(n, count) ? lightBlue(word(first + n)) : Markup{};
}

/// The figure that follows entry `key` of `getZhangong`, where there is one.
std::optional<QString> figureOf(int key) {
    // Key 5 has no case on purpose of the fallback in `getZhangong`: without a figure, the entry
    // is shown as a bare note.
    const RoleData& role = RoleData::get();
    switch (key) {
    case 0:
        return str(role.currentZhanGong.value());
    case 1:
        return str(role.currTB.value());
    case 2:
        return str(role.currLJ.value());
    case 3:
        return str(role.currYY.value());
    case 4:
        return RoleData::getPlayJunXian(role.currentJunXian);
    case 6:
        return str(ArmyGroupData::get().basicInfo.build);
    default:
        return std::nullopt;
    }
}

} // namespace

Markup getZhangong(int key) {
    const auto figure = figureOf(key);
    // Key 1 gives entry 1, a colon and the current copper. Key 7 has no figure and gives entry 7
    // alone; 13 and above give nothing.
    return figure ? lightBlue(word(key) + "：" + *figure) : note(key, 13, 0);
}

Markup otherInfo(int n) {
    return note(n, 1, 13);
}

Markup getKeyTips(int n) {
    // The position in this table is the icon's number, so the order matters: icon 1 takes entry 20
    // and the letter P.
    constexpr std::pair<int, const char*> screens[] = {{14, "C"}, {20, "P"}, {18, "E"}, {15, "B"}, {17, "X"}, {19, "T"},
        {16, "F"}, {21, "G"}, {22, "Z"}, {23, "H"}, {24, "R"}};
    if (!isBelow(n, std::size(screens)))
        return {};
    const auto [name, letter] = screens[n];
    return lightBlue(word(name) + " " + word(25) + ":" + letter);
}

Markup friendInfo(int n) {
    return note(n, 3, 26);
}

Markup getPanelTips(int n) {
    return note(n, 5, 29);
}

Markup getMaterial(int n) {
    constexpr const char* welfareBoxes[] = {
        "随机获得10礼卷卡或者行动力卡(小)，必定获得工程队与现金劵(小)。",
        "随机获得20礼卷卡或者行动力卡(中)，必定获得行军令与现金劵(中)。",
        "随机获得50礼卷卡或者行动力卡(大)，必定获得初级战术宝典与现金劵(大)。",
        "随机获得100礼卷卡或者行动力卡(巨)，必定获得参谋眼镜、现金劵(大)与刷新卡。",
    };
    // These are entry numbers, not texts, and they follow on from the four boxes: `n` = 4 reads
    // the first chest, entry 34, and `n` = 8 the last, entry 36.
    constexpr int chests[] = {34, 35, 36, 36, 36};
    if (isBelow(n, std::size(welfareBoxes)))
        return lightBlue(welfareBoxes[n]);
    if (isBelow(n, std::size(welfareBoxes) + std::size(chests)))
        return lightBlue(word(chests[n - std::ssize(welfareBoxes)]));
    return {};
}

Markup getMessage(int n) {
    const auto floor = [](int number) { return lightBlue(Markup{str(number)}.sized(14)); };
    const HeroCopyData& tower = HeroCopyData::get();
    if (n == 1)
        return "藏宝塔当前层数:  " + floor(tower.currTowerLevel);
    return n == 2 ? "藏宝塔最高层数:  " + floor(tower.maxTowerLevel) : Markup{};
}

Markup getReward(int floor) {
    if (floor < 5 || floor > 100 || floor % 5 != 0)
        return {};
    const QStringList tiers = text.list("TowerTiers");
    // Two reward floors share a tier: 5 and 10 give 1, 15 and 20 give 2, less one for the index.
    // The minimum keeps high floors on the last tier when the list is short. With an empty list
    // the index is -1, for which `value` returns an empty string.
    const QString tier = tiers.value(std::min<qsizetype>((floor + 9) / 10, tiers.size()) - 1);
    // Floors 10, 20 and so on name weapons; 5, 15 and so on name armour.
    const bool givesWeapons = floor % 10 == 0;
    QStringList pieces = text.list(givesWeapons ? "TowerWeapons" : "TowerArmour");
    for (QString& piece : pieces)
        piece.prepend(tier);
    const QString materials = givesWeapons ? "武器强化材料以及" : "防具强化材料以及";
    return str(floor) + "层可能获得：\n" + lightBlue(materials + pieces.join("、") + "中的一种");
}

Markup getArenaPerBoxTips(int rank) {
    const auto merit = arenaMeritOf(rank);
    return "     " + word(meritWord) + "+" + str(merit) + "\n      " + word(copperWord) + "+" +
           str(merit * copperPerMerit);
}

Markup getArenaBoxTips(int n) {
    if (!isBelow(n, 4))
        return {};
    const auto least = arenaMeritOf(arenaBands[n].lastRank);
    // A band starts one rank after the previous band's last, and the first band at rank 1. If band
    // 0 ended at rank 10, box 1 would take its upper figure from rank 11.
    const auto most = arenaMeritOf(n == 0 ? 1 : arenaBands[n - 1].lastRank + 1);
    const auto range = [&](int name, int factor) {
        return "\n " + word(name) + " +" + str(least * factor) + "~" + str(most * factor);
    };
    return word(63 + n) + "：" + range(meritWord, 1) + range(copperWord, copperPerMerit);
}

Markup getHeroCopyTips(int n) {
    constexpr int levelsNeeded[] = {20, 30, 40, 45, 50, 55, 60, 65};
    constexpr int rewardLevels[] = {20, 20, 40, 40, 50, 50, 60, 60};
    if (!isBelow(n, std::size(levelsNeeded)))
        return {};
    // Eight heroes take consecutive entries: names from 38, stories from 47. Hero 3 reads 41 and
    // 50, needs level 45, and has reward level 40 with the ending of odd numbers, entry 62.
    const Markup title = "       " + Markup{word(38 + n)}.sized(13) + "\n";
    const Markup story = word(46) + ":\n  " + word(47 + n) + "\n";
    const Markup condition = "  " + word(55) + lightBlue(str(levelsNeeded[n]) + word(56)) + "，" + word(57) + "\n";
    const Markup reward =
        word(58) + ":\n  " + word(59) + "，" + word(60) + str(rewardLevels[n]) + word(n % 2 == 0 ? 61 : 62);
    return title + story + condition + reward;
}

} // namespace velbor::CopyData
