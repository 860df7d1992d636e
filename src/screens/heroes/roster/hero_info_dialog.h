#pragma once

#include "contracts/heroes.h"
#include "contracts/purchases.h"
#include "shell/module.h"

namespace velbor {

class HeroMainUI;

/// The hero screen: opens and closes its panel, hands it the replies, and leads the newbie guide's second step.
class HeroInfoDialog final : public Dialog, public IHeroMsg, public IHeroScreen, public IQuickBuy, public ISpeedUp {
public:
    HeroInfoDialog();

    void init() override;
    void open() override;
    void close() override;
    void close2() override;
    void changeXSPosition() override;
    void showDelHero() override;
    void updateMir() override;

    void GetNetHeroMsg(const Value& content) override;
    void GetNetOneHeroMsg(const Value& content) override;
    void GetNetHeroBeiBao(const Value& content) override;
    void getHeroBeiBaoWare(const Value& content) override;
    void GetNetHeroPutArmPos(const Value& content) override;
    void GetNetHeroCutArmPos(const Value& content) override;
    void DeleteHero(const Value& content) override;
    void handleAddResult(int total) override;

    // This screen shows neither skills nor strengthening, and asks anew for whatever else may have changed.
    void GetNetFlushHeroZhuangBei(const Value&) override {}
    void GetNetHeroBeiDongSkill(const Value&) override {}
    void GetNetHeroZhuDongSkill(const Value&) override {}
    void freshHeroUI() override {}
    void freshHeroFresh() override {}
    void getNewSkillTime(const Value&) override {}
    void learnNewSkill(const Value&) override {}
    void showEquipInfo(int) override {}
    void changeEquipID(int) override {}
    void changeHeroEquipID(int, int, int) override {}
    void handleUpBZResult(const Value&) override {}
    void updateQuickBuy() override {}
    void speedupResult(const Value&) override {}

private:
    void startOver();

    HeroMainUI& _heroMain;
};

} // namespace velbor
