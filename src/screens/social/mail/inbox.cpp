/*
 * Draws the inbox a page at a time from MailData and turns taps into calls on it. A row keeps only
 * its mail's id and reports its tick to MailData. While the list is awaited, the empty note and
 * the pager stay hidden.
 */
#include "screens/social/mail/inbox.h"

#include "net/requests/social.h"

namespace velbor {

OneMail::OneMail() : Node({.size = rowSize, .visible = false}) {
    _selected.changed.add(*this, [this](bool checked) { MailData::get().changeSelected(mailId, checked); });
    onTap([] { playEffect(AllGameSound::SELECT); });
    on(Event::tap, [this](const Event& event) {
        // A tap on the check box only ticks; it must not open the mail too.
        if (!_selected.holds(event.target))
            MailData::get().showMailContent(mailId);
    });
}

QRectF OneMail::area() const {
    // Each row takes half the gap on either side: (28.5 - 20) * 1.6 = 13.6, so 6.8 above and 6.8
    // below, and neighbours meet without overlapping.
    const double gap = pitch - rowSize.height();
    return Node::area().adjusted(0, -gap / 2, 0, gap / 2);
}

void OneMail::flush(const Mail& mail) {
    // Set before the tick, so that a change signalled by the box is reported for this mail, not
    // the one shown before.
    mailId = mail.id;
    _selected.setChecked(mail.selected);
    _readed.setSource(mail.readed ? "images/mail/01901.png" : "images/mail/01904.png");
    _append.setVisible(mail.attach);
    _from.setText(oneLine(mail.sender));
    _title.setText(oneLine(mail.title));
    _time.setText(oneLine(mail.sendTime));
    for (Label* label : {&_from, &_title, &_time})
        label->setColour(mail.readed ? 0xB5B4B4 : 0xFFFFFF);
}

MailBoxContainer::MailBoxContainer() {
    _pageControl.init(true);
    for (const auto& [key, x] : {std::pair{"senderColumn", OneMail::senderX}, std::pair{"titleColumn", OneMail::titleX},
             std::pair{"timeColumn", OneMail::timeX}})
        add<Label>(key, {.at = {mails.x() + x, 7}, .text = text(key), .style = theme::caption});
}

void MailBoxContainer::flushMailBox(int page) {
    const auto& mails = MailData::get().allMails;
    _pageControl.setPageInfo(page, pageCount(static_cast<int>(mails.size()), MailData::COUNT_PER_PAGE));
    // The local list hides the member of the same name, hence this->.
    this->mails.flushSelf(page);
    noMail.setVisible(mails.empty() && !wait.isWaiting());
    _pageControl.setVisible(!wait.isWaiting());
}

void MailBoxContainer::awaitMails() {
    // The wait begins before the page is drawn, as flushMailBox() asks it what to hide.
    wait.expect(CProtocol::MSG_OPEN_MAIL_SYS, [] { CToS::CToS_RequestMails(); });
    flushMailBox(1);
}

void MailBox::flushSelf(int page) {
    _mail.showEach(
        MailData::get().allMails, [](OneMail& row, const Mail& mail) { row.flush(mail); },
        (page - 1) * MailData::COUNT_PER_PAGE);
}

void MailBoxContainer::toggleAll() {
    MailData::get().selectAllMail(!MailData::get().selectAll);
}

// The pointer to member lets one loop serve both buttons, over the mails of all pages.
void MailBoxContainer::deleteWhere(bool Mail::*flag) {
    std::vector<int> ids;
    for (const Mail& mail : MailData::get().allMails)
        if (mail.*flag)
            ids.push_back(mail.id);
    CToS::CToS_DeleteMails(ids);
}

} // namespace velbor
