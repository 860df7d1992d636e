/*
 * Turns the server's positional rows into named records for the hero screens, so the meaning of
 * each index is settled here and a change in the reply's order must be followed here.
 */
#include "screens/heroes/parts/hero_replies.h"

#include "data/heroes/army_data.h"
#include "data/records.h"

#include <span>

namespace velbor {

HeroListPage HeroListPage::from(const Value& content) {
    const auto readHero = [](const Value& row) {
        return ListedHero{row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt()};
    };
    // Rows beyond heroesOnAPage are dropped: of 20, the first 13 are kept.
    const std::vector<Value> rows = content["heros"].items();
    // A page or page count below 1 is raised to 1, so that callers can clamp to the range from 1
    // to pages.
    return {.page = std::max(1, content["page"][0].toInt()),
        .pages = std::max(1, content["page"][1].toInt()),
        .owned = content["num"][0].toInt(),
        .places = content["num"][1].toInt(),
        .heroes = recordsOf(std::span{rows}.first(std::min<std::size_t>(rows.size(), heroesOnAPage)), readHero)};
}

HeroParticulars HeroParticulars::from(const Value& content) {
    const auto readPiece = [](const Value& row) {
        return ArmPiece{row[0].toInt(), row[1].toInt(), row[2].toString(), row[3].toInt()};
    };
    const Value record = content["hinf"];
    const auto number = [&](int index) { return record[index].toInt(); };
    // The head is sent as text, and its first character is dropped when there are more than four:
    // "12345" gives 2345, while "1234" stays whole.
    const QString shape = record[1].toString();
    return {.name = record[0].toString(),
        .head = toInt(shape.size() > 4 ? shape.mid(1) : shape),
        .level = number(3),
        .troop = number(24),
        .exp = number(25),
        .expNeeded = number(26),
        .attributes = {number(4), number(15), number(10), number(11), number(12), number(13)},
        .worn = recordsOf(content["eqs"].items(), readPiece)};
}

QString HeroParticulars::troopName() const {
    return ArmyData::get().getArmyDes(troop);
}

QString HeroParticulars::levelText() const {
    return "Lv." + str(level);
}

} // namespace velbor
