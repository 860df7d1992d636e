// What the layout check of the gallery lets pass, in three named lists: overlaps that are meant, sizes that are fixed
// where the screen is laid out, and the faults already known, which are being mended. Keep each entry's reason.
//
// A pattern is the end of a path from the stage's root, "*" standing for any run of characters:
// "MailBox/*Btn" fits "popUps/MailBox/frame/_sendBtn".

#include "tests/support/layout_check.h"

#include <QRegularExpression>

#include <array>

namespace velbor {
namespace {

using Rule = LayoutFinding::Rule;

/// Whether the whole of a text fits a pattern in which "*" stands for any run of characters, slashes included.
bool matches(const QString& text, const QString& pattern) {
    const QRegularExpression wanted{
        QRegularExpression::anchoredPattern(QRegularExpression::escape(pattern).replace("\\*", ".*"))};
    return wanted.match(text).hasMatch();
}

bool fits(const QString& path, const QString& pattern) {
    return pattern.isEmpty() || matches("/" + path, "*/" + pattern);
}

/// A node's path, and for an overlap the path of the node over it.
struct Excuse {
    Rule rule;
    const char* node;
    const char* other = "";
    /// "" stands for every picture of the gallery; otherwise "feature/name" or "feature/*".
    const char* shot = "";
    const char* reason = "";

