#pragma once

namespace velbor {

/// What other features tell the caravan screen.
class ITransport {
public:
    virtual ~ITransport() = default;
    /// The friend list has changed.
    virtual void flushFriendList() = 0;
    /// Shows the cities that are open at this role level.
    virtual void sportLevelOpenMap(int level) = 0;
    /// Ends the newbie guide's caravan step. The screen stays open.
    virtual void close2() = 0;
};

} // namespace velbor
