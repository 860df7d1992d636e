#pragma once

#include <QString>

namespace velbor {

struct Mail;

/// The chat.
class IChat {
public:
    virtual ~IChat() = default;
    /// Switches to the private channel, addressed to that player.
    virtual void addplayChat(const QString& playerName) = 0;
    /// Adds a line of the client's own: a success in green, or else in red after the seconds still to wait.
    virtual void showMessageToTextArea(const QString& text, bool isSuccess) = 0;
};

/// The mail screen. It is also an IFlushData.
class IMail {
public:
    virtual ~IMail() = default;
    /// Shows a mail whose content is present.
    virtual void showMailContent(const Mail& mail) = 0;
    /// Refills the friend picker of the writing view.
    virtual void freshFriends() = 0;
};

/// The friends screen.
class IFriends {
public:
    virtual ~IFriends() = default;
    virtual void updateShow() = 0;
};

/// The ranking, which is no IDialog.
class IRanking {
public:
    virtual ~IRanking() = default;
    virtual void close() = 0;
};

} // namespace velbor
