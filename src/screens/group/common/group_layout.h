#pragma once

#include "screens/group/common/group_rules.h"
#include "shell/sound.h"
#include "widgets/window.h"

// The pieces that the army group's panels and dialogs are laid out from. Titles, captions and labels are text keys.
namespace velbor {

/// The room of each tab of the members' screen.
inline constexpr QSizeF groupPanelSize{1012, 486};

/// A modal dialog in the middle of the stage. It is made once, hidden, and keeps its content between showings.
class GroupPopUp : public Window {
public:
    /// Shows it over the other pop-ups, with a sound if one is named.
    void open(const char* sound = nullptr);
    void close(const char* sound = nullptr);

protected:
    struct Frame {
        QSizeF size{};
        const char* title = nullptr;
        bool hasCloseButton = true;
        const char* cancelSound = nullptr;
    };

    explicit GroupPopUp(const Frame& frame);

    /// Runs when it is opened for the first time.
    virtual void firstShowing() {}
    /// Runs as it closes, by whatever way.
    virtual void closing() {}
    /// What the close and cancel buttons do.
    virtual void cancel() { close(cancelSound); }
    /// Adds a confirming button and "_cancel" at the foot.
    void addChoice(const QString& name, const char* label, Action confirm);

private:
    const char* cancelSound;
    bool wasShown = false;
};

/// Closes them all, without a sound.
void closePopUps(std::initializer_list<GroupPopUp*> popUps);

/// The path of one of the group's pictures.
QString groupPicture(const QString& name);

struct GroupFact {
    QPointF at{};
    double width = 0;
    const char* icon = nullptr;
    const char* caption = nullptr;
};

/// Adds a card, 58 high, with an icon and a caption, and returns the label for its value.
Label& addFact(Node& parent, const QString& name, const GroupFact& fact);

/// Adds a dark well, under a heading if one is named.
Picture& addWell(Node& parent, const QRectF& place, const char* heading = nullptr);

/// Fills a well below its heading with a text of any length.
Label& addScrollingText(Node& well, const QString& name);

/// Adds underlined words that act as a button.
Button& addLink(Node& parent, const QString& name, QPointF at, const char* label, Rgb colour, Action onTap);

/// The texts of those keys, one after another.
QString groupLines(std::initializer_list<const char*> keys, const QString& separator = "\n");

} // namespace velbor
