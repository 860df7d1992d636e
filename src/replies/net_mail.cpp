/*
 * Takes in the mail replies. Nearly all of them end in `MailData`, which holds the mailbox for the
 * present login; the main screen is told only that new mail came.
 */
#include "replies/receivers.h"

#include "contracts/main_screen.h"
#include "data/social/mail_data.h"

namespace velbor {

using namespace CProtocol;

namespace {

void getNewMailAlert(const Value&) {
    tell(ModuleDictionary::MAINUI, &IMainButtons::newmail);
    MailData::get().hasNew = true;
}

// Unlike the rows that use `toData`, this one unwraps the reply: `MailData` gets the list under
// "mails", not the object around it.
void deleteMails(const Value& content) {
    MailData::get().deleteMails(content["mails"]);
}

void sendmailBack(const Value& content) {
    MailData::get().sendback(content);
}

} // namespace

void addNetMail(const ReplyTable& table) {
    table.always(MSG_OPEN_MAIL_SYS, "getMailBoxData", toData(&MailData::getMails));
    table.always(MSG_RECV_A_MAIL, "getNewMailAlert", getNewMailAlert);
    table.withContent(MSG_C2S_GET_NEW_MAILS, "getNewMails", toData(&MailData::getNewMails));
    table.withContent(MSG_OPEN_A_MAIL, "getMailContent", toData(&MailData::getMailContent));
    table.withContent(MSG_DELETE_MAILS, "deleteMails", deleteMails);
    table.withContent(MSG_MAIL_TO_USR, "sendmailBack", sendmailBack);
}

} // namespace velbor
