#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// A row of tabs of which one is selected. They are named after it: "tabs0", "tabs1".
class TabBar : public Node {
public:
    struct Options {
        QPointF at{};
        /// Of one tab.
        QSizeF size{130, 44};
        QStringList labels{};
        /// Called on every tap, also on the tab that is selected already.
        std::function<void(int index)> onSelect{};
        bool vertical = false;
        double gap = 4;
        QString skin = "tab";
        double scale = 1;
        bool visible = true;
    };

    explicit TabBar(const Options& options);

    int selectedIndex() const { return selected; }
    /// Changes only the look.
    void setSelectedIndex(int index);
    Button& tab(int index) const { return *tabs.at(index); }
    void setName(const QString& name) override;

private:
    std::vector<Button*> tabs;
    int selected = 0;
};

/// Shows one of its children at a time, counted in the order they were added; at first the first.
class ViewStack : public Node {
public:
    using Node::Node;

    int selectedIndex() const { return selected; }
    void setSelectedIndex(int index);

protected:
    void childrenChanged() override;

private:
    std::vector<Weak<Node>> pages;
    int selected = 0;
};

} // namespace velbor
