/*
 * Routes incoming chat, hero shows and broadcasts into the channel views, and sends what the
 * player types. Messages become markup and reach the views through post(); a tapped link comes
 * back through onTextEventLink() and opens the player menu or a tip. pindaoIndex says where a
 * typed line goes, _taxtContainer which view takes broadcasts and the client's own lines.
 * sendMessage() notes each line it sends in unechoed, takeEcho() strikes one off when the server
 * answers, and reportLostLines() tells the player of those whose connection ended first.
 */
#include "screens/social/chat/chat_ui.h"

#include "contracts/main_screen.h"
#include "core/clock.h"
#include "data/heroes/hero_data.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "data/wire_name.h"
#include "net/connection.h"
#include "net/messages.h"
#include "net/requests/social.h"
#include "screens/social/social_parts.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "stage/drawn.h"
#include "widgets/chick_leach_string.h"
#include "widgets/hero_zhan_shi_and_chat.h"
#include "widgets/tips/game_tips_manager.h"
#include "widgets/tips/tips_data.h"

namespace velbor {
namespace {

using Kind = TextAreaUICom::Kind;

/// Twice the longest line that can be typed, which is a hundred face codes.
constexpr int longestLine = 600;
/// A line unechoed for this long is taken to have arrived: a command to the server, or a private line that it
/// answered otherwise.
constexpr Millis longestEcho = 60s;

// The group name "0" means no group, just as an empty one does.
bool hasArmyGroup() {
    const QString& name = RoleData::get().groupName.value();
    return !name.isEmpty() && name != "0";
}

} // namespace

ChatUI::ChatUI() {
    HeroZhanShiAndChat::get().initTimer();
    setSize(Stage::bounds.size());
    setTaps(Taps::solid);
    // Its page hides the whole stage, and the base beneath it would only cost time to paint.
    setCoversStage(true);
    buildChannelList();
    for (TextAreaUICom& view : con.all())
        view.addLine(ChatLines::welcome(), Kind::uncounted);
    showView(ChatChannel::all);

    // The page lives on while hidden, so a list or menu left open would be there again at the next
    // opening.
    onLeave([this] {
        vboxBtnList.hide();
        btnListCon.hide();
    });
    on(Event::link, [this](const Event& event) {
        event.stop();
        onTextEventLink(event.param.toString(), mapFromScene(event.position));
    });
    onMessage(*this, CProtocol::CHAT_SVR_BROADCAST, [this](const Value& content) { MyTextViewPrompt(content); });
    onMessage(
        *this, CProtocol::s2chat_hero_info_broad, [this](const Value& content) { MyTextShowToTextField(content); });
    onMessage(*this, CProtocol::MSG_BROADCAST_AD, [this](const Value& content) { showBroadcastInfo(content); });
    GNetIns::get().gm_socket.cycleEnded.add(*this, [this] { reportLostLines(); });
}

void ChatUI::closePage() {
    hide();
    // A burst of lines makes and drops a document for each: what the allocator keeps of them is handed back too.
    Drawn::handBackOncePacked();
}

// A private line comes here both when someone writes to the player and as the echo of the player's
// own. A receiver other than the player marks the echo, whose head then names the receiver. A line
// on the hidden channel returns first, so it neither records a sender nor answers an unechoed
// line.
void ChatUI::MyTextViewPrompt(const Value& content) {
    const int channel = content["cid"].toInt();
    if (channel == ChatChannel::hidden)
        return;
    HeroZhanShiAndChat::get().isSendMsg = true;

    const ChatPlayer sender{wireName(content["n"][0]), content["n"][1].toInt()};
    const QString receiver = wireName(content["rn"]);
    idsByName.insert(sender.name, sender.id);
    if (sender.id == RoleData::get().id)
        takeEcho(content["msg"].toString());
    Markup head = ChatLines::head(channel, sender);
    if (channel == ChatChannel::whisper) {
        // Broadcasts and the client's own lines now follow into the whisper view, until
        // changePingDao() sets the container again.
        _taxtContainer = channel;
        if (receiver != RoleData::get().name)
            head = ChatLines::whisperEchoHead({receiver, idsByName.value(receiver, friendIdOf(receiver))});
    }
    post(channel, scanner.GetCurrentString(oneLine(content["msg"].toString(), longestLine), head), Kind::chat);
}

void ChatUI::MyTextShowToTextField(const Value& content) {
    idsByName.insert(wireName(content["n"][0]), content["n"][1].toInt());
    post(content["cid"].toInt(), ChatLines::heroShow(content), Kind::uncounted);
    TipsData::get().getPlayerHeroData(content);
}

// "usr" holds the id before the name, the reverse of "n" in the chat messages.
void ChatUI::showBroadcastInfo(const Value& content) {
    const Value player = content["usr"];
    idsByName.insert(wireName(player[1]), player[0].toInt());
    if (const Value hero = content["hero"]; hero.isPresent())
        TipsData::get().getPlayerHeroDataEx(
            player[0].toInt(), hero[0].toInt(), wireName(player[1]), hero[1].toString(), hero[2].toInt());

    const ChatBroadcast broadcast = ChatLines::broadcast(content);
    if (broadcast.isNotice)
        tell(ModuleDictionary::MAINUI, &INotices::setMoveUIMsg, broadcast.line.sized(15));
    post(_taxtContainer, broadcast.line, Kind::uncounted);
}

// A failure is led by the seconds left on the timer, so the caller passes words that begin with a
// blank.
void ChatUI::showMessageToTextArea(const QString& line, bool isSuccess) {
    const QString secondsLeft = str(HeroZhanShiAndChat::get().timerIndex);
    post(_taxtContainer, isSuccess ? Markup{line}.coloured(0x00FF00) : Markup{secondsLeft + line}.coloured(0xFF0000),
        Kind::system);
}

// A channel without a view of its own goes into the view of all alone; channel 0 is therefore not
// added twice.
void ChatUI::post(int channel, const Markup& line, Kind kind) {
    if (ChatChannel::hasOwnView(channel))
        con[channel].addLine(line, kind);
    con[ChatChannel::all].addLine(line, kind);
}

QStringList ChatUI::channelNames() const {
    QStringList names;
    for (int view = 0; view < ChatChannel::viewCount; ++view)
        names += channelName(view);
    return names;
}

void ChatUI::buildChannelList() {
    // The four buttons of 48 start at 8, so the whisper button stands at 152 and ends at 200,
    // inside the picture's 208.
    for (int channel = ChatChannel::world; channel <= ChatChannel::whisper; ++channel)
        vboxBtnList.add<Button>(
            "vboxLinkBtn" + str(channel), {.at = {8, 8 + 48.0 * (channel - 1)},
                                              .size = {164, 48},
                                              .label = channelName(channel),
                                              .onTap = [this, channel] { chooseSendChannel(channel); }});
    // A press on the channel button is left to that button, which would otherwise reopen the list at once.
    Stage::get().pressed.add(*this, [this](const Event& event) {
        if (!vboxBtnList.holds(event.target) && !_pindaoName.holds(event.target))
            vboxBtnList.hide();
    });
}

// Looking at the view of all or at the whispers leaves the sending channel and the whisper target
// as they were. Any other view also becomes the sending channel and drops the target.
void ChatUI::changePingDao(int view) {
    showView(view);
    if (view != ChatChannel::all && view != ChatChannel::whisper) {
        pindaoIndex = view;
        whisperTarget.clear();
        _pindaoName.setLabel(channelName(view));
    }
    _taxtContainer = pindaoIndex;
    vboxBtnList.hide();
}

void ChatUI::chooseSendChannel(int channel) {
    // Set first, because changePingDao() does not take whisper as the sending channel by itself
    // and copies pindaoIndex into _taxtContainer.
    pindaoIndex = channel;
    changePingDao(channel);
    if (channel != ChatChannel::whisper)
        return;
    setWhisperTarget(whisperTarget);
    siliaoCon.open();
}

void ChatUI::addplayChat(const QString& playerName) {
    pindaoIndex = ChatChannel::whisper;
    changePingDao(ChatChannel::whisper);
    setWhisperTarget(playerName);
}

// The button shows the target's name, or the channel's while there is none; refusesToSend() turns
// a whisper without a target away.
void ChatUI::setWhisperTarget(const QString& name) {
    whisperTarget = name;
    _pindaoName.setLabel(name.isEmpty() ? channelName(ChatChannel::whisper) : oneLine(name));
}

void ChatUI::showView(int view) {
    for (int index = 0; index < con.count(); ++index)
        con[index].setVisible(index == view);
    raiseTab(hboxBtn, view, 47);
}

void ChatUI::sendMessage() {
    const QString line = _inputContainer.line();
    // Refusal comes before the timer starts and the field is emptied, so a refused line stays
    // there to be edited.
    if (refusesToSend(line))
        return;
    HeroZhanShiAndChat::get().startTimer();
    const bool isWritten = GNetIns::get().gm_socket.isConnected();
    const QString sent = ChickLeachString::getMatchString(line);
    CToS::c2s_broadcast(pindaoIndex, sent, whisperTarget);
    // The filtered text is kept for matching, since that is what the server repeats; the typed one
    // is for telling the player.
    unechoed.push_back({.line = line, .sent = sent, .isWritten = isWritten, .sentAt = Clock::get().now()});
    _inputContainer.finishLine();
}

/// The echo answers the line that it repeats. A line that none repeats, a command or a private line that the server
/// answered otherwise, stays unechoed: the echo of the line after it is not taken as its own.
void ChatUI::takeEcho(const QString& echoed) {
    const Millis now = Clock::get().now();
    std::erase_if(unechoed, [&](const UnechoedLine& sent) { return now - sent.sentAt >= longestEcho; });
    if (unechoed.empty())
        return;
    // With A and B waiting, an echo of B strikes off B and leaves A; an echo that matches neither
    // strikes off A.
    const auto same = std::ranges::find(unechoed, echoed, &UnechoedLine::sent);
    // A server that reworded the line is taken to echo the oldest.
    unechoed.erase(same != unechoed.end() ? same : unechoed.begin());
}

void ChatUI::reportLostLines() {
    const Millis now = Clock::get().now();
    // A series of attempts that has failed wrote nothing: a line that waited waits on, for the connection that will
    // write it.
    const bool isConnected = GNetIns::get().gm_socket.isConnected();
    std::erase_if(unechoed, [&](UnechoedLine& sent) {
        if (now - sent.sentAt >= longestEcho)
            return true;
        // This line was sent while there was no connection, so the end of a cycle did not lose it.
        // If there is a connection now, it counts as written, and the next end reports it as lost
        // unless an echo or the time limit removes it first.
        if (!sent.isWritten) {
            sent.isWritten = isConnected;
            return false;
        }
        post(_taxtContainer, Markup{text("ChatUI_AS38") + oneLine(sent.line, longestLine)}.coloured(0xFF0000),
            Kind::system);
        return true;
    });
}

// The first reason that applies wins. A blank line is refused without a word, and the cooldown is
// tested last, so it is reported only for a line that could otherwise go out.
bool ChatUI::refusesToSend(const QString& line) {
    if (pindaoIndex == ChatChannel::armyGroup && !hasArmyGroup()) {
        AlertShow::info(text("ChatUI_AS34"));
        showMessageToTextArea(text("ChatUI_AS34"), true);
    } else if (line.trimmed().isEmpty()) {
        return true;
    } else if (line.contains("http://") && line.contains("<a")) {
        AlertShow::info(text("ChatUI_AS35"));
    } else if (pindaoIndex == ChatChannel::whisper && whisperTarget.isEmpty()) {
        AlertShow::info(text("ChatUI_AS37"));
    } else if (HeroZhanShiAndChat::get().isCoolingDown()) {
        showMessageToTextArea(" " + text("ChatUI_AS36"), false);
    } else {
        return false;
    }
    return true;
}

// Taps are ignored while the map changes. A link without the player mark is read as a thing, and
// the player's own name gets a message instead of the menu.
void ChatUI::onTextEventLink(const QString& link, QPointF pointer) {
    if (MapData::get().isChangeMap)
        return;
    const auto player = ChatPlayer::fromLink(link);
    if (!player)
        showTipOf(ChatThing::fromLink(link), pointer);
    else if (player->name == RoleData::get().name)
        AlertShow::info(text("ChatUI_AS25"));
    else
        btnListCon.openFor(*player, pointer);
}

// An item's tip opens at the pointer, a hero's at a fixed height of 190. A hero on the deleted
// list gets a message instead, and other kinds do nothing.
void ChatUI::showTipOf(const ChatThing& thing, QPointF pointer) {
    if (thing.kind == ChatThing::item)
        return GameTipsManager::get().showTips(TipsConst::TEST, *this, thing.id, pointer);
    if (thing.kind != ChatThing::hero)
        return;
    if (std::ranges::count(HeroData::get().deleteHeroIdList, thing.id) > 0)
        AlertShow::info(text("ChatUI_AS26"));
    else
        GameTipsManager::get().showTips(TipsConst::HERO, *this, thing.id, {pointer.x() - 5, 190});
}

} // namespace velbor
