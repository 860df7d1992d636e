/*
 * Turns rows of the group's event log into sentences with a time beside them. The first field of a
 * row picks the kind, which decides how the remaining fields are read; each kind's method words
 * its sentence and passes it to setSentence() with the colour for a gain or a loss.
 */
#include "screens/group/info/group_event_list.h"

#include "data/group/battle_data.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

constexpr Rgb gainColour = 0xFFFC01;
constexpr Rgb lossColour = 0xFF00C4;

QString points(qint64 honour) {
    return str(honour) + "点";
}

} // namespace

OneEventInfo::OneEventInfo() : GroupLine(columns) {
    // The time keeps this colour for good; only the sentence changes its colour with the event.
    cells[1]->setColour(gainColour);
}

void OneEventInfo::showEvent(const Value& row) {
    // Counted from 1 in the order of the rows' codes, so inserting a kind would shift those after
    // it.
    enum Kind { handedOver = 1, joined, left, fought };
    const QString name = row[1].toString();
    switch (row[0].toInt()) {
    case handedOver:
        return desmiseEvent(name, row[2].toString(), row[3].toString());
    case joined:
        return joinEvent(name, row[2].toInt(), row[3].toString());
    case left:
        return quitEvent(name, row[2].toInt(), row[3].toString());
    case fought:
        return battleEvent(name, row[2].toInt(), row[3].toInt(), row[4].toString());
    default:
        // A row of an unknown kind leaves a blank line, not the text of the event shown there
        // before.
        return setCells({});
    }
}

void OneEventInfo::desmiseEvent(const QString& oleader, const QString& nleader, const QString& time) {
    setSentence(oleader + "自觉精力不济，将司令一职让位于" + nleader, gainColour, time);
}

void OneEventInfo::joinEvent(const QString& name, int honor, const QString& time) {
    setSentence(name + "加入联盟，联盟荣誉增加" + points(honor), gainColour, time);
}

void OneEventInfo::quitEvent(const QString& name, int honor, const QString& time) {
    // The loss arrives as a negative number and is shown without its sign: -5 reads as 5. Widening
    // it first keeps the negation from overflowing at the lowest int.
    setSentence(name + "退出联盟，联盟荣誉减少" + points(-qint64{honor}), lossColour, time);
}

void OneEventInfo::battleEvent(const QString& name, int bid, int honor, const QString& time) {
    const QString battle = BattleData::get().getBattleName(bid);
    // The sign of the honour alone tells victory from defeat; 0 counts as a defeat that costs 0.
    if (honor > 0)
        setSentence(name + "的队伍成功挑战" + battle + ",联盟荣誉增加" + points(honor), gainColour, time);
    else
        setSentence(name + "的队伍挑战" + battle + "失败，联盟荣誉减少" + points(-qint64{honor}), lossColour, time);
}

void OneEventInfo::setSentence(const QString& sentence, Rgb colour, const QString& time) {
    setCells({sentence, time});
    // Set for each event, as the same line may show a gain on one page and a loss on the next.
    cells[0]->setColour(colour);
}

void GroupEventList::changePage(int page) {
    CToS::CToS_GetEventList(page, ownGroup().id);
}

} // namespace velbor
