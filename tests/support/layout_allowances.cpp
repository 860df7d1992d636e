// What the layout check of the gallery lets pass, in three named lists: overlaps that are meant, sizes that are fixed
// where the screen is laid out, and the faults already known, which are being mended. Keep each entry's reason.
//
// A pattern is the end of a path from the stage's root, "*" standing for any run of characters:
// "MailBox/*Btn" fits "popUps/MailBox/frame/_sendBtn".

#include "tests/support/layout_check.h"

#include <QRegularExpression>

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
    {Rule::overprinted, "MapLoader/container/uiPlayer/*", "", "",
        "the map's figures walk over one another, and the world lies behind every screen"},
    {Rule::offStage, "MapLoader/container/uiPlayer/*", "", "",
        "the map scrolls: its figures are not laid out on the stage"},
    {Rule::overprinted, "", "overlay/tips/*", "", "a tip stands over what it explains, while the finger is held"},
    {Rule::overprinted, "", "popUps/cityTip/*", "", "the tip of a town stands over what it explains"},
    {Rule::overprinted, "", "popUps/notice/*", "", "a passing notice stands in front of the screen for a moment"},
    {Rule::overprinted, "", "popUps/aniContainer/*", "", "the passing animation of an accepted task"},
    {Rule::overprinted, "", "HeroShop/window/aniContainer", "", "the passing animation of a recruit, over the offers"},
    {Rule::overprinted, "", "popUps/unequipBox/*", "", "a menu pops up over what it acts on"},
    {Rule::overprinted, "Backpack/*", "Backpack/useWnd/*", "", "the menu of an item pops up over the slots"},
    {Rule::overprinted, "ChatUI/*", "ChatUI/vboxBtnList*", "", "the menu of a chat link pops up over the lines"},
    {Rule::overprinted, "ChatUI/*", "ChatUI/btnListCon/*", "", "the menu of a player pops up over the lines"},
    {Rule::overprinted, "popUps/attributeChanges/_text/*", "popUps/attributeChanges/_text/*", "",
        "the floating changes of a hero's attributes are set 35 apart in letters 36 high, as they are laid out"},
};

/// Nodes whose size is fixed where they are laid out, so that a tap target there may be smaller than a thumb. There
/// is none at present: every small target found so far has a size of ours.
const std::vector<Excuse> givenSizes{};

/// Faults already known and being mended elsewhere. Shrink this list as the mends come in.
const Excuse known[] = {
    // The scrolling notices run over the screens and the main screen's buttons.
    {Rule::overprinted, "", "popUps/noticeLanes/*"},
    {Rule::smallTarget, "popUps/noticeLanes/*"},
    // The guide's arrow lies over controls, and its dragging hand over the set-army prompt.
    {Rule::arrowCovers, "*/jiantou"},
    {Rule::overprinted, "SetArmy/stack/armyPanel/restContainer/*", "SetArmy/guide/xsPrompt/dragHandMC/*"},
    // The caravan: the tips of a parking slot overprint one another, its windows lie over the slots, and its rows of
    // friends are short of a thumb.
    {Rule::overprinted, "Transport/*", "Transport/*"},
    {Rule::smallTarget, "Transport/_friendCon/body/friendCon/friendCon*"},
    // The workshop's mines: a slot's level caption runs under the item beside it, and the name under the count.
    {Rule::overprinted, "Workshop/window/stack/composite/place/*", "Workshop/window/stack/composite/Item/*"},
    {Rule::overprinted, "Workshop/window/well/_item/*/_itemName", "Workshop/window/well/_item/*/_itemCount"},
    // The chat's lines are short of a thumb.
    {Rule::smallTarget, "ChatUI/con/*/line"},
    // The NPC picker: its cards and answers are short of a thumb.
    {Rule::smallTarget, "npcDialog/showNpcTalk/links/answer*"},
    {Rule::smallTarget, "content/dialog/npcTalk/cards/*/_npcImg"},
};

bool isCoveredBy(std::span<const Excuse> excuses, const LayoutFinding& finding, const QString& shotName) {
    return std::ranges::any_of(excuses, [&](const Excuse& excuse) { return excuse.covers(finding, shotName); });
}

} // namespace

bool hasGivenSize(const QString& path) {
    return isCoveredBy(givenSizes, {Rule::smallTarget, path}, {});
}

std::vector<LayoutFinding> unexcused(const std::vector<LayoutFinding>& findings, const QString& shotName) {
    std::vector<LayoutFinding> left;
    for (const LayoutFinding& finding : findings)
        if (!isCoveredBy(deliberate, finding, shotName) && !isCoveredBy(givenSizes, finding, shotName) &&
            !isCoveredBy(known, finding, shotName))
            left.push_back(finding);
    return left;
}

} // namespace velbor
