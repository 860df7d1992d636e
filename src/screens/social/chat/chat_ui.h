#pragma once

#include "contracts/social.h"
#include "screens/social/chat/chat_input.h"
#include "screens/social/chat/message_area.h"
#include "screens/social/chat/player_menu.h"
#include "screens/social/chat/private_target.h"
#include "shell/module.h"
#include "stage/controls/tabs.h"
#include "stage/row.h"
#include "stage/stage.h"
#include "widgets/buttons.h"

namespace velbor {

/// The chat page: a view of every channel (pindao) and one of each, and the line in which the player writes. It is
/// the last module of a login, and goes on taking lines while it is hidden.
class ChatUI final : public Module, public IChat {
public:
    ChatUI();

    void init() override { hide(); }
    /// Hides the page; what it baked goes back to the system once it is gone from sight.
    void closePage();
    void addplayChat(const QString& playerName) override;
    void showMessageToTextArea(const QString& line, bool isSuccess) override;

    const FaceList faceGifList = ViewFaceUICom::GifList();

private:
    void MyTextViewPrompt(const Value& content);
    void MyTextShowToTextField(const Value& content);
    void showBroadcastInfo(const Value& content);
    /// Into the channel's view and into the view of all.
    void post(int channel, const Markup& line, TextAreaUICom::Kind kind);

    void buildChannelList();
    void changePingDao(int view);
    void chooseSendChannel(int channel);
    void showView(int view);
    void setWhisperTarget(const QString& name);

    void sendMessage();
    /// A connection has ended: the lines written over it that no echo has answered were lost with it.
    void reportLostLines();
    void takeEcho(const QString& echoed);
    /// Tells the player why, where there is something to tell.
    bool refusesToSend(const QString& line);

    void onTextEventLink(const QString& link, QPointF pointer);
    void showTipOf(const ChatThing& thing, QPointF pointer);

    QString channelName(int view) const { return text("ChatUI_pindao" + str(view)); }
    QStringList channelNames() const;

    int pindaoIndex = ChatChannel::world;
    /// The view that takes broadcasts and the client's own lines.
    int _taxtContainer = ChatChannel::world;
    QString whisperTarget;
    /// Who has written so far. The echo of a private line names its receiver but does not give that player's id.
    QHash<QString, int> idsByName;
    /// The player's lines that the server has not yet echoed. One that waited for a connection went out with the
    /// next one; one that was written over a connection that has ended since was lost.
    struct UnechoedLine {
        QString line;
        /// As it went out, after the word filter.
        QString sent;
        bool isWritten = false;
        Millis sentAt{};
    };
    std::vector<UnechoedLine> unechoed;
    StringFaceManage scanner{faceGifList};

    Bundle text{"ChatUI"};
    Picture& background = add<Picture>("background", {.source = "images/ChatImages/page"});
    Label& title = add<Label>("title", {.at = {88, 12}, .text = text("ChatUI_title"), .style = theme::title});
    CloseBtn& closeBtn = add<CloseBtn>("closeBtn", {.at = {1190, 4}, .onTap = [this] { closePage(); }});
    Row<TextAreaUICom>& con = add<Row<TextAreaUICom>>("con", {.at = {28, 60}, .count = ChatChannel::viewCount});
    TabBar& hboxBtn = add<TabBar>(
        "hboxBtn", {.at = {28, 539}, .size = {160, 48}, .labels = channelNames(), .onSelect = [this](int view) {
                        changePingDao(view);
                    }});
    Picture& bottomBar =
        add<Picture>("bottomBar", {.at = {0, 587}, .size = {1249, 63}, .source = "images/ChatImages/001_13.png"});
    Button& _pindaoName = add<Button>(
        "_pindaoName", {.at = {12, 596}, .size = {164, 48}, .label = channelName(ChatChannel::world), .onTap = [this] {
                            vboxBtnList.setVisible(!vboxBtnList.isShown());
                        }});
    TextInputUICom& _inputContainer =
        add<TextInputUICom>("_inputContainer", QPointF{184, 595}, faceGifList, [this] { sendMessage(); });
    Button& sendBtn = add<ButtonBigSizePublic>("sendBtn",
        {.at = {1102, 595}, .size = {136, 50}, .label = text("ChatUI_send"), .onTap = [this] { sendMessage(); }});
    Picture& vboxBtnList =
        add<Picture>("vboxBtnList", {.at = {4, 382}, .size = {180, 208}, .source = "tip", .visible = false});
    ChatBtnList& btnListCon = add<ChatBtnList>("btnListCon", [this](const QString& name) { addplayChat(name); });
    InputSiLiaoObject& siliaoCon =
        add<InputSiLiaoObject>("siliaoCon", [this](const QString& name) { addplayChat(name); });
};

} // namespace velbor
