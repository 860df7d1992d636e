#pragma once

#include "stage/controls/text_input.h"

namespace velbor {

/// A count between the buttons to one, one less, one more and to the limit. Typed or stepped, it stays within 1 and
/// the limit, and is also the press-and-hold stepper's number.
class CountField final : public Node {
public:
    static constexpr QSizeF fieldSize{264, 44};

    /// The names of its controls, from left to right. A button without a name is left out.
    struct Names {
        const char* toOne = "_maxPre";
        const char* less = "_prePage";
        const char* field = "_countInput";
        const char* more = "_nextPage";
        const char* toLimit = "_maxNext";
    };

    struct Options {
        QPointF at{};
        QSizeF size{};
        /// At most 99.
        int limit = 99;
        /// How many the field takes. With 3, a third digit gives the limit instead of being ignored.
        int digits = 2;
        bool typable = true;
        /// Called after the player or `setCount` has set the count.
        std::function<void(int count)> onChange{};
        Names names{};
        double scale = 1;
        bool visible = true;
    };

    explicit CountField(const Options& options);

    int count() const { return current; }
    void setCount(int count);
    /// Starts again from 1, under a new limit.
    void reset(int newLimit);
    /// Leaves the count as it is until it next changes.
    void setLimit(int newLimit) { limit = newLimit; }
    /// Lets the player type over the count.
    void takeKeyboard();

private:
    void takeTyped();

    int current = 1;
    int limit;
    std::function<void(int)> onChange;
    TextInput& input;
};

} // namespace velbor
