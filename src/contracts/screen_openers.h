#pragma once

namespace velbor {

/// The main screen's function buttons, for the keyboard. Each opens its screen, or closes it when it shows.
class IScreenOpeners {
public:
    virtual ~IScreenOpeners() = default;
    virtual void onOpenHeroMessage() = 0;
    virtual void openAchievement() = 0;
    virtual void openSetArmy() = 0;
    /// The backpack (beibao).
    virtual void onClickOpenBeiBao() = 0;
    virtual void openWorkShop() = 0;
    /// Hero training (xunlian).
    virtual void openXunlian() = 0;
    /// Strengthening (qianghua).
    virtual void openQiangHua() = 0;
    virtual void openArmyGroup() = 0;
    virtual void openTransport() = 0;
    virtual void openMail() = 0;
    /// The mall (shangcheng).
    virtual void onClickInShangCheng() = 0;
};

} // namespace velbor
