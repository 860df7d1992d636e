#pragma once

#include "contracts/caravan_replies.h"
#include "data/caravan/transport_data.h"
#include "screens/caravan/caravan_parts.h"
#include "screens/caravan/log/log_lines.h"
#include "stage/controls/tabs.h"
#include "stage/controls/text_input.h"
#include "stage/row.h"
#include "widgets/window.h"

namespace velbor {

/// One row of the activity log.
class dongtaiMsgText final : public Node {
public:
    void addDataToList(const LogLine& line) {
        msg.setText(line.text);
        timeLong.setText(line.time);
        show();
    }
    void clearData() {
        msg.setText({});
        timeLong.setText({});
        hide();
    }

private:
    Picture& plate = add<Picture>("plate", {.size = {672, 58}, .source = "row"});
    Label& msg = add<Label>("msg", {.at = {14, 4}, .size = {644, 30}});
    Label& timeLong =
        add<Label>("timeLong", {.at = {400, 33}, .size = {258, 22}, .style = theme::note, .align = Align::right});
};

/// The log of past activity (lishi dongtai), the player's own and the friends'. Any log reply opens it.
class LiShiDongTaiMain final : public Window, public IActivityLog {
public:
    LiShiDongTaiMain();

    void getNoteData(const Value& target) override;
    /// Shows a page of lines and the page label, and opens the window.
    void getUserNote(const std::vector<LogLine>& lines);
    /// Empties and hides the six rows.
    void clearData();

private:
    void reset(SetUserNote::Category category);
    void onTab(int index);
    void requestPage(qint64 page);
    void onGo();
    void close();

    TabBar& tabs = add<TabBar>("tabs", {.at = {margin, top},
                                           .labels = {caravanText("lishidongtai2"), caravanText("lishidongtai3")},
                                           .onSelect = [this](int index) { onTab(index); }});
    Row<dongtaiMsgText>& _msgCon =
        add<Row<dongtaiMsgText>>("_msgCon", {.at = {margin, 112}, .count = 6, .rowPitch = 62});
    Label& emptyNote = add<Label>(
        "emptyNote", {.at = {margin, 270}, .size = {672, 40}, .text = caravanText("logEmpty"), .align = Align::centre});
    Label& showPage = add<Label>(
        "showPage", {.at = {238, 492}, .size = {80, 44}, .text = "1/1", .style = theme::value, .align = Align::centre});
    TextInput& _input = add<TextInput>("_input",
        {.at = {430, 492}, .size = {64, 44}, .text = "1", .align = Align::centre, .maxChars = 3, .allowed = "0-9"});
};

} // namespace velbor
