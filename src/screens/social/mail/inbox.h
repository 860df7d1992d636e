#pragma once

#include "data/social/mail_data.h"
#include "screens/social/mail/mail_view.h"
#include "screens/social/social_parts.h"
#include "stage/controls/check_box.h"
#include "stage/row.h"
#include "widgets/answer_wait.h"
#include "widgets/pagers.h"

namespace velbor {

/// One row of the inbox. A tap opens its mail.
class OneMail final : public Node {
public:
    /// 450 by 20 in the dialog's layout, drawn 1.6 times as large.
    static constexpr QSizeF rowSize{450 * 1.6, 20 * 1.6};
    /// Between the tops of two rows: 8.5 of the layout lies between them.
    static constexpr double pitch = (20 + 8.5) * 1.6;
    static constexpr double senderX = 88, titleX = 246, timeX = 538;

    OneMail();

    void flush(const Mail& mail);
    /// Taps reach it across the gap to its neighbours as well, so that no tap between two rows is lost.
    QRectF area() const override;

private:
    int mailId = 0;
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "row"});
    CheckBox& _selected = add<CheckBox>("_selected", {.at = {4, (rowSize.height() - 44) / 2}, .size = {44, 44}});
    Picture& _readed = add<Picture>("_readed", {.at = {52, 2}, .size = {28, 28}});
    Label& _from =
        add<Label>("_from", {.at = {senderX, 0}, .size = {150, rowSize.height()}, .style = theme::body.sized(20)});
    Label& _title =
        add<Label>("_title", {.at = {titleX, 0}, .size = {250, rowSize.height()}, .style = theme::body.sized(20)});
    Picture& _append = add<Picture>("_append", {.at = {502, 3}, .size = {26, 26}, .source = "images/mail/0199.png"});
    Label& _time = add<Label>("_time", {.at = {timeX, 0}, .size = {176, rowSize.height()}});
};

/// The nine rows of one page of mails.
class MailBox final : public Node {
public:
    /// Shows the mails of that page, from 1, in the order of the list.
    void flushSelf(int page);

private:
    Row<OneMail>& _mail = add<Row<OneMail>>("_mail", {.count = MailData::COUNT_PER_PAGE, .rowPitch = OneMail::pitch});
};

/// The inbox: a page of mails, and the buttons that tick and delete across all pages.
class MailBoxContainer final : public MailView {
public:
    MailBoxContainer();

    void flushMailBox(int page);
    /// The list of mails has been asked for: until it comes, the inbox says neither that it is empty nor how many
    /// pages it has.
    void awaitMails();

private:
    static void toggleAll();
    static void deleteWhere(bool Mail::*flag);

    MailBox& mails = add<MailBox>("mails", {.at = {(viewSize.width() - OneMail::rowSize.width()) / 2, 40}});
    EmptyListNote& noMail =
        add<EmptyListNote>("noMail", {.at = {408, 240}, .picture = "images/mail/empty", .text = text("noMail")});
    Button& _selectAll = addFootButton("_selectAll", 0, "mailboxcontain1", toggleAll);
    Button& _delete = addFootButton("_delete", 142, "mailboxcontain2", [] { deleteWhere(&Mail::selected); });
    Button& _deleteReaded = addFootButton("_deleteReaded", 284, "mailboxcontain3", [] { deleteWhere(&Mail::readed); });
    NewPageControl& _pageControl = add<NewPageControl>("_pageControl", {.at = {552, footY}, .onPage = [this](int page) {
                                                                            playEffect(AllGameSound::SELECT);
                                                                            flushMailBox(page);
                                                                        }});
    /// Below the column headings.
    AnswerWait& wait = add<AnswerWait>("wait", {.at = {0, 36}, .size = groundSize - QSizeF{0, 36}});
};

} // namespace velbor
