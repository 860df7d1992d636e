#pragma once

#include "stage/row.h"
#include "widgets/tips/tip_box.h"

namespace velbor {

class HeadIcon;

/// The card of a hero: head, name, level and troop kind, the fighting values, and what the hero wears.
class HeroTips final : public ITips {
public:
    HeroTips();

    void setPosition(QPointF pos) override;
    void updateShow(const TipContent& param) override;

private:
    class Field;

    /// A field under each caption of the bundle "utils" that has one of these numbers.
    Row<Field>& addFields(const QString& name, QPointF at, int columns, const std::vector<int>& captions);
    void showValues(const ShowHeroInfo& info);
    void showEquipment(const ShowHeroInfo& info);

    Node& backdrop;
    HeadIcon& head;
    Row<Field>& identity;
    Row<Field>& values;
    Row<Field>& equipment;
    Row<Field>& skills;
};

} // namespace velbor
