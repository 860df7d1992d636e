/*
 * Lets a member give goods and page through two rankings of donors. The basics fill the totals and
 * the day's first page; from then on tabs and pager both go through askForList(), and the reply
 * moves the mark and the page. `goods` limits what can be given, and `category` is the ranking on
 * show, which a turned page asks for.
 */
#include "screens/group/info/donation_dialog.h"

#include "data/role/role_data.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

constexpr Rgb ownNameColour = 0x7FFF00;

} // namespace

void OneDonateInfo::setDonateInfo(int rank, const QString& name, int /*tb*/, int item) {
    setCells({str(rank), name, str(item)});
    // Both colours are set, since a line that showed the player's own name may show another's on
    // the next page.
    cells[1]->setColour(name == RoleData::get().name ? ownNameColour : theme::white);
}

DonationDialog::DonationDialog()
    : GroupPopUp({.size = {872, 580}, .title = "DonateTitle", .cancelSound = AllGameSound::CLOSE}) {
    well.add<Picture>("picture", {.at = {14, 14}, .source = groupPicture("depot")});
    // The least amount that can be given: 1, or 0 when the player has no goods.
    well.add<Button>("_maxPre",
        {.at = {14, 334}, .skin = "arrowFirst", .onTap = [this] { _donateWP.setText(goods > 0 ? "1" : "0"); }});
    well.add<Button>(
        "_maxNext", {.at = {262, 334}, .skin = "arrowLast", .onTap = [this] { _donateWP.setText(str(goods)); }});
    well.add<Label>("rate", {.at = {14, 384},
                                .size = {292, 32},
                                .text = groupText("DonateRate"),
                                .style = theme::note,
                                .align = Align::centre});
    well.add<ButtonBigSizePublic>(
        "_donateWPBut", {.at = {80, 426}, .label = groupText("ArmyGroupDonate"), .onTap = [this] { donate(); }});
    // Marks the day's tab, so that the buttons agree with the initial `category`.
    setCategory(today);
}

Button& DonationDialog::addTab(const QString& name, double x, const char* label, Ranking ranking) {
    // The mark moves only with the reply, so that it always names the list that shows.
    const auto request = [this, ranking] {
        // Compares with the list on show, not with one already asked for.
        if (category == ranking)
            return;
        askForList(ranking, 1);
        playEffect(AllGameSound::SELECT);
    };
    return add<Button>(
        name, {.at = {x, top + 2}, .size = {150, 44}, .label = groupText(label), .skin = "tab", .onTap = request});
}

// Here "gx" is a pair, the group's donations and the player's own goods; in refreshDonation() it
// is a single number. The rows are always the day's, whichever ranking was on show before, so the
// mark goes back with them.
void DonationDialog::showDonateBasic(const Value& data) {
    _allDonation.setText(str(data["gx"][0].toInt()));
    setOwnGoods(data["gx"][1].toInt());
    _donateWP.setText({});
    setCategory(today);
    table.setPageInfo(1, data["total"].toInt());
    showDonateList(data["his"]);
}

void DonationDialog::processDonateList(const Value& data) {
    setCategory(data["lab"].toInt());
    table.setPageInfo(data["page"].toInt(), data["total"].toInt());
    showDonateList(data["his"]);
}

void DonationDialog::refreshDonation(const Value& data) {
    _allDonation.setText(str(data["gx"].toInt()));
}

void DonationDialog::showDonateList(const Value& data) {
    table.showEach(data.items(), [](OneDonateInfo& line, const Value& row) {
        line.setDonateInfo(row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt());
    });
}

void DonationDialog::setOwnGoods(int count) {
    goods = count;
    _ownWP.setText(str(goods));
}

void DonationDialog::setCategory(int ranking) {
    category = ranking;
    _todayBut.setSelected(category == today);
    _totalBut.setSelected(category == overall);
}

void DonationDialog::askForBasics() {
    // A hidden dialog starts a fresh wait, so this has to be called before open(); once the dialog
    // is shown, the call joins a wait that is already running.
    table.ask(
        CProtocol::MSG_HIT_GX_BUTTON, [] { CToS::CToS_OpenDonatePanel(ownGroup().id); }, !isShown());
}

void DonationDialog::requestPage(int page) {
    // Until another tab's reply has come, this still asks for the ranking that shows.
    askForList(category, page);
}

void DonationDialog::askForList(int ranking, int page) {
    table.ask(
        CProtocol::MSG_HIT_GX_HISTORY, [ranking, page] { CToS::CToS_GetDonateList(ownGroup().id, ranking, page); },
        false);
}

void DonationDialog::donate() {
    const int count = toInt(_donateWP.text());
    if (count <= 0)
        return showGroupNotice("ArmyGroupString40");
    // Giving everything is allowed. With 5 goods, 5 goes out, while 6 empties the field and shows
    // a notice.
    if (count > goods) {
        _donateWP.setText({});
        return showGroupNotice("ArmyGroupString42");
    }
    // `goods` is not lowered here; it keeps its value until setOwnGoods() is called, directly or
    // by new basics.
    CToS::CToS_DonateItem(ownGroup().id, count);
    playEffect(AllGameSound::OPEN);
}

} // namespace velbor
