/*
 * Merges a server message into an item's record and writes the text of its tip. A table pairs
 * message keys with number members, so one loop copies whatever numbers the message carries. The
 * text is joined from helpers that each give their lines or nothing, because a number still at
 * `unset` drops its line and a group without lines drops the gap after it too. Bombs leave this
 * path at once and are worded from their id and blast power.
 */
#include "widgets/tips/item_tips_data.h"

#include "core/text.h"
#include "data/game_const_data.h"
#include "data/heroes/army_data.h"
#include "data/records.h"
#include "widgets/tips/item_tip_texts.h"
#include "widgets/tips/tips_utils.h"

namespace velbor {
namespace {

using Record = ItemTipsData;
using TipsUtils::tipLabel;

constexpr int unset = Record::unset;
constexpr int equipmentType = 2;

// The key is the server's word and not always the member's name: "in" fills `ins` and "use" fills
// `canuse`. A number without a row here is never read from the message.
constexpr std::pair<const char*, int Record::*> numberKeys[] = {{"id", &Record::id}, {"type", &Record::type},
    {"upos", &Record::upos}, {"hpos", &Record::hpos}, {"lv", &Record::lv}, {"att", &Record::att},
    {"attadd", &Record::attadd}, {"def", &Record::def}, {"defadd", &Record::defadd}, {"bj", &Record::bj},
    {"bjadd", &Record::bjadd}, {"in", &Record::ins}, {"inadd", &Record::inadd}, {"out", &Record::out},
    {"outadd", &Record::outadd}, {"speed", &Record::speed}, {"speedadd", &Record::speedadd}, {"tp", &Record::tp},
    {"tpadd", &Record::tpadd}, {"mj", &Record::mj}, {"mjadd", &Record::mjadd}, {"will", &Record::will},
    {"willadd", &Record::willadd}, {"pow", &Record::pow}, {"powadd", &Record::powadd}, {"hp", &Record::hp},
    {"sq", &Record::sq}, {"price", &Record::price}, {"lmpow", &Record::lmpow}, {"nj", &Record::nj},
    {"use", &Record::canuse}, {"xdl", &Record::xdl}};

QString line(int label, const QString& value) {
    return tipLabel(label) + ": " + value + "\n";
}

/// Lines, if there are any, and an empty one after them.
Markup paragraph(const Markup& lines) {
    return lines.isEmpty() ? lines : lines + "\n";
}

// Equipment tells where it is worn instead of its type. A role's place wins over a hero's, and
// with neither set there is no line.
QString kindLine(const Record& item) {
    if (item.type != equipmentType)
        return item.type == unset ? QString{} : TipsUtils::ItemType[item.type] + "\n";
    if (item.upos != unset)
        return line(1, TipsUtils::ItemPlayerType[item.upos]);
    return item.hpos == unset ? QString{} : line(2, TipsUtils::ItemHeroType[item.hpos]);
}

// A `job` of {0} gives label 5 after label 4, other kinds are listed with a space after each, and
// an empty list drops the line.
QString conditionLines(const Record& item) {
    QString troops;
    for (const int troop : item.job)
        troops += troop == 0 ? tipLabel(5) : ArmyData::get().getArmyDes(troop) + " ";
    return (item.lv == unset ? QString{} : line(3, str(item.lv))) + (item.job.empty() ? QString{} : line(4, troops));
}

Markup valueLines(const Record& item) {
    const std::pair<int, int> values[] = {{item.att, item.attadd}, {item.def, item.defadd}, {item.bj, item.bjadd},
        {item.ins, item.inadd}, {item.out, item.outadd}, {item.speed, item.speedadd}, {item.tp, item.tpadd},
        {item.mj, item.mjadd}, {item.will, item.willadd}, {item.pow, item.powadd}};
    Markup lines;
    // The labels are numbered in the order of the lines.
    int label = 6;
    // The label moves on even when a line is skipped, so each value keeps its own: with just `def`
    // set, its line still has label 7. The ten pairs take 6 to 15, which leaves 16 for `hp` and 17
    // for `sq`. A new pair would shift all labels after it.
    for (const auto& [value, added] : values) {
        if (value != unset)
            lines += tipLabel(label) + " " + str(value) + (added == unset ? QString{} : "+" + str(added)) + "\n";
        ++label;
    }
    for (const int restored : {item.hp, item.sq}) {
        if (restored != unset)
            lines += tipLabel(label) + Markup{str(restored)}.coloured(0x92d050) + "\n";
        ++label;
    }
    return lines;
}

} // namespace

void ItemTipsData::initData(const Value& data) {
    for (const auto& [key, field] : numberKeys)
        if (data.has(key))
            this->*field = data[key].toInt();
    if (data.has("name"))
        name = data["name"].toString();
    if (data.has("des"))
        des = data["des"].toString();
    // The list is replaced as a whole, not added to.
    if (data.has("job"))
        job = intsOf(data["job"]);
}

Markup ItemTipsData::getInfoString() const {
    if (TipsUtils::isBomb(id))
        return comboBombTips(id, lmpow);
    // Graded ids carry the grade in their last digit, so 31204 gets the colour of grade 4. Ids
    // outside the range get that of grade 0.
    const bool isGraded = id >= 30000 && id < 38000;
    return Markup{name}.coloured(GameConstData::gradeColour(isGraded ? id % 10 : 0)) + "\n\n" +
           paragraph(kindLine(*this) + conditionLines(*this)) + paragraph(valueLines(*this)) +
           paragraph(price == unset ? QString{} : line(0, str(price))) + TipsUtils::lightBlue(des);
}

} // namespace velbor
