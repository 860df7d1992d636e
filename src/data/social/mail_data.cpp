/*
 * Keeps the mailbox and passes it to the mail screen. Lists of mails arrive without their text,
 * which is fetched the first time a mail is shown and kept in the entry from then on. Showing a
 * mail therefore takes one of two ways: straight to the screen if the text is held, or through a
 * request whose reply, getMailContent, stores the text and shows the mail again. Previous and next
 * walk the same vector that the screen lists, and skip what isListed rejects.
 */
#include "data/social/mail_data.h"

#include "contracts/social.h"
#include "data/records.h"
#include "data/wire_name.h"
#include "net/messages.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr Bundle text{"data"};

enum MailState { read = 1, unread = 2, readWithAttachment = 5, unreadWithAttachment = 6 };

} // namespace

void Mail::init(const Value& row) {
    id = row[0].toInt();
    sender = wireName(row[1]);
    title = row[2].toString();
    sendTime = row[3].toString();
    // One number carries both flags: 5 sets `readed` and `attach`, 6 sets `attach` alone, 1 sets
    // `readed` alone, and 2 leaves both false.
    const int state = row[4].toInt();
    readed = state == MailState::read || state == MailState::readWithAttachment;
    attach = state == MailState::readWithAttachment || state == MailState::unreadWithAttachment;
}

void MailData::getMails(const Value& data) {
    insertMails(allMails.size(), data);
}

void MailData::getNewMails(const Value& data) {
    insertMails(0, data);
}

void MailData::getMailContent(const Value& data) {
    if (Mail* mail = findBy(allMails, &Mail::id, data["mid"].toInt())) {
        // Must be stored before showMailContent is called below, which would otherwise find no
        // text and ask the server for it again.
        mail->content = MailContent{.msg = data["msg"].toString()};
        mail->readed = true;
        showMailContent(mail->id);
    }
}

void MailData::deleteMails(const Value& mails) {
    // An empty list stands for a deletion that removed nothing; it gets the other message, and the
    // loop then has nothing to do.
    const std::vector<int> ids = intsOf(mails);
    AlertShow::info(text(ids.empty() ? "DataMail1" : "DataMail0"));
    for (const int id : ids)
        takeBy(allMails, &Mail::id, id);
    updateShow();
}

void MailData::sendback(const Value& target) const {
    AlertShow::info(text(target == 1 ? "DataMail2" : "DataMail3"));
    if (target != 1)
        sendRefused.dispatch();
}

void MailData::updateShow() const {
    tell(ModuleDictionary::MAIL, &IFlushData::FlushData);
}

void MailData::changeSelected(int id, bool status) {
    if (Mail* mail = findBy(allMails, &Mail::id, id))
        mail->selected = status;
}

void MailData::selectAllMail(bool flag) {
    // Kept apart from the marks on the mails, because changeSelected alters a single mail and
    // leaves this flag as it is.
    selectAll = flag;
    for (auto& mail : allMails)
        mail.selected = flag;
    updateShow();
}

void MailData::showMailContent(int id) const {
    const Mail* mail = findBy(allMails, &Mail::id, id);
    if (!mail)
        return;
    if (mail->content)
        tell(ModuleDictionary::MAIL, &IMail::showMailContent, *mail);
    else
        CToS::CToS_RequestMailContent(id);
}

void MailData::showPreMail(int mid) const {
    // Starting with the mail itself gives the first listed mail nowhere to go but itself. With 4,
    // 7 and 9 all listed, 7 leads to 4, and 4 leads to 4.
    int previous = mid;
    for (const auto& mail : allMails) {
        if (!isListed(mail))
            continue;
        if (mail.id == mid)
            return showMailContent(previous);
        previous = mail.id;
    }
}

void MailData::showNextMail(int mid) const {
    const auto current = std::ranges::find(allMails, mid, &Mail::id);
    const auto from = current == allMails.end() ? allMails.begin() : current + 1;
    const auto next = std::find_if(from, allMails.end(), [this](const Mail& mail) { return isListed(mail); });
    // Falls back to the same mail at the end: with 4, 7 and 9 all listed, 7 leads to 9, and 9
    // leads to 9.
    showMailContent(next == allMails.end() ? mid : next->id);
}

QString MailData::getSenderName(int mid) const {
    const Mail* mail = findBy(allMails, &Mail::id, mid);
    return mail ? mail->sender : QString{};
}

// The index moves on only when a mail is really inserted, so a batch keeps its own order wherever
// it goes. Rows 12 and 11 inserted at 0 before a held 9 give 12, 11, 9.
void MailData::insertMails(std::size_t index, const Value& rows) {
    // A mail announced before the mailbox was fetched comes in both replies; the entry already held stays.
    for (const auto& mail : recordsOf<Mail>(rows))
        if (!findBy(allMails, &Mail::id, mail.id))
            allMails.insert(std::next(allMails.begin(), index++), mail);
    updateShow();
}

void CToS::CToS_RequestNewMail() {
    sendMessage(CProtocol::MSG_C2S_GET_NEW_MAILS);
    MailData::get().hasNew = false;
}

} // namespace velbor
