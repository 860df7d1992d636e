/*
 * Fills the rows of the member list and of the list of join requests, and sends what their buttons
 * ask for. Both lists request one page at a time and show it when the answer is handed to them.
 * Each row arrives as an array that is read by position, so the indexes here must match the order
 * in which the server sends the values.
 */
#include "screens/group/members/member_lists.h"

#include "net/requests/group.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

constexpr int leaderPost = 1;
constexpr int onlineStatus = 1;
constexpr Rgb offlineColour = 0x7F7F7F;

} // namespace

void OneMemInfo::setShow(int uid, const QString& name, int lvl, int pos, int donate, int status) {
    memId = uid;
    // Kept for the toast in `confirmKick`, which runs later and is given no name.
    memberName = name;
    const bool isOnline = status == onlineStatus;
    // The five texts follow the first five columns. The sixth column has only a width and leaves
    // room for the kick link.
    setCells({name, str(lvl), groupText(pos == leaderPost ? "ArmyGroupString65" : "ArmyGroupString66"), str(donate),
        groupText(isOnline ? "ArmyGroupString67" : "ArmyGroupString68")});
    // Sets the colour in both cases, because a row that is filled again may have shown an offline
    // member before.
    for (Label* cell : cells)
        cell->setColour(isOnline ? theme::white : offlineColour);
    _kickOut.setVisible(isGroupLeader());
}

// The row goes, and the toast says so, only when the server confirms the kick: a refusal leaves the member listed.
void OneMemInfo::kickOut() {
    CToS::CToS_KickOutMem(memId, ownGroup().id);
}

void OneMemInfo::confirmKick() {
    drop();
    AlertShow::info(groupText("ArmyGroupString69") + memberName + groupText("ArmyGroupString64"));
}

void MemberList::requestPage(int page) {
    // The page is captured by value, so the request stays valid even if it is sent after this
    // method has returned.
    table.ask(
        CProtocol::GET_CORPS_USER, [page] { CToS::CToS_GetMemberList(ownGroup().id, page); }, !isShown());
}

void MemberList::showMemberList(const Value& data) {
    table.showPage(data, "inf", [](OneMemInfo& line, const Value& row) {
        line.setShow(row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt(), row[4].toInt(), row[5].toInt());
    });
}

void MemberList::kickMember(int uid) {
    // Hidden rows are skipped because they keep the id of the member they last showed. If no
    // visible row has the id, nothing changes and no toast appears.
    for (OneMemInfo& line : table.lines.all())
        if (line.isShown() && line.memId == uid)
            return line.confirmKick();
}

OneApplyInfo::OneApplyInfo() : GroupLine(columns) {
    constexpr QSizeF buttonSize{96, 40};
    add<PublicButton>(
        "_refuseBut", {.at = {432, 2}, .size = buttonSize, .label = groupText("ArmyGroupRef"), .onTap = [this] {
                           answer(CToS::CToS_RefuseApply);
                       }});
    add<ButtonBigSizePublic>(
        "_acceptBut", {.at = {536, 2}, .size = buttonSize, .label = groupText("ArmyGroupAcc"), .onTap = [this] {
                           answer(CToS::CToS_AcceptApply);
                       }});
}

void OneApplyInfo::setShowInfo(int index, int uid, const QString& name, int lvl) {
    applicantId = uid;
    setCells({str(index), name, str(lvl)});
}

// Takes the request as a function pointer, so refusing and accepting share the same steps and
// differ only in what is sent.
void OneApplyInfo::answer(void (*send)(int, int)) {
    send(applicantId, ownGroup().id);
    drop();
    playEffect(AllGameSound::SURE);
}

void AcceptList::requestPage(int page) {
    table.ask(
        CProtocol::USER_OPEN_CORPS_REQUEST, [page] { CToS::CToS_GetApplyList(ownGroup().id, page); }, !isShown());
}

void AcceptList::showApplyList(const Value& data) {
    // Starts afresh with each call, so the first row of every page is numbered 1.
    int position = 0;
    table.showPage(data, "inf", [&](OneApplyInfo& line, const Value& row) {
        line.setShowInfo(++position, row[0].toInt(), row[1].toString(), row[2].toInt());
    });
}

} // namespace velbor
