#include "screens/map/talk/click_or_npc_talk_ui_com.h"

#include "screens/map/talk/function_buttons.h"
#include "shell/assets/game_player_loader.h"
#include "stage/controls/button.h"
#include "stage/shapes.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr int mostCards = 5;
constexpr int mostButtons = 3;
constexpr double barHeight = 108;
constexpr double cardPitch = 85;
constexpr double buttonPitch = 45;
/// Each function takes a finger's tap over the whole of its share of the row, and over more than the row's height.
constexpr QSizeF buttonSize{buttonPitch, 44};
/// The width of a row of one, two and three buttons, with its margins.
constexpr std::array<double, mostButtons> rowWidths{96, 116, 159};
/// Where each of one, two and three buttons stands, from the middle of its row.
constexpr std::array<std::array<double, mostButtons>, mostButtons> buttonCentres{
    {{0}, {-23, 23}, {-buttonPitch, 0, buttonPitch}}};
constexpr Effects pickedGlow{.glow = {.colour = 0xCDA25C, .radius = 4, .strength = 8}};

/// Where each card of a bar of one to five stands, from the bar's middle: 85 apart, in whole pixels.
constexpr std::array<std::array<double, mostCards>, mostCards> cardCentres{
    {{0}, {-43, 42}, {-85, 0, 85}, {-128, -43, 42, 127}, {-170, -85, 0, 85, 170}}};

/// Where the row of one, two or three buttons under each card stands: under the card, as far as the bar has room.
constexpr std::array<std::array<std::array<double, mostButtons>, mostCards>, mostCards> rowCentres{{
    {{{0, 0, 0}}},
    {{{-43, -33, -11}, {42, 33, 11}}},
    {{{-85, -75, -54}, {0, 0, 0}, {85, 75, 54}}},
    {{{-128, -118, -96}, {-43, -42, -43}, {43, 42, 43}, {128, 118, 96}}},
    {{{-170, -160, -139}, {-85, -85, -85}, {0, 0, 0}, {85, 85, 85}, {170, 160, 139}}},
}};

/// Where the selection marker stands: over its card, but for the two right-hand cards of a bar of four.
double markerCentre(int cardCount, int positionX, int buttonCount) {
    constexpr std::array<std::array<double, mostButtons>, 2> rightOfFour{{{43, 42, 42}, {128, 127, 127}}};
    if (cardCount == 4 && positionX >= 2)
        return rightOfFour[positionX - 2][buttonCount - 1];
    return cardCentres[cardCount - 1][positionX];
}

/// The frame round the picked card: wider than the card, to keep off its name, and ending where the card does.
constexpr QSizeF markerSize{80, 74};

double widthFor(int cardCount) {
    return rowWidths.front() + cardPitch * (cardCount - 1);
}

} // namespace

ClickOrNpcTalkUICom::ClickOrNpcTalkUICom() {
    place(Options{.at = {Stage::width / 2.0, 30}, .visible = false});
}

void ClickOrNpcTalkUICom::showCards(const std::vector<NpcRecord>& npcs) {
    RemoveNpcTalkChildren();
    cardCount = static_cast<int>(std::min<std::size_t>(npcs.size(), mostCards));
    const double thisWidth = widthFor(cardCount);
    backing = &cards.add<Box>("backing", {.at = {-thisWidth / 2, 0}, .size = {thisWidth, barHeight}, .fillAlpha = 0.2});
    for (int index = 0; index < cardCount; ++index)
        addCard(npcs[index], index);
    show();
}

void ClickOrNpcTalkUICom::RemoveNpcTalkChildren() {
    cards.removeChildren();
    heads.clear();
}

void ClickOrNpcTalkUICom::OnePlayerHeadLoaded(const QString& id) {
    for (const auto& [head, picture] : heads)
        if (head == id && picture)
            picture->setSource(GamePlayerLoader::get().getPlayerHead(id));
}

void ClickOrNpcTalkUICom::addCard(const NpcRecord& npc, int positionX) {
    auto& card = cards.add<Node>("card" + str(positionX), {.at = {cardCentres[cardCount - 1][positionX], 5}});
    card.add<Picture>("taskIcon", {.at = {-19.5, 0}, .size = {39, 39}, .keepAspect = true});
    card.add<Label>("_npcName",
        {.at = {-38, 5}, .size = {76, 16}, .text = npc.name, .style = theme::overlay, .align = Align::centre});
    // The id is the server's, and becomes part of a path.
    const bool hasHead = isSafeName(npc.head);
    const QString head = hasHead ? GamePlayerLoader::get().getPlayerHead(npc.head) : QString{};
    auto& picture =
        card.add<Picture>("_npcImg", {.at = {-19.5, 21}, .size = {39, 39}, .source = head, .keepAspect = true});
    if (hasHead && head.isEmpty())
        heads.emplace_back(npc.head, &picture);
    picture.onTap([this, npc, positionX, &picture] { selectedCurrentNpc(npc, positionX, picture); });
}

void ClickOrNpcTalkUICom::selectedCurrentNpc(const NpcRecord& npc, int positionX, Node& picture) {
    picked.dispatch(npc);
    if (pickedPicture.get() == &picture)
        return;
    if (pickedPicture)
        pickedPicture->setEffects({});
    pickedPicture = &picture;
    picture.setEffects(pickedGlow);
    if (buttonRow)
        buttonRow->remove();
    if (!npc.functions.empty())
        showFunctions(npc.functions, positionX);
    if (!marker)
        marker = &cards.add<Box>("marker", {.at = {-markerSize.width() / 2, 3},
                                               .size = markerSize,
                                               .fillAlpha = 0,
                                               .border = theme::brass,
                                               .borderWidth = 2,
                                               .radius = 6});
    const int buttons = static_cast<int>(std::clamp<std::size_t>(npc.functions.size(), 1, mostButtons));
    marker->setX(markerCentre(cardCount, positionX, buttons) - markerSize.width() / 2);
    marker->bringToFront();
}

void ClickOrNpcTalkUICom::showFunctions(const std::vector<int>& kinds, int positionX) {
    const int count = static_cast<int>(std::min<std::size_t>(kinds.size(), mostButtons));
    const double thisWidth = std::max(widthFor(cardCount), rowWidths[count - 1]);
    backing->setSize({thisWidth, barHeight});
    backing->setX(-thisWidth / 2);

    buttonRow = &cards.add<Node>("buttonRow", {.at = {rowCentres[cardCount - 1][positionX][count - 1], 88}});
    buttonRow->add<Picture>("background", {.source = "images/TaskImages/070" + str(3 + count) + ".png"}).centreOn({});
    for (int index = 0; index < count; ++index) {
        auto& button = buttonRow->add<Button>("function" + str(kinds[index]),
            {.size = buttonSize,
                .label = functionLabel(kinds[index]),
                .skin = "",
                .style = theme::value.coloured(0x8DB4E3).sized(16),
                .onTap = [this, kind = kinds[index]] { functionChosen.dispatch(kind); }});
        button.centreOn({buttonCentres[count - 1][index], 0});
        button.setEffects(theme::blackGlow);
    }
}

} // namespace velbor
