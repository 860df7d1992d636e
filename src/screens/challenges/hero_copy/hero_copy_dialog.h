#pragma once

#include "contracts/challenges.h"
#include "screens/challenges/hero_copy/hero_copy_list.h"
#include "screens/challenges/hero_copy/hero_list.h"
#include "shell/module.h"

namespace velbor {

/// The hero copies: eight heroes to be beaten in order, each in six levels. It stays open under their fights.
class HeroCopyDialog final : public Dialog, public IDialogAlways, public IHeroCopy {
public:
    HeroCopyDialog();

    void init() override;
    void open() override;

    void refreshLevelScore() override;
    void flushFightTimes(int free, int item) override;
    void showArmyInfo() override {}
    /// Buys an item attempt: the purchase is the hero-equipment kind's, and is not used at once.
    void quickBuy();

private:
    void showBasicInfo();
    void showProgress();
    void passHero();
    void onHeroChosen(int hero);
    void onClose();
    Label& addCount(const QString& name, const char* captionKey, double x);
    /// A strip's words one under another, over the strip whose middle stands at x on the board.
    Label& addStrip(const QString& name, const char* key, double x);

    int currHeroId = 0;
    int currLevel = 0;
    int selectHero = 0;
    /// 1 from an opening with the first hero in progress until that hero is passed: beating it is worth a story.
    int stateLevel = 0;
    /// The attempts used today.
    int freeChange = 0;
    int itemAttempts = 0;

    Window& window = add<Window>(
        "window", {.size = HeroCopyList::pageSize, .title = copyText("title"), .onClose = [this] { onClose(); }});
    Picture& board = window.add<Picture>("board", {.at = {24, 58}, .source = "images/heroCopy/board.png"});
    // The words of the two red strips that hang at the board's ends.
    Label& leftStrip = addStrip("leftStrip", "strip0", 46);
    Label& rightStrip = addStrip("rightStrip", "strip1", 886);
    // The guide's arrow points at the left edge of the first poster.
    HeroList& heroes = window.add<HeroList>("heroes", {.at = {105, 80}});
    Label& freeCount = addCount("freeCount", "HeroCopyDialog_ui0", 105);
    Label& itemCount = addCount("itemCount", "HeroCopyDialog_ui1", 400);
    Button& buyLink = window.add<Button>("buyLink", {.at = {706, 570},
                                                        .size = {170, 48},
                                                        .label = copyText("HeroCopyDialog_ui3"),
                                                        .skin = "",
                                                        .style = theme::good.sized(20).underlined()});
    HeroCopyList& levelPage = add<HeroCopyList>("levelPage", {.visible = false});
};

} // namespace velbor
