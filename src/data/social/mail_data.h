#pragma once

#include "core/lifetime.h"
#include "core/signal.h"
#include "core/value.h"

#include <optional>
#include <vector>

namespace velbor {

struct MailContent {
    QString msg{};
    Value attach{};
};

struct Mail {
    int id = 0;
    QString sender;
    QString title;
    /// As the server wrote it.
    QString sendTime;
    bool readed = false;
    bool attach = false;
    /// Nothing until the mail has been opened once.
    std::optional<MailContent> content;
    /// Ticked in the list.
    bool selected = false;

    /// Reads [id, sender, title, send time, state].
    void init(const Value& row);
};

/// The mailbox. What names a mail that is not in it does nothing.
class MailData : public PerLogin<MailData> {
public:
    static constexpr int COUNT_PER_PAGE = 9;

    /// In display order, one entry a mail id.
    std::vector<Mail> allMails;
    /// The server has announced mail that has not been asked for yet.
    bool hasNew = false;
    /// The list shows, and previous and next visit, unread mails only.
    bool onlyUnread = false;
    bool selectAll = false;
    /// Whom the mail screen writes to when it next opens; it empties this.
    QString directToUser;
    /// The server would not take the mail that was sent last.
    Signal<> sendRefused;

    /// Adds a list of mails behind those held.
    void getMails(const Value& data);
    /// Adds a list of mails in front of those held.
    void getNewMails(const Value& data);
    /// Takes the text {mid, msg} and shows it.
    void getMailContent(const Value& data);
    /// Takes the ids that the server has deleted.
    void deleteMails(const Value& mails);
    /// Tells the player whether the mail went out: 1 when it did.
    void sendback(const Value& target) const;

    /// Has the mail screen redraw its list.
    void updateShow() const;
    void changeSelected(int id, bool status);
    void selectAllMail(bool flag);

    /// Shows the mail, or asks for its text, which is then shown when it comes.
    void showMailContent(int id) const;
    /// At either end of the list these show the same mail again.
    void showPreMail(int mid) const;
    void showNextMail(int mid) const;

    QString getSenderName(int mid) const;
    /// Whether the mail passes `onlyUnread`.
    bool isListed(const Mail& mail) const { return !onlyUnread || !mail.readed; }

private:
    void insertMails(std::size_t index, const Value& rows);
};

namespace CToS {

/// Asks for the mail that has arrived since the mailbox was fetched, and clears `MailData::hasNew`.
void CToS_RequestNewMail();

} // namespace CToS
} // namespace velbor
