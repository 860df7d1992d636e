#pragma once

#include "contracts/purchases.h"
#include "contracts/role_card.h"
#include "contracts/role_progress.h"
#include "screens/heroes/role/fight_hero_head.h"
#include "screens/heroes/role/role_boxes.h"
#include "screens/heroes/role/update_junxian.h"
#include "shell/module.h"
#include "stage/controls/bar.h"

namespace velbor {

/// The player's own card: figure, name, level, merit, military rank, stamina, experience and the fighting heroes.
class RoleInfoDialog final : public Dialog,
                             public IReinitModule,
                             public IRoleDialog,
                             public IPromotion,
                             public IRoleLevel,
                             public ISpeedUp {
public:
    void init() override;
    void open() override;
    void close() override;

    void updateXDLShow() override;
    void updateLv(int level) override { heroLevel.setText(str(level)); }
    void updateJungong(int merit) override { zhangong.setText(str(merit)); }
    void setRoleZhanGong(int merit) override { updateJungong(merit); }
    int RoleZhanGong() const { return toInt(zhangong.text()); }
    /// Shows the tier of a military rank (junxian) on the card, whatever the current rank.
    void setJunxuan(int rankNumber) { rank.showTier(rankNumber); }

    void openUp() override;
    bool isUpdateJunxianShowing() const override { return updatejunxian.isShown(); }
    void LevelUpPlayerJunXian(const Value& content) override;
    void closeJunXianAndRoleInfo();

    /// Asks for the role's equipment.
    void sendDateToServer();
    /// Pops up the box for a change of name (gaiming).
    void OpenGaiMing();
    void closeHeroMSG() { unequipBox.hide(); }
    void onCloseThis() { closeHeroMSG(); }

    // The card shows neither equipment nor skills nor tasks.
    void needReinit() override {}
    void setCurrentXDLWidth(int) override {}
    void FlushImgToDragView(const Value&) override {}
    void updateSkillData(int) override {}
    void speedupResult(const Value&) override {}
    void refreshTaskText() {}
    void setPaiXu() {}
    void enemyStartMove() {}

private:
    Label& addFact(const QString& name, int line, const QString& captionKey);
    Bar& addGauge(const QString& name, int line, const QString& captionKey, const QString& picture);
    void listen();
    void showIdentity();
    void showRank();
    void getOutHeros(const Value& content);
    /// Points a newcomer at the way to a promotion (shengguan).
    void showPromotionHint();
    void removePromotionHint();

    int HeroID = 0;
    /// By body position: item id, item name and two more values.
    std::vector<Value::Member> equipment;

    Window& window = add<Window>(
        "window", {.size = {1054, 560}, .title = roleText("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& poster = window.add<Picture>("poster", {.at = {24, 64}, .source = "images/HeroMessage/poster.png"});
    Picture& heroImg = poster.add<Picture>("heroImg", {.at = {3, 12}, .size = {294, 392}});
    Label& heroName = poster.add<Label>(
        "heroName", {.at = {20, 412}, .size = {260, 50}, .style = theme::title.sized(28), .align = Align::centre});

    Picture& facts = window.add<Picture>("facts", {.at = {334, 64}, .size = {420, 228}, .source = "panel"});
    Label& heroLevel = addFact("heroLevel", 0, "level");
    /// The army group (juntuan) and the merit (zhangong).
    Label& juntuanName = addFact("juntuanName", 1, "group");
    Label& zhangong = addFact("zhangong", 2, "merit");
    Bar& staminaBar = addGauge("staminaBar", 3, "stamina", "images/HeroMessage/0302.png");
    Bar& expBar = addGauge("expBar", 4, "experience", "images/HeroMessage/0318.png");

    Picture& squad = window.add<Picture>("squad", {.at = {334, 300}, .source = "images/HeroMessage/squad.png"});
    Label& squadHeading = squad.add<Label>("heading", {.at = {0, 6},
                                                          .size = {420, 34},
                                                          .text = roleText("fightingHeroes"),
                                                          .style = theme::heading,
                                                          .align = Align::centre});
    Row<roleCard::FightHeroHead>& _hero = squad.add<Row<roleCard::FightHeroHead>>(
        "_hero", {.at = {35, 44}, .count = 6, .pitch = 130, .rowPitch = 94, .columns = 3});

    Picture& rankCard = window.add<Picture>("rankCard", {.at = {764, 64}, .size = {266, 472}, .source = "card"});
    Label& rankHeading = rankCard.add<Label>("heading",
        {.at = {0, 14}, .size = {266, 34}, .text = roleText("rank"), .style = theme::heading, .align = Align::centre});
    Picture& wreath = rankCard.add<Picture>("wreath", {.at = {13, 50}, .source = "images/HeroMessage/wreath.png"});
    RankSummary& rank = rankCard.add<RankSummary>("rank", {.at = {23, 122}});
    Button& rankBtn = rankCard.add<ButtonBigSizePublic>(
        "rankBtn", {.at = {53, 400}, .label = roleText("RoleInfoString1"), .onTap = [this] { openUp(); }});

    /// Filled, but kept out of sight: the head, the role's type (jiaose) and sex (xingbie), and the score.
    Node& unseen = window.add<Node>("unseen", {.visible = false});
    HeadIcon& headerImg = unseen.add<HeadIcon>("headerImg");
    Label& jiaoseType = unseen.add<Label>("jiaoseType");
    Label& xingbie = unseen.add<Label>("xingbie");
    Label& score = unseen.add<Label>("score");
    Label& nexttarget = unseen.add<Label>("nexttarget");
    Label& task = unseen.add<Label>("task");

    UpdateJunxian& updatejunxian = addPopUp<UpdateJunxian>("updatejunxian");
    SureCutEquipUICom& unequipBox = addPopUp<SureCutEquipUICom>("unequipBox");
    Weak<Clip> shengguanMC;
};

} // namespace velbor
