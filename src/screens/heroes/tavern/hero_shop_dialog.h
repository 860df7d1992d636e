#pragma once

#include "screens/heroes/tavern/grade_lamp.h"
#include "screens/heroes/tavern/offer_panel.h"
#include "shell/module.h"
#include "widgets/window.h"

namespace velbor {

/// The tavern (JiuGuan): shows the heroes on offer, and asks the server to recruit one or to refresh them.
class HeroShopDialog final : public Dialog {
public:
    HeroShopDialog() {
        window.centreContentAcross();
        aniContainer.setPos(rareHeroEffectPlace);
    }

    void init() override;
    void open() override;
    void close() override;

    void OpenThisJiuGuan(bool shown) { setVisible(shown); }
    /// Step 1 recruits the first hero on offer, step 2 closes the tavern.
    void buyHeroAndCloseHeroShop(int step);
    void showHelp();
    /// Gives the next panel a head from the photo album.
    void SetHeroTypeNameBoyFun(int head, int armType);
    void GetJiuGuanData(const Value&) {}

private:
    using Sender = void (*)();

    void listen();
    void addWidth();
    void GetFlushJiuGuanData(const Value& content);
    void ClearData();
    void announceOffers();
    void showHeroCount();
    void onTimerEvent();
    void onBuyHero(int index);
    void FlushBuyHero(int offerId);
    void askToRefresh(Button& button, Sender request);
    void refresh(Button& button, Sender request);
    void onUpdateNow();
    void flushHeroEx();
    /// The guide's part of closing by the button.
    void close2();

    std::vector<HeroOffer> DataList;
    /// A hero worth keeping is on offer, so a refresh must be confirmed.
    bool hashero = false;
    OfferList::Roster roster;
    int allTime = 0;
    int nextPhotoPanel = 0;

    Bundle text{"HeroShop"};
    // Laid out at 670 by 470, it stands at (100, -50) drawn 1.55 times as large: down to the foot of the stage. The
    // guide's arrow points at fixed places: the fifth panel's button, and the close button.
    Window& window = add<Window>("window", {.size = {950, 644},
                                               .title = text("title"),
                                               .onClose =
                                                   [this] {
                                                       close();
                                                       close2();
                                                   },
                                               .fills = Window::placed({100, -50}, {670, 470}, {1.55, 1.55})});
    /// One pixel of the layout in the window's, which fills what the stage shows of the screen.
    static constexpr double layoutPixel = 1.55 * 644 / 650;
    static constexpr QRectF roomArea{18, 70, 517 * layoutPixel, 349 * layoutPixel};
    static constexpr double counterHeight = 150;
    /// The cards stand in a row across the room, the buttons just clear of the counter, where the guide's arrow points.
    static constexpr double cardPitch = 128;
    MyMovieClipClass& room = window.add<MyMovieClipClass>(
        "room", {.at = roomArea.topLeft(), .size = roomArea.size(), .of = builtinClip("JiuGuanMainMC")});
    /// Over the foot of the room. Beneath the fifth card's button it leaves room between the refresh buttons for the
    /// guide's arrow, which points at that button from below.
    Picture& counter = window.add<Picture>("counter", {.at = {roomArea.left(), roomArea.bottom() - counterHeight},
                                                          .size = {roomArea.width(), counterHeight},
                                                          .source = "images/tavern/1101.png"});
    Row<OfferPanel>& _container = window.add<Row<OfferPanel>>("_container",
        {.at = roomArea.topLeft() + QPointF{(roomArea.width() - 5 * cardPitch - OfferPanel::cardSize.width()) / 2, 2},
            .count = OfferList::mostOffers,
            .pitch = cardPitch});
    Row<GradeLamp>& _pjSpe = counter.add<Row<GradeLamp>>("_pjSpe",
        {.at = {190, 20}, .count = HeroOffer::highestGrade - 1, .pitch = 46, .firstNumber = GradeLamp::lowestGrade});

    Label& timeCaption = counter.add<Label>("timeCaption", {.at = {180, 80},
                                                               .size = {280, 26},
                                                               .text = text("HeroShop5"),
                                                               .style = theme::caption,
                                                               .align = Align::centre});
    Label& showTime = counter.add<Label>("showTime",
        {.at = {180, 106}, .size = {280, 32}, .style = theme::highlight.sized(24).bold(), .align = Align::centre});
    Button& _flushMsgBtn = counter.add<PublicButton>("_flushMsgBtn",
        {.at = {472, 26}, .size = {134, 52}, .label = text("HeroShop6"), .onTap = [this] { onUpdateNow(); }});
    Label& _flushInfo = counter.add<Label>("_flushInfo", {.at = {466, 84},
                                                             .size = {146, 48},
                                                             .text = text("HeroShop8"),
                                                             .style = theme::overlay.sized(16),
                                                             .align = Align::centre,
                                                             .wrap = true});
    Button& _flushHeroEx = counter.add<ButtonBigSizePublic>("_flushHeroEx",
        {.at = {656, 26}, .size = {134, 52}, .label = text("HeroShop7"), .onTap = [this] { flushHeroEx(); }});
    Label& _flushInfo0 = counter.add<Label>("_flushInfo0", {.at = {650, 84},
                                                               .size = {146, 48},
                                                               .text = text("HeroShop9"),
                                                               .style = theme::overlay.sized(16),
                                                               .align = Align::centre,
                                                               .wrap = true});
    /// The holder of the fanfare for a rare hero stands at (150, 50) of the layout, where the screen itself puts it:
    /// the stage's top cuts off the layout's first 50 / 1.55 rows, and the holder does not move with the content
    /// that is centred across the widened window. Each list with a rare hero adds a fanfare to it, and those of
    /// earlier lists stay.
    static constexpr QPointF rareHeroEffectPlace{150 * layoutPixel, (50 - 50 / 1.55) * layoutPixel};
    Node& aniContainer = window.add<Node>("aniContainer", {.at = rareHeroEffectPlace});
    /// Numbers the fanfares, the first 0.
    int fanfaresAdded = 0;

    Node& unseen = window.add<Node>("unseen", {.visible = false});
    Label& countCaption = unseen.add<Label>("countCaption", {.text = text("HeroShop4")});
    Label& _heroCountText = unseen.add<Label>("_heroCountText", {.text = "1/1"});
    Label& _heroViewText = unseen.add<Label>("_heroViewText", {.text = text("HeroShop10")});

    Timer countdown{*this, 1s, [this] { onTimerEvent(); }};
};

} // namespace velbor
