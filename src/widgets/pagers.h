#pragma once

#include "stage/controls/button.h"

namespace velbor {

class TextInput;

/// What the pagers share: the buttons first, previous, next and last around a label such as "2/5".
///
/// A move shows its page number at once and sends a bubbling `GameCompEvent::CERTAIN_PAGE`. The screen then shows
/// that page, or asks the server for it, and sets the pager right with `setPageInfo`.
class Pager : public Node {
public:
    /// Without a jump box, which adds 160 to the right.
    static constexpr QSizeF plainSize{264, 44};

    struct Options {
        QPointF at{};
        QSizeF size{};
        /// Called with the new page after every move, beside the event.
        std::function<void(int page)> onPage{};
        double scale = 1;
        bool visible = true;
    };

    /// Sends no event.
    void setPageInfo(int curr, int total);
    /// Empties the label and the page field.
    void clearPageInfo();
    /// With `flag`, hides the jump box.
    void init(bool flag = false);

    /// Counted from 1. A holder may write these two; the label follows with the next move or `setPageInfo`.
    int currPage = 1;
    int totalPage = 1;

protected:
    struct Kind {
        /// The key of the jump button's label; a kind without one has no jump box.
        const char* jumpLabel = nullptr;
        /// Whether a list without pages counts as one page.
        bool hasPageWhenEmpty = true;
    };

    Pager(const Options& options, const Kind& kind);

private:
    void addMove(const QString& name, double x, const QString& skin, std::function<qint64()> target);
    void addJumpBox(const QString& label);
    void moveTo(qint64 page);
    void showPage();

    bool hasPageWhenEmpty;
    std::function<void(int)> onPage;
    Label& _pageInfo;
    Node& jumpBox = add<Node>("jumpBox");
    TextInput* _inputPage = nullptr;
};

/// The pager of the ranking, the online list and the army group's lists, with a jump box. It can read "1/0".
class PageControl final : public Pager {
public:
    explicit PageControl(const Options& options = {})
        : Pager(options, {.jumpLabel = "pagecontrol1", .hasPageWhenEmpty = false}) {}
};

/// The small pager of the backpack and the friends list.
class Arrow final : public Pager {
public:
    explicit Arrow(const Options& options = {}) : Pager(options, {}) {}
};

/// The mailbox's pager, with a jump box.
class NewPageControl final : public Pager {
public:
    explicit NewPageControl(const Options& options = {}) : Pager(options, {.jumpLabel = "herouseitem1"}) {}
};

/// How many pages so many entries fill; at least one.
constexpr int pageCount(int entries, int perPage) {
    return entries <= 0 ? 1 : (entries - 1) / perPage + 1;
}

} // namespace velbor
