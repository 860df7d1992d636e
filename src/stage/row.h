#pragma once

#include "stage/node.h"

#include <ranges>

namespace velbor {

/// A fixed number of one small widget, in a row, a column or a grid. The items are named after the row: "_item0",
/// "_item1", or from another first number. A `T` whose constructor takes an int gets its index.
template <class T>
class Row final : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        int count = 0;
        /// From one item to the next across; 0 makes a column.
        double pitch = 0;
        /// From one line to the next.
        double rowPitch = 0;
        /// Items on a line; 0 puts them all on one.
        int columns = 0;
        /// Sets each item up, once.
        std::function<void(T& item, int index)> each{};
        double scale = 1;
        bool visible = true;
        /// The number in the name of the first item: "_hero2" to "_hero6" from 2.
        int firstNumber = 0;
    };

    explicit Row(const Options& options) : firstNumber(options.firstNumber) {
        place(options);
        const int columns = options.pitch == 0 ? 1 : options.columns > 0 ? options.columns : options.count;
        for (int index = 0; index < options.count; ++index) {
            if constexpr (std::is_constructible_v<T, int>)
                items.push_back(&add<T>({}, index));
            else
                items.push_back(&add<T>({}));
            items.back()->setPos(index % columns * options.pitch, index / columns * options.rowPitch);
            if (options.each)
                options.each(*items.back(), index);
        }
    }

    int count() const { return static_cast<int>(items.size()); }
    T& operator[](int index) const { return *items.at(index); }

    /// For `for (T& item : row.all())`.
    auto all() const {
        return items | std::views::transform([](T* item) -> T& { return *item; });
    }

    /// Shows one item for each record from `first` on, after `fill(item, record)`, and hides the rest.
    template <class Records, class Fill>
    void showEach(const Records& records, Fill fill, int first = 0) const {
        for (int index = 0; index < count(); ++index) {
            const bool isUsed = first >= 0 && first + index < std::ssize(records);
            if (isUsed)
                fill(*items[index], records[first + index]);
            items[index]->setVisible(isUsed);
        }
    }

    void setName(const QString& name) override {
        Node::setName(name);
        for (int index = 0; index < count(); ++index)
            items[index]->setName(name + QString::number(firstNumber + index));
    }

private:
    std::vector<T*> items;
    int firstNumber = 0;
};

} // namespace velbor
