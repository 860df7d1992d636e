/*
 * Lays out what tables of each kind share, from one list of columns: the lines' cells, the
 * headings over them, the note for an empty page and the pager. Lines and headings add up the same
 * widths and go through addCell(), which keeps them aligned. Requests pass through ask(), which
 * starts the wait, and setPageInfo() brings the pager back when a page arrives.
 */
#include "screens/group/common/group_table.h"

namespace velbor {
namespace {

constexpr double cellInset = 6;
constexpr double jumpBoxWidth = 160;

double widthOf(std::span<const GroupColumn> columns) {
    double width = 0;
    for (const auto& column : columns)
        width += column.width;
    return width;
}

Label& addCell(Node& parent, const QString& name, const QRectF& place, const TextStyle& style) {
    const QRectF room = place.adjusted(cellInset, 0, -cellInset, 0);
    return parent.add<Label>(name, {.at = room.topLeft(), .size = room.size(), .style = style, .align = Align::centre});
}

} // namespace

GroupLine::GroupLine(std::span<const GroupColumn> columns)
    : Node({.size = {widthOf(columns), pitch}, .visible = false}) {
    add<Picture>("plate", {.at = {0, 1}, .size = {width(), pitch - 2}, .source = "row"});
    double x = 0;
    for (const auto& column : columns) {
        // A column without a name gets no entry in `cells` but still takes its width, so an index
        // into `cells` counts named columns only.
        if (column.name)
            cells.push_back(&addCell(*this, column.name, {x, 0, column.width, pitch}, theme::value));
        x += column.width;
    }
}

void GroupLine::drop() {
    // Hidden before the event goes out, because the table answers it by looking for lines that are
    // still shown.
    hide();
    dispatch({.type = dropped, .bubbles = true});
}

void GroupLine::setCells(const QStringList& texts) {
    // value() gives an empty text past the end of the list, so a short list blanks the remaining
    // cells and an empty one clears the line.
    for (int index = 0; index < std::ssize(cells); ++index)
        cells[index]->setText(texts.value(index));
}

// Eight lines make it 36 + 8 * 44 + 6 = 394 high. `hasPager` must be declared before
// `_pageControl`, whose visibility is set from it.
GroupTableFrame::GroupTableFrame(const Options& options, std::span<const GroupColumn> columns)
    : Node({.at = options.at,
          .size = {widthOf(columns) + 2 * firstLine.x(), firstLine.y() + options.count * GroupLine::pitch + 6}}),
      emptyNote(addWell(*this, {{}, size()}).add<Node>("emptyNote", {.at = {0, height() / 2}, .visible = false})),
      hasPager(bool{options.onPage}),
      _pageControl(add<PageControl>("_pageControl", {.onPage = options.onPage, .visible = hasPager})),
      wait(add<AnswerWait>(
          "wait", {.at = firstLine - QPointF{firstLine.x(), 0}, .size = {width(), height() - firstLine.y()}})) {
    double x = firstLine.x();
    for (const auto& column : columns) {
        if (column.heading)
            addCell(*this, "heading", {x, 2, column.width, 34}, theme::caption).setText(groupText(column.heading));
        x += column.width;
    }
    if (options.whenEmpty) {
        emptyNote.add<Picture>(
            "picture", {.at = {width() / 2 - 40, -56}, .size = {80, 80}, .source = groupPicture("letter")});
        addCell(emptyNote, "words", {0, 28, width(), 30}, theme::caption).setText(groupText(options.whenEmpty));
    }
    // The jump box adds to the pager's width, so it has to be counted for the pager to sit in the
    // middle. The pager lies 8 below the table, outside its size.
    const double pagerWidth = Pager::plainSize.width() + (options.hasJumpBox ? jumpBoxWidth : 0);
    _pageControl.setPos((width() - pagerWidth) / 2, height() + 8);
    _pageControl.init(!options.hasJumpBox);
    _pageControl.setPageInfo(1, 1);
}

void GroupTableFrame::ask(int replyId, const std::function<void()>& request, bool afresh) {
    if (afresh)
        wait.stop();
    // The wait is in place before the request goes out, and it is given the same request.
    wait.expect(replyId, request);
    if (!hasPage)
        _pageControl.hide();
    request();
}

} // namespace velbor
