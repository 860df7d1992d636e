#pragma once

#include "screens/heroes/parts/hero_column.h"
#include "screens/heroes/parts/hero_measures.h"
#include "screens/heroes/parts/hero_showcase.h"
#include "screens/heroes/roster/hero_equipment.h"
#include "screens/heroes/roster/outfitter.h"
#include "widgets/window.h"

namespace velbor {

/// The face of the hero screen: the list, the selected hero and the bag, side by side.
class HeroMainUI final : public Window {
public:
    /// The screen's corner stands at (120, -45): its layout drawn there would reach above the stage and to the right
    /// of it, with its close button off the stage. So it stands at the stage's top, cut to the stage's right edge,
    /// and its columns stand closer together.
    static constexpr QRectF place{120, 0, 1130, 610};

    explicit HeroMainUI(const Action& onClose);

    void askForPage(int page);

    // One for each reply.
    void AddServerDataToVBox(const Value& content);
    void AddShuXingMessageToLabel(const Value& content);
    void PutArmToHeroPos(const Value& content);
    void CutHeroArm(const Value& content);
    void deleteSelectedHero(const Value& content);
    void handleAddResult(int total);

private:
    void followHeroData();
    void SelectedHeroMsg(const LinkButtonUICom& entry);
    void turnPage(int step);
    void removeCurrentHeroMeg();
    void enableHeroActions(bool enabled);
    void askToDismiss();
    void showHero();
    int placePrice() const;
    void offerPlace();

    /// The list, the hero and the bag stand side by side from here, 6 and 8 apart.
    static constexpr double columnsAt = 12;

    int currentPage = 1;
    int totalPage = 1;
    int heroesOwned = 0;
    int heroPlaces = 0;
    /// The heroes whose dismissal awaits its reply.
    std::deque<int> dismissals;
    Weak<Node> removeYXTip;

    HeroColumn& list =
        add<HeroColumn>("heroList", {.at = {columnsAt, top},
                                        .entry = drawnAt(entryLayout, ownHeroScale),
                                        .onSelect = [this](const LinkButtonUICom& entry) { SelectedHeroMsg(entry); },
                                        .onTurn = [this](int step) { turnPage(step); }});
    /// Buys a place for one more hero.
    Button& _hero13 = list.add<PublicButton>("_hero13",
        {.at = list.footer().topLeft(), .size = list.footer().size(), .label = heroText("addPlace"), .onTap = [this] {
             offerPlace();
         }});
    Label& _pageViewCom = list.add<Label>("_pageViewCom", {.visible = false});
    Label& _heroCountText = list.add<Label>("_heroCountText", {.visible = false});
    HeroShowcase& hero =
        add<HeroShowcase>("hero", {.at = {columnsAt + 220, top}, .captions = heroText.list("captions")});
    /// Shows the hero off (zhanshi) in the chat.
    Button& zhanshiBtn = hero.add<PublicButton>("zhanshiBtn", {.at = HeroShowcase::buttonRoom.topLeft(),
                                                                  .size = {HeroShowcase::buttonRoom.width(), 46},
                                                                  .label = heroText("showOff"),
                                                                  .onTap = [this] { showHero(); }});
    Outfitter outfitter{*this, hero};

public:
    Button& delHero = hero.add<PublicButton>("delHero", {.at = zhanshiBtn.pos() + QPointF{0, 52},
                                                            .size = zhanshiBtn.size(),
                                                            .label = heroText("dismiss"),
                                                            .onTap = [this] { askToDismiss(); },
                                                            .visible = false});
    HeroEquipment& equipment = add<HeroEquipment>("equipment", QPointF{columnsAt + 828, top}, outfitter);
};

} // namespace velbor
