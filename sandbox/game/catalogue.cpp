/*
 * Loads the game's tables once, on construction, into maps keyed by id, and afterwards only looks
 * things up. A sheet or story that cannot be read leaves its table empty instead of stopping the
 * start, so callers must expect null for any id. The pointers handed out lead into the maps and
 * last as long as their entries.
 */
#include "sandbox/game/catalogue.h"

#include "core/text.h"
#include "platform/files.h"

#include <QResource>

#include <algorithm>

namespace velbor::sandbox {
namespace {

// Serves both the sheet parser and the addition of attributes: one that is not listed here is
// neither read nor summed.
constexpr std::pair<QStringView, int Attributes::*> attributeNames[] = {{u"生命", &Attributes::life},
    {u"攻击", &Attributes::attack}, {u"防御", &Attributes::defence}, {u"命中", &Attributes::hit},
    {u"闪避", &Attributes::dodge}, {u"速度", &Attributes::speed}};

EquipmentKind equipmentFrom(const Spreadsheet::Row& row) {
    EquipmentKind kind{row.toInt(0), {}, row.toInt(2), row.toInt(4), {}};
    // A 0 names no troop kind, so a list of just 0 stays empty and the piece suits everyone.
    for (const QString& troop : row.list(1))
        if (toInt(troop) != 0)
            kind.troops.push_back(toInt(troop));
    // From column 5 on, bonuses come in threes: name, value and step per strengthening level.
    // Unknown names are skipped.
    for (int column = 5; column < row.size(); column += 3)
        for (const auto& [name, attribute] : attributeNames)
            if (row.text(column) == name)
                kind.bonuses.push_back({attribute, row.toInt(column + 1), row.toReal(column + 2)});
    return kind;
}

Value readStory() {
    const QByteArray json = QResource{":/sandbox/world/main_tasks.json"}.uncompressedData();
    return Value::parse(json.toStdString()).value_or(Value{});
}

template <class T>
const T* lookUp(const std::map<int, T>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

Attributes& Attributes::operator+=(const Attributes& other) {
    for (const auto& [name, attribute] : attributeNames)
        this->*attribute += other.*attribute;
    return *this;
}

bool EquipmentKind::suits(int troop) const {
    return troops.empty() || std::ranges::count(troops, troop) > 0;
}

// A value of 40 with a step of 2.5 gives 50 at strengthening 4. Each bonus becomes a whole number
// before it is added.
Attributes EquipmentKind::bonusAt(int strengthening) const {
    Attributes total;
    for (const Bonus& bonus : bonuses)
        total.*bonus.attribute += truncated(bonus.value + bonus.step * strengthening);
    return total;
}

Spreadsheet readSheet(const QString& name) {
    const auto bytes = Files::get().read("cfg/" + name + ".xml");
    return Spreadsheet::parse(bytes.value_or(QByteArray{})).value_or(Spreadsheet{});
}

Catalogue::Catalogue() : story(readStory()) {
    // Rows without a positive id are skipped. In all four tables insert keeps the first row when
    // an id is repeated.
    for (const auto& row : readSheet("allItems"))
        if (const int id = row.toInt(0); id > 0)
            items.insert({id, {id, row.text(1), row.text(2), row.toInt(3), row.toInt(4), row.toInt(5), row.toInt(6)}});
    for (const auto& row : readSheet("itemStrengthen"))
        equipments.insert({row.toInt(0), equipmentFrom(row)});
    for (const auto& row : readSheet("playerRank"))
        ranks.insert({row.toInt(0), {row.toInt(0), row.text(1), row.toInt(3), row.toInt(4)}});
    for (const auto& row : readSheet("ArmyInfo"))
        troops.insert({row.toInt(0), {row.toInt(0), row.text(1), row.toInt(2), row.text(3)}});
}

// Item 20307 is looked up as 20300, while a mine such as 51110 keeps its id.
const ItemKind* Catalogue::item(int id) const {
    return lookUp(items, baseIdOf(id));
}

const EquipmentKind* Catalogue::equipment(int id) const {
    return lookUp(equipments, baseIdOf(id));
}

// Ranks and troops have no strengthening, so their ids are used unchanged.
const MilitaryRank* Catalogue::rank(int id) const {
    return lookUp(ranks, id);
}

const TroopKind* Catalogue::troop(int id) const {
    return lookUp(troops, id);
}

QString Catalogue::nameOf(int itemId) const {
    const ItemKind* kind = item(itemId);
    return kind ? kind->name : QString{};
}

} // namespace velbor::sandbox
