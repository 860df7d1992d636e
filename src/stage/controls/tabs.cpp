/*
 * Tabs and pages that share one idea of a selected index but don't know each other; the owner
 * links them through onSelect. TabBar marks one button as selected, while ViewStack shows one
 * child and hides the others.
 */
#include "stage/controls/tabs.h"

namespace velbor {

TabBar::TabBar(const Options& options) {
    place(Node::Options{.at = options.at, .scale = options.scale, .visible = options.visible});
    // Tabs 130 wide with a gap of 4 stand at 0, 134 and 268.
    const QPointF pitch = options.vertical ? QPointF{0, options.size.height() + options.gap}
                                           : QPointF{options.size.width() + options.gap, 0};
    for (int index = 0; index < options.labels.size(); ++index)
        tabs.push_back(&add<Button>({}, {.at = pitch * index,
                                            .size = options.size,
                                            .label = options.labels[index],
                                            .skin = options.skin,
                                            .onTap = [this, index, onSelect = options.onSelect] {
                                                // The look changes before the callback, which can
                                                // therefore read the new index.
                                                setSelectedIndex(index);
                                                if (onSelect)
                                                    onSelect(index);
                                            }}));
    setSelectedIndex(0);
}

void TabBar::setSelectedIndex(int index) {
    selected = index;
    for (int each = 0; each < std::ssize(tabs); ++each)
        tabs[each]->setSelected(each == index);
}

void TabBar::setName(const QString& name) {
    Node::setName(name);
    for (int index = 0; index < std::ssize(tabs); ++index)
        tabs[index]->setName(name + str(index));
}

void ViewStack::setSelectedIndex(int index) {
    selected = index;
    // A page that is gone leaves its slot empty, so later pages keep their index.
    for (int each = 0; each < std::ssize(pages); ++each)
        if (pages[each])
            pages[each]->setVisible(each == index);
}

void ViewStack::childrenChanged() {
    for (Node* child : childNodes())
        if (std::ranges::find(pages, child, &Weak<Node>::get) == pages.end() && child->lifeline()) {
            pages.emplace_back(child);
            // The index may be selected before its page exists; the page then shows as soon as it
            // is added.
            child->setVisible(std::ssize(pages) - 1 == selected);
        }
}

} // namespace velbor