    bool covers(const LayoutFinding& finding, const QString& shotName) const {
        return finding.rule == rule && fits(finding.node, node) && fits(finding.other, other) &&
               (!*shot || matches(shotName, shot));
    }
};

/// Overlaps that are meant to be so.
const Excuse deliberate[] = {
    {Rule::overprinted, "MapLoader/container/uiPlayer/*", "MapLoader/container/uiPlayer/*", "",
        "the map's figures walk over one another"},
    {Rule::overprinted, "MapLoader/container/uiPlayer/*", "MapLoader/*/intoMap", "",
        "the name of the map passes over it for two seconds as the player arrives"},
    {Rule::arrowCovers, "*/jiantou*", "MapLoader/container/uiPlayer/*", "",
        "the map's figures walk where they will, under the guide's arrow too"},
    {Rule::overprinted, "MapLoader/container/uiPlayer/*", "*/jiantou*", "",
        "the names of the map's figures walk where they will, under the guide's arrow too"},
    {Rule::offStage, "MapLoader/container/uiPlayer/*", "", "",
        "the map scrolls: its figures are not laid out on the stage"},
    {Rule::overprinted, "", "overlay/tips/*", "", "a tip stands over what it explains, while the finger is held"},
    {Rule::overprinted, "", "popUps/cityTip/*", "", "the tip of a town stands over what it explains"},
    {Rule::overprinted, "", "popUps/notice/*", "", "a passing notice stands in front of the screen for a moment"},
    {Rule::overprinted, "", "popUps/aniContainer/*", "",
        "the passing animations of an accepted task, of gained items and of a new level"},
    {Rule::overprinted, "", "popUps/nonModal/_onlineList/*", "",
        "the online list stands over every screen, a mail or the heroes opened from one of its rows too, until its "
        "close "
        "button hides it: the main screen puts its pop-ups that ask for nothing there"},
    {Rule::overprinted, "", "popUps/nonModal/noticeLanes/*", "",
        "the notice lanes cross every screen at x 220 from y 72 down to 152, taking no taps and letting what lies "
        "beneath show through, for as long as a notice passes: the main screen puts them there"},
    {Rule::overprinted, "MainUI/rolePanel/*", "MainUI/otherPlayer/*", "",
        "the card of a tapped player stands at (297, 1) over the right end of the role panel, until the player walks "
        "on"},
    {Rule::overprinted, "", "HeroShop/window/aniContainer", "", "the glitter of a rare recruit plays over the offers"},
    {Rule::overprinted, "FightNewEx/centerField/*", "FightNewEx/startAni/*", "",
        "the banner that opens a fight passes over the field before the first round"},
    {Rule::overprinted, "", "popUps/unequipBox/*", "", "a menu pops up over what it acts on"},
    {Rule::overprinted, "", "popUps/dropDownList*", "", "an open drop-down list lies over what is below it"},
    {Rule::overprinted, "Backpack/*", "Backpack/useWnd/*", "", "the menu of an item pops up over the slots"},
    {Rule::overprinted, "ChatUI/*", "ChatUI/vboxBtnList*", "", "the menu of a chat link pops up over the lines"},
    {Rule::overprinted, "ChatUI/*", "ChatUI/btnListCon/*", "", "the menu of a player pops up over the lines"},
    {Rule::overprinted, "popUps/attributeChanges/_text/*", "popUps/attributeChanges/_text/*", "",
        "the floating changes of a hero's attributes are set 35 apart in letters 36 high, as they are laid out"},
    {Rule::overprinted, "Transport/tsUI/ps/*", "Transport/tsUI/settlements/*", "",
        "a settlement's ingots play over the settled slot's row at x 515, and its income floats rise from (430, 310) "
        "over the rows, for the moment they last and without taking taps: the slot list puts them there"},
    {Rule::overprinted, "SetArmy/*/_heroAni*/namePlate/name", "SetArmy/guide/xsPrompt/*", "",
        "the guide's hand shows a drag over the cells and the names on them"},
    {Rule::overprinted, "Workshop/window/stack/composite/place/*/opensAt", "Workshop/window/stack/composite/Item/*", "",
        "a tier of refining that is shown covers the level at which its place opens, as the page lays them out"},
};

/// Nodes whose size is fixed where they are laid out, so that a tap target there may be smaller than a thumb.
const Excuse givenSizes[] = {
    {Rule::smallTarget, "content/dialog/npcTalk/cards/*/_npcImg", "", "",
        "the head on a card of the NPC picker is a picture box of 39 by 39"},
    {Rule::smallTarget, "npcDialog/showNpcTalk/links/answer*", "", "",
        "an answer in the talk with an NPC takes the size of its wrapped text"},
    {Rule::smallTarget, "npcDialog/showNpcTalk/links/function*", "", "",
        "an NPC's function button takes the size of its words, as an answer does"},
    {Rule::smallTarget, "*/noticeLanes/*", "", "", "a notice lane is 26 high, and its links lie within it"},
    {Rule::smallTarget, "ChatUI/_inputContainer/inputUI", "", "", "the chat's input line is 40 high"},
    {Rule::smallTarget, "ChatUI/btnListCon/chatBtn*", "", "",
        "the player menu's entries are pictures of 60 by 20 stacked from its top, drawn at twice"},
    {Rule::smallTarget, "Transport/_friendCon/body/friendCon/friendCon*", "", "",
        "a row of the caravan's friends is 187 by 43, and the rows stand 43 apart"},
    {Rule::smallTarget, "ChatUI/con/*/line", "", "", "a chat line is as high as its text of size 30"},
};

/// Faults already known and being mended elsewhere, named as in the lists above. None is known now; shrink the list as
/// the mends come in.
const std::array<Excuse, 0> known{};

const Excuse* excuseIn(std::span<const Excuse> excuses, const LayoutFinding& finding, const QString& shotName) {
    const auto found =
        std::ranges::find_if(excuses, [&](const Excuse& excuse) { return excuse.covers(finding, shotName); });
    return found != excuses.end() ? &*found : nullptr;
}

} // namespace

bool hasGivenSize(const QString& path) {
    return excuseIn(givenSizes, {Rule::smallTarget, path}, {});
}

QString excuseFor(const LayoutFinding& finding, const QString& shotName) {
    const std::pair<const char*, std::span<const Excuse>> lists[] = {
        {"deliberate", deliberate}, {"given size", givenSizes}, {"known", known}};
    for (const auto& [list, excuses] : lists)
        if (const Excuse* excuse = excuseIn(excuses, finding, shotName))
            return QString{list} + ": " + excuse->reason;
    return {};
}

std::vector<LayoutFinding> unexcused(const std::vector<LayoutFinding>& findings, const QString& shotName) {
    std::vector<LayoutFinding> left;
    for (const LayoutFinding& finding : findings)
        if (excuseFor(finding, shotName).isEmpty())
            left.push_back(finding);
    return left;
}

} // namespace velbor
