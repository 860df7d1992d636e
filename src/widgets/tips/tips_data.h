#pragma once

#include "core/lifetime.h"
#include "widgets/tips/caravan_goods.h"
#include "widgets/tips/item_tips_data.h"
#include "widgets/tips/show_hero.h"

namespace velbor {

/// Finds the content of item and hero tips, in the tables or by asking the server, and delivers it to
/// GameTipsManager. What the server said is kept for the rest of the login.
class TipsData : public PerLogin<TipsData> {
public:
    /// Delivers the item's text from the tables; with `ps`, its text as caravan goods.
    void prepareItemTips(int id, const std::optional<CaravanGoods>& ps = std::nullopt) const;
    /// Takes the server's record of an item, message 52.
    void getItemTips(const Value& data);
    /// Takes how worn an item is, messages 160 and 161.
    void handleItemEndure(int iid, int endure);
    /// From the server's record; "" without one.
    QString getItemDes(int id) const;

    /// Registers a hero, without which it gets no card. Registering it again makes its next card ask the server anew.
    void getPlayerHeroDataEx(int pid, int hid, const QString& pname, const QString& hname, int pj);
    /// The same from a chat line that names a hero.
    void getPlayerHeroData(const Value& data);
    /// Delivers the hero's record, or asks the server for it.
    void getHeroTips(int id) const;
    /// Takes the server's answer, message 70.
    void getHeroInfo(const Value& data);

    std::vector<ItemTipsData> allItemTips;
    std::vector<ShowHero> allPlayerHeros;

private:
    ItemTipsData& itemRecord(int id);
    void registerHero(const ShowHero& hero);
};

} // namespace velbor
