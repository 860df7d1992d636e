#include "screens/social/mail/mail_dialog.h"

#include "net/requests/social.h"

namespace velbor {
namespace {

/// The layout's 33 against the chosen tab's 35, at the dialog's scale.
constexpr double lowTabHeight = 33 * MailDialog::scale;

/// Asks for the mail that the server has announced; false when there is none.
bool fetchNewMail() {
    if (!MailData::get().hasNew)
        return false;
    CToS::CToS_RequestNewMail();
    return true;
}

} // namespace

MailDialog::MailDialog() {
    raiseTab(tabs, 0, lowTabHeight, MailDialog::chosenTabHeight);
    for (Node* view : std::initializer_list<Node*>{&readBox, &sendBox})
        view->on(GameCompEvent::BACK_TO_MAILBOX, [this](const Event&) { showMailComp(inbox); });
    readBox.on(GameCompEvent::REPLY_MAIL,
        [this](const Event& event) { writeTo(MailData::get().getSenderName(event.param.toInt())); });
}

void MailDialog::init() {
    Dialog::open();
    mailBox.awaitMails();
    CToS::CToS_RequestMails();
    fetchNewMail();
    takeDirectWrite();
}

void MailDialog::open() {
    Dialog::open();
    fetchNewMail();
    FlushData();
    takeDirectWrite();
}

void MailDialog::close() {
    Dialog::close();
    MailData::get().selectAllMail(false);
    showMailComp(inbox);
}

void MailDialog::FlushData() {
    if (isShown() && viewstack.selectedIndex() == inbox)
        mailBox.flushMailBox(1);
}

void MailDialog::showMailContent(const Mail& mail) {
    // The text may come after the player has closed the dialog, which must open on the inbox again.
    if (!isShown())
        return;
    showMailComp(reading);
    readBox.showContent(mail);
}

void MailDialog::showMailComp(View view) {
    if (isShown())
        playEffect(AllGameSound::SELECT);
    viewstack.setSelectedIndex(view);
    if (!fetchNewMail())
        FlushData();
    raiseTab(tabs, view == inbox ? 0 : 1, lowTabHeight, chosenTabHeight);
}

void MailDialog::writeTo(const QString& name) {
    showMailComp(writing);
    sendBox.replyMail(name);
}

void MailDialog::takeDirectWrite() {
    if (const QString name = std::exchange(MailData::get().directToUser, {}); !name.isEmpty())
        writeTo(name);
}

} // namespace velbor
