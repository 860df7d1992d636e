/*
 * Pages through the activity log of the player or of the friends. Tabs, arrows and the go button
 * all end in requestPage(), which stores the page in SetUserNote and asks the server. The reply
 * reaches getNoteData(), which overwrites the stored page numbers, redraws the rows and shows the
 * window.
 */
#include "screens/caravan/log/li_shi_dong_tai_main.h"

#include "data/records.h"
#include "net/requests/caravan.h"

namespace velbor {

LiShiDongTaiMain::LiShiDongTaiMain()
    : Window({.size = {720, 560},
          .title = caravanText("logTitle"),
          .onClose = [this] { close(); },
          .centred = true,
          .modal = true}) {
    tabs.tab(0).setName("_myBtn");
    tabs.tab(1).setName("_friendBtn");

    // Unlike the shared pagers these ask even for the page that shows, and leave the label to the reply.
    const auto addMove = [this](const QString& name, double x, const QString& skin, qint64 step) {
        const auto move = [this, step] { requestPage(SetUserNote::get().currentPage + step); };
        add<Button>(name, {.at = {x, 492}, .skin = skin, .onTap = move});
    };
    // Overshoots either end on purpose, as requestPage() clamps the result. The sum is made in
    // qint64, because currentPage plus this would overflow an int.
    constexpr qint64 allTheWay = std::numeric_limits<int>::max();
    addMove("_maxPre", 144, "arrowFirst", -allTheWay);
    addMove("_prePage", 192, "arrowLeft", -1);
    addMove("_nextPage", 320, "arrowRight", 1);
    addMove("_maxNext", 368, "arrowLast", allTheWay);
    add<Button>("_goBtn",
        {.at = {498, 492}, .size = {80, 44}, .label = caravanText("lishidongtai1"), .onTap = [this] { onGo(); }});
    close();
}

void LiShiDongTaiMain::getNoteData(const Value& target) {
    auto& note = SetUserNote::get();
    // Pages count from 0 on the wire and from 1 here, so page 0 of 5 reads "1/5". An empty log
    // still reads "1/1".
    note.totalPage = std::max(target["page_sumt"].toInt(), 1);
    note.currentPage = std::max(clampedSum(target["page"].toInt(), 1), 1);
    getUserNote(setNoteData(target));
}

void LiShiDongTaiMain::getUserNote(const std::vector<LogLine>& lines) {
    showPage.setText(str(SetUserNote::get().currentPage) + "/" + str(SetUserNote::get().totalPage));
    clearData();
    _msgCon.showEach(lines, std::mem_fn(&dongtaiMsgText::addDataToList));
    emptyNote.setVisible(lines.empty());
    show();
}

void LiShiDongTaiMain::clearData() {
    for (dongtaiMsgText& row : _msgCon.all())
        row.clearData();
    emptyNote.hide();
}

void LiShiDongTaiMain::reset(SetUserNote::Category category) {
    auto& note = SetUserNote::get();
    note.currentPage = note.totalPage = 1;
    // Stored before the tab is selected below, so that if the selection reports back to onTab(),
    // it finds no change and asks for nothing.
    note.saveUserType = category;
    clearData();

    const int selected = category == SetUserNote::ownEntries ? 0 : 1;
    tabs.setSelectedIndex(selected);
    tabs.tab(selected).label().setColour(0xFFE074);
    tabs.tab(1 - selected).label().setColour(0x7F7F7F);
}

void LiShiDongTaiMain::onTab(int index) {
    const auto category = index == 0 ? SetUserNote::ownEntries : SetUserNote::friendsEntries;
    if (category == SetUserNote::get().saveUserType)
        return;
    reset(category);
    showPage.setText("1/1");
    requestPage(1);
}

void LiShiDongTaiMain::requestPage(qint64 page) {
    auto& note = SetUserNote::get();
    // The page moves on before the reply comes, so quick taps add up: from page 2 of 9, two taps
    // on next ask for 3 and then 4. The clamp needs totalPage to be at least 1, which reset() and
    // getNoteData() keep.
    note.currentPage = static_cast<int>(std::clamp<qint64>(page, 1, note.totalPage));
    Ps_CToS::c2s_chickNote(note.currentPage - 1, note.saveUserType);
}

void LiShiDongTaiMain::onGo() {
    requestPage(toInt(_input.text()));
    // Shows the page really asked for: typing 50 in a log of 7 pages turns into 7.
    _input.setText(str(SetUserNote::get().currentPage));
}

void LiShiDongTaiMain::close() {
    hide();
    reset(SetUserNote::ownEntries);
}

} // namespace velbor
