#pragma once

#include "data/social/mail_data.h"
#include "screens/social/mail/mail_view.h"
#include "screens/social/social_parts.h"
#include "stage/controls/check_box.h"
#include "stage/row.h"
#include "widgets/pagers.h"

namespace velbor {

/// One row of the inbox. A tap opens its mail.
class OneMail final : public Node {
public:
    static constexpr double senderX = 104, titleX = 284, timeX = 616;

    OneMail();

    void flush(const Mail& mail);

private:
    int mailId = 0;
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "row"});
    CheckBox& _selected = add<CheckBox>("_selected", {.at = {10, 0}, .size = {44, 44}});
    Picture& _readed = add<Picture>("_readed", {.at = {56, 4}, .size = {36, 36}});
    Label& _from = add<Label>("_from", {.at = {senderX, 0}, .size = {168, 44}, .style = theme::body.sized(20)});
    Label& _title = add<Label>("_title", {.at = {titleX, 0}, .size = {290, 44}, .style = theme::body.sized(20)});
    Picture& _append = add<Picture>("_append", {.at = {578, 6}, .size = {32, 32}, .source = "images/mail/0199.png"});
    Label& _time = add<Label>("_time", {.at = {timeX, 0}, .size = {180, 44}});
};

/// The nine rows of one page of mails.
class MailBox final : public Node {
public:
    /// Shows the mails of that page, from 1, in the order of the list.
    void flushSelf(int page);

private:
    /// Rows of 20 with 8.5 between them in the layout, drawn 1.6 times as large.
    Row<OneMail>& _mail = add<Row<OneMail>>("_mail", {.count = MailData::COUNT_PER_PAGE, .rowPitch = (20 + 8.5) * 1.6});
};

/// The inbox: a page of mails, and the buttons that tick and delete across all pages.
class MailBoxContainer final : public MailView {
public:
    MailBoxContainer();

    void flushMailBox(int page);

private:
    static void toggleAll();
    static void deleteWhere(bool Mail::*flag);

    MailBox& mails = add<MailBox>("mails", {.at = {8, 34}});
    EmptyListNote& noMail =
        add<EmptyListNote>("noMail", {.at = {408, 240}, .picture = "images/mail/empty", .text = text("noMail")});
    Button& _selectAll = addFootButton("_selectAll", 0, "mailboxcontain1", toggleAll);
    Button& _delete = addFootButton("_delete", 142, "mailboxcontain2", [] { deleteWhere(&Mail::selected); });
    Button& _deleteReaded = addFootButton("_deleteReaded", 284, "mailboxcontain3", [] { deleteWhere(&Mail::readed); });
    NewPageControl& _pageControl = add<NewPageControl>("_pageControl", {.at = {552, footY}, .onPage = [this](int page) {
                                                                            playEffect(AllGameSound::SELECT);
                                                                            flushMailBox(page);
                                                                        }});
};

} // namespace velbor
