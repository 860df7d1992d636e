/*
 * Keeps sent lines in a deque, walked by one cursor that older() and newer() share.
 */
#include "screens/social/chat/input_history.h"

namespace velbor {

void InputHistory::remember(TextInput::Content line) {
    constexpr std::size_t capacity = 10;
    line.text = line.text.trimmed();
    saveMsg.push_back(std::move(line));
    if (saveMsg.size() > capacity)
        saveMsg.pop_front();
    // The cursor rests past the end, so after a send older() gives the newest line and newer()
    // wraps to the oldest.
    countNum = saveMsg.size();
}

std::optional<TextInput::Content> InputHistory::older() {
    if (saveMsg.empty())
        return std::nullopt;
    if (countNum == 0)
        countNum = saveMsg.size();
    return saveMsg[--countNum];
}

std::optional<TextInput::Content> InputHistory::newer() {
    if (saveMsg.empty())
        return std::nullopt;
    if (countNum >= saveMsg.size())
        countNum = 0;
    return saveMsg[countNum++];
}

} // namespace velbor
