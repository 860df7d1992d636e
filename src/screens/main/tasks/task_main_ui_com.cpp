/*
 * Shows the task tracker's two pages, tasks in hand and tasks on offer, each in a scrolling text
 * area that displays a note while it is empty. Main and side tasks are refreshed separately, so
 * their texts are kept apart and joined whenever a page is written. The role's level decides which
 * of the two offer lists is displayed, and the map's NPCs are told of the same decision.
 */
#include "screens/main/tasks/task_main_ui_com.h"

#include "contracts/map.h"
#include "data/role/role_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/tasks/task_links.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr QSizeF pageSize{344, 292};
constexpr double textWidth = 326;
/// Task texts name their own sizes, around 12, so they are enlarged as a whole.
constexpr double textScale = 1.7;
constexpr Rgb selectedTabColour = 0xFFE074;
constexpr Rgb otherTabColour = 0x7F7F7F;

} // namespace

// The label is laid out at 326 / 1.7, about 192 wide, so that it wraps there and fills 326 once
// enlarged. It scrolls with the content, while the note belongs to the area itself and stays in
// place.
MyTextArea::MyTextArea(const QString& whileEmpty)
    : ScrollArea({.size = pageSize, .thumbHeight = 43}),
      lines(content.add<Label>("lines",
          {.size = {textWidth / textScale, 0}, .style = theme::value.sized(12), .wrap = true, .scale = textScale})),
      emptyNote(add<Label>(
          "emptyNote", {.size = pageSize, .text = whileEmpty, .style = theme::caption, .align = Align::centre})) {
    lines.onLink(handleTextLink);
}

void MyTextArea::setMarkup(const Markup& markup) {
    lines.setMarkup(markup);
    emptyNote.setVisible(markup.isEmpty());
}

TaskMainUICom::TaskMainUICom() : currentLevel(RoleData::get().currentLevel) {
    // The shade is added after the controls that are members, so it has to be sent behind them.
    add<Picture>("shade", {.at = {-4, 46}, .size = pageSize + QSizeF{12, 20}, .source = "shade"}).sendToBack();
    highlight.setSize(pageSize + QSizeF{4, 6});
    viewstack.onRollOver([this] { highlight.show(); }, [this] { highlight.hide(); });
    refreshTaskShow();
}

// The order matters: the first call empties the side offers, and the second fills them again and
// then chooses the page.
void TaskMainUICom::refreshTaskShow() {
    refreshTaskText();
    refreshSubTask();
}

void TaskMainUICom::refreshTaskText() {
    mainOffers = {};
    sideOffers = {};
    _textArea1.setMarkup({});
    // Each offer weighs the level, so the last decides; one whose first step has no description is listed but sets
    // no page, and waits for a later one to show it.
    for (const TaskStatus& task : TaskData::get().Availables) {
        // This sets `booleanShow`, which `showOffers` reads to pick a list, so it has to run
        // first.
        weighLevelAgainst(task.BigTaskId);
        if (listMainOffer(mainOffers, task))
            showOffers();
    }
    mainInHand = mainTasksInHand();
    showInHand();
}

void TaskMainUICom::refreshSubTask() {
    sideInHand = sideTasksInHand();
    showInHand();
    sideOffers = {};
    for (const ExtenTaskInfo* offer : openSideOffers()) {
        listSideOffer(sideOffers, *offer);
        showOffers();
    }
    // The tasks in hand have the first claim on the view. The offers come up when that page has no
    // text.
    changeTaskField(_textArea0.isEmpty() ? onOffer : inHand);
}

void TaskMainUICom::LvrefreshTaskText() {
    weighLevelAgainst(TaskData::get().currBigTaskId);
    showOffers();
}

void TaskMainUICom::weighLevelAgainst(int bigTaskId) {
    // At level 5, task 8 is out of reach and the map is told to limit it. At level 8 the
    // comparison is false and the task opens.
    booleanShow = currentLevel < bigTaskId;
    if (booleanShow)
        tell(ModuleDictionary::MAPLOADER, &IMapNpcs::limit, bigTaskId);
    else
        tell(ModuleDictionary::MAPLOADER, &IMapNpcs::openTask);
}

void TaskMainUICom::showOffers() {
    // One pointer to member serves both sources, so main and side offers can't come from different
    // lists.
    const auto list = booleanShow ? &TaskOffers::contString : &TaskOffers::contString1;
    _textArea1.setMarkup(mainOffers.*list + sideOffers.*list);
}

void TaskMainUICom::showInHand() {
    _textArea0.setMarkup(mainInHand + sideInHand);
}

void TaskMainUICom::changeTaskField(int index) {
    // An index other than `inHand` selects the offers, so the loop and the view get a valid page.
    const int shown = index == inHand ? inHand : onOffer;
    viewstack.setSelectedIndex(shown);
    _taskBtn.setSelectedIndex(shown);
    for (const int page : {inHand, onOffer})
        _taskBtn.tab(page).label().setColour(page == shown ? selectedTabColour : otherTabColour);

    // Up to and including the target level, the prompt follows the page now shown: hidden if that
    // page is empty, shown if it has text.
    if (XinShouYinDaoData::get().roleLevel <= XinShouYinDaoData::showTargetLevel)
        dispatch({.type = (shown == inHand ? _textArea0 : _textArea1).isEmpty() ? HIDE_PROMPT : SHOW_PROMPT});
}

} // namespace velbor
