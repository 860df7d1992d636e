#pragma once

#include "stage/controls/button.h"
#include "stage/row.h"

namespace velbor {

/// The types of daily task.
namespace DailyTaskConst {
enum Type { MATERIAL = 1, CURRENCY, CARD, EQUIPMENT, DRUG, SKILLBOOK };
} // namespace DailyTaskConst

/// The tab of one type, with a picture of its task's status.
class DailyTypeTask final : public Button {
public:
    explicit DailyTypeTask(int index);

    void setSelect(bool selected) { setSelected(selected); }
    void setStatusPic(int status);

private:
    Picture& statusPic = add<Picture>("statusPic", {.size = {16, 16}, .visible = false});
};

/// The frame around the chosen tab.
class CurrSelect final : public Node {
public:
    CurrSelect();
};

/// The choice between the six types. Only the first is offered, so the screen keeps these hidden.
class DailyTypeTabs final : public Node {
public:
    explicit DailyTypeTabs(const std::function<void(int type)>& onChosen);

    void select(int type);
    void updateTaskStatus();

private:
    Row<DailyTypeTask>& _type = add<Row<DailyTypeTask>>("_type", {.count = DailyTaskConst::SKILLBOOK, .rowPitch = 48});
    CurrSelect& currsel = add<CurrSelect>("currsel");
};

} // namespace velbor
