/*
 * Turns one fight's result into the texts of a row: a numbered title, experience, copper and
 * items. Every label is set again on each call, so nothing of an earlier result stays.
 */
#include "screens/fight/auto_fight/auto_fight_message.h"

#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "shell/bundle.h"

namespace velbor {

void AutoFightMessage::setInfo(int num, const Value& target) {
    const Bundle text{"AutoFightDialog"};
    title.setText(text("AutoFightDialog_One") + str(num) + text("AutoFightDialog_Fight"));

    // The role gains what its first hero does.
    const auto gain = [&](const QString& name, const Value& amount) {
        return name + text("AutoFightDialog_jy") + str(amount.toInt());
    };
    // With heroes A at 50 and B at 30, the line shows 50 for the role, then 50 for A and 30 for B.
    QStringList gains{gain(RoleData::get().name, target[2][0][1])};
    for (const Value& hero : target[2].items())
        gains << gain(hero[0].toString(), hero[1]);
    experience.setText(gains.join(' '));

    copper.setText(text("AutoFightDialog_jl") + ' ' + text("AutoFightDialog_money") + str(target[0].toInt()));

    QStringList found;
    for (const Value& item : target[1].items())
        found << ItemData::get().getItemPicName(item[0].toInt()) + '*' + str(item[1].toInt());
    items.setText(text("AutoFightDialog_jl2") + ' ' + found.join("  "));
    // Without items only the heading would be left, so the line is hidden.
    items.setVisible(!found.isEmpty());
}

} // namespace velbor
