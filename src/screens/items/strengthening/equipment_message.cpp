/*
 * Shows one piece of equipment in a panel. Its attributes are worked out at once from local item
 * data, while the cost of the next step is asked of the server and filled in when the reply
 * message arrives. Showing a piece therefore runs in two stages, and a reply that finds no picture
 * on show is dropped, so that a cleared panel stays empty.
 */
#include "screens/items/strengthening/equipment_message.h"

#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "net/requests/items.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

// Having exactly enough counts as affordable: 500 of 500 is white, 501 of 500 red.
Rgb colourOfCost(int cost, int owned) {
    constexpr Rgb red = 0xFF0000;
    return cost > owned ? red : theme::white;
}

} // namespace

EquipmentMessage::EquipmentMessage() : Node({.size = panelSize}) {
    // The headings start at the rows' x and advance by the same column width, so each stands over
    // its values.
    for (double x = attributes.x(); const QString& heading : text.list("attributeHeadings")) {
        table.add<Label>("heading",
            {.at = {x, 8}, .size = {column, 28}, .text = heading, .style = theme::caption, .align = Align::centre});
        x += column;
    }
    _success.setStyle(theme::highlight.sized(26).bold());
    // wupinId outlives a cleared panel, so the picture decides whether there is a piece to
    // describe.
    attachItemTip(_armImg, [this] { return showsEquipment() ? wupinId : 0; });
    onMessage(*this, CProtocol::MSG_NET_HERO_ITEM, [this](const Value& content) { setmeseeage(content); });
}

void EquipmentMessage::showEquipInfo(int id, int /*pos*/, int pic) {
    wupinId = id;
    currPic = pic;
    _armImg.ShowObject(id, 0, 1);
    _armImg.showPicture(pic);
    CToS::CToS_RequestEquipInfo(id);
    showStrInfo();
}

void EquipmentMessage::updateEquipInfo(int id, int /*pos*/, int pic) {
    wupinId = id;
    currPic = pic;
    if (showsEquipment()) {
        _armImg.ShowObject(id, 0, 1);
        _armImg.showPicture(pic);
    }
    CToS::CToS_RequestEquipInfo(id);
    showStrInfo();
}

void EquipmentMessage::clearEquipInfo() {
    _armImg.destroy();
    cleanInfo();
}

Label& EquipmentMessage::addCondition(const QString& name, QPointF at, const QString& captionKey) {
    add<Label>("caption",
        {.at = at, .size = {104, 34}, .text = text(captionKey), .style = theme::caption, .align = Align::right});
    return add<Label>(name, {.at = at + QPointF{110, 0}, .size = {180, 34}, .style = theme::value.sized(20)});
}

void EquipmentMessage::showStrInfo() {
    const StrengthenInfo* row = ItemData::get().getStrInfo(ItemId::baseOf(wupinId));
    const int level = ItemId::levelOf(wupinId);
    for (int index = 0; index < attributes.count(); ++index) {
        const AttributeBonus bonus = row ? row->bonuses.at(index) : AttributeBonus{};
        const auto valueAt = [&](int at) {
            // For a piece at level 99 the next value would be for 100, so a text stands there
            // instead; an attribute whose bonus is 0 stays blank in both columns.
            return bonus.value == 0            ? QString{}
                   : at > highestStrengthening ? text("equipmengmsg1")
                                               : str(truncated(bonus.atLevel(at)));
        };
        attributes[index].name.setText(bonus.attr);
        attributes[index].now.setText(valueAt(level));
        attributes[index].next.setText(valueAt(level + 1));
    }
}

void EquipmentMessage::setmeseeage(const Value& content) {
    const Value need = content["need"][0];
    if (!showsEquipment() || !need.isPresent())
        return;
    needID = need[0].toInt();
    const int needed = need[1].toInt();
    const int owned = need[2].toInt();
    const int copper = need[3].toInt();
    _success.setText(content["sc"].toString() + "%");
    _condition0.setText(str(copper));
    // Copper is checked against the balance held on this side, the material against the count in
    // the reply.
    _condition0.setColour(colourOfCost(copper, RoleData::get().currTB.value()));
    _condition1.setText(ItemData::get().getItemPicName(needID) + "*" + str(needed));
    _condition1.setColour(colourOfCost(needed, owned));
    _currHas.setText(str(owned));
}

// The ids stay: updateQuickBuy still asks about wupinId after the texts are gone.
void EquipmentMessage::cleanInfo() {
    for (AttributeLine& line : attributes.all())
        for (Label* label : {&line.name, &line.now, &line.next})
            label->setText({});
    for (Label* label : {&_condition0, &_condition1, &_currHas, &_success})
        label->setText({});
}

} // namespace velbor
