#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// Shows the chosen entry; a tap opens the list of all, as the pop-up "dropDownList" with the rows "item0", "item1".
class DropDown : public Button {
public:
    struct Options {
        QPointF at{};
        QSizeF size{180, 44};
        QStringList items{};
        /// Shown while nothing is chosen. Without one, the first entry starts out chosen.
        QString prompt{};
        /// Called when the player chooses an entry.
        std::function<void(int index)> onSelect{};
        /// How many entries the list shows at a time.
        int rowsShown = 6;
        double scale = 1;
        bool visible = true;
    };

    explicit DropDown(const Options& options);

    void setItems(const QStringList& entries);
    const QStringList& items() const { return entries; }
    /// -1 while nothing is chosen.
    int selectedIndex() const { return selected; }
    void setSelectedIndex(int index);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void openList();
    void closeList();

    QStringList entries;
    QString prompt;
    std::function<void(int)> onSelect;
    int rowsShown;
    int selected = -1;
    Weak<Node> list;
};

} // namespace velbor
