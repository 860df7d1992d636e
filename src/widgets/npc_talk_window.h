#pragma once

#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

class RewardLine;

/// A choice in a talk: its words, in a box as large as they are, which turns grey under the pointer.
class TalkLink final : public Node {
public:
    static constexpr Rgb usualColour = 0x8DB4E3;
    /// What the plate turns to under the pointer; the words keep their colour.
    static constexpr Rgb rollOverColour = 0x7F7F7F;
    static constexpr double textSize = 18;

    struct Options {
        QPointF at{};
        /// Longer words wrap within it; 0 keeps them on one line.
        double wrapWidth = 0;
        QString text{};
        Rgb colour = usualColour;
        Action onTap{};
    };

    explicit TalkLink(const Options& options);
};

/// The window in which an NPC speaks, at its place over the map. Its opener fills it and says what its links do.
class PlayerAndNpcTalkWindow2 final : public Node {
public:
    /// Dispatched just before the window leaves the screen.
    static constexpr auto closeNpcTalkEvent = "closeNpcTalkEvent";
    /// The room of its layout, in its own pixels, before its opener scales it.
    static constexpr QSizeF layoutSize{815, 306};

    PlayerAndNpcTalkWindow2();

    /// The name as it is to be shown, and the id of a head, which comes from the figure loader.
    void setSpeaker(const QString& name, const QString& head);
    void setTalk(const QString& text) { _talkMsg.setText(text); }
    /// Shows the speaker's head if it has arrived by now.
    void showHead();
    /// A hidden title, and the picture that stands over the talk unless it is "".
    void setHeading(const QString& title, const QString& picture);
    /// Adds {item, tq, zg, lj, exp} to the reward line.
    void showReward(const Value& reward);

    /// Its place is in the window's own pixels.
    TalkLink& addLink(const QString& name, const TalkLink::Options& options);

    Clip& createGreenJianTou();
    void removeGreenJianTou();

    /// Gives the guide's prompt back to the task tracker, and removes the window.
    void onCloseThis();

    QString headPic;
    /// It offers at least one link.
    bool isOpenBoolean = false;
    /// It is part of the guide's lead to the tavern, which its close button then ends.
    bool isXSClick = false;

private:
    void onCloseButton();

    Picture& background = add<Picture>("background", {.at = {141, 82}, .size = {674, 220}});
    Picture& _npcHead = add<Picture>("_npcHead", {.at = {90, 78}, .scale = 1.05});
    Label& _title = add<Label>("_title", {.visible = false});
    Picture& _image = add<Picture>("_image", {.at = {402, 55}, .size = {160, 30}, .keepAspect = true});
    Label& _npcName = add<Label>(
        "_npcName", {.at = {279, 84}, .size = {451, 19}, .style = theme::value.sized(15).bold().coloured(0xFFFF00)});
    Label& _talkMsg = add<Label>(
        "_talkMsg", {.at = {280, 101}, .size = {485, 69}, .style = theme::value.sized(18).bold(), .wrap = true});
    RewardLine& _con;
    Node& links = add<Node>("links");
    Weak<Clip> greenJianTou;
};

/// The first step of closing a talk window: the guide's prompt and the tracker's page are put right.
void returnGuideFromTalk();

} // namespace velbor
