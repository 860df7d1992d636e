#pragma once

#include "screens/group/common/group_layout.h"
#include "stage/row.h"
#include "widgets/answer_wait.h"
#include "widgets/pagers.h"

#include <span>

namespace velbor {

struct GroupColumn {
    /// The name of its labels; a column without one is left to the line's own controls.
    const char* name = nullptr;
    /// A text key.
    const char* heading = nullptr;
    double width = 0;
};

/// One line of a table, with a label in each named column. The kinds of line list their `columns`.
class GroupLine : public Node {
public:
    static constexpr double pitch = 44;
    /// Bubbles up from a line that has been taken off its page.
    static constexpr auto dropped = "lineDropped";

    void drop();

protected:
    explicit GroupLine(std::span<const GroupColumn> columns);

    /// Fills the labels from left to right.
    void setCells(const QStringList& texts);

    std::vector<Label*> cells;
};

/// All of a table that does not depend on its kind of line: the well, the headings and the pager below.
class GroupTableFrame : public Node {
public:
    struct Options {
        QPointF at{Window::margin, Window::top};
        const char* lineName = nullptr;
        int count = 0;
        /// The key of what an empty page says.
        const char* whenEmpty = nullptr;
        /// Without one there is no pager.
        std::function<void(int page)> onPage{};
        bool hasJumpBox = false;
    };

    void setPageInfo(int page, int total) {
        hasPage = true;
        _pageControl.setPageInfo(page, total);
        _pageControl.setVisible(hasPager);
    }
    /// Sends `request`, whose answer, a record of `replyId`, fills the table, and says, once the answer is late, that
    /// the table waits for it. Until a first page has come the table shows no page count; after, the page shown stays
    /// until the next. A table opened again waits `afresh`; a page turned while an answer is awaited waits on from the
    /// first.
    void ask(int replyId, const std::function<void()>& request, bool afresh);
    /// The table's screen has closed: an answer that is awaited is asked for no more, and the next opening waits
    /// afresh.
    void stopWaiting() { wait.stop(); }

protected:
    static constexpr QPointF firstLine{6, 36};

    GroupTableFrame(const Options& options, std::span<const GroupColumn> columns);

    Node& emptyNote;

private:
    bool hasPager;
    bool hasPage = false;
    PageControl& _pageControl;
    AnswerWait& wait;
};

/// A page of lines under their headings. It is 12 wider than its columns, and 42 higher than its lines.
template <class Line>
class GroupTable final : public GroupTableFrame {
public:
    explicit GroupTable(const Options& options)
        : GroupTableFrame(options, Line::columns),
          lines(add<Row<Line>>(
              options.lineName, {.at = firstLine, .count = options.count, .rowPitch = GroupLine::pitch})) {
        on(GroupLine::dropped, [this](const Event&) { noteIfEmpty(); });
    }

    /// Shows a line for each record from `first` on, after `fill(line, record)`, and hides the rest.
    template <class Records, class Fill>
    void showEach(const Records& records, Fill fill, int first = 0) {
        lines.showEach(records, fill, first);
        noteIfEmpty();
    }

    /// Shows a reply {page, total, <key>: rows}.
    template <class Fill>
    void showPage(const Value& data, const char* key, Fill fill) {
        setPageInfo(data["page"].toInt(), data["total"].toInt());
        showEach(data[key].items(), fill);
    }

    Row<Line>& lines;

private:
    void noteIfEmpty() { emptyNote.setVisible(std::ranges::none_of(lines.all(), &Line::isShown)); }
};

} // namespace velbor
