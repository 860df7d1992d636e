#pragma once

#include "screens/army/mines/drag_field_bomb.h"
#include "screens/army/mines/mine_plan.h"
#include "screens/army/placement_panel.h"
#include "stage/row.h"
#include "widgets/wupin.h"

namespace velbor {

/// The mines tab: the mines in stock and the twenty cells of the field. Every change sends the whole layout.
class SetBombPanel final : public PlacementPanel {
public:
    SetBombPanel();

    /// Shows the first page of the stock and the mines as the server last stored them.
    void init();
    void resetShow(int page) override;
    void setJunxian(int jx) { junxian = jx; }
    void changeFightBomb();

    /// After every drop from the stock that the rank had room for.
    Signal<> dropped;

private:
    static constexpr int COUNT_PER_PAGE = 10;

    void initBomb(const Value& content);
    void onAddBomb(int mine, int pos);
    void onBombChange(int from, int to);
    void onClick(int pos);
    void delFightBomb();
    void setBombCallBack();
    void refuse(const char* reason);
    void showField();
    void showMinesLeft();

    MinePlan plan;
    /// The military rank.
    int junxian;
    /// A load has trimmed the layout, and the save that follows needs no confirmation.
    bool firsthandle = false;
    /// The stock and the stored layout have come.
    bool isLoaded = false;
    int repliesOwed = 0;
    /// How many of those would confirm a save over a refusal that is on show.
    int repliesToHush = 0;

    Row<wupin>& _wp = listArea.add<Row<wupin>>(
        "_wp", {.at = {46, 66}, .count = COUNT_PER_PAGE, .pitch = 104, .rowPitch = 84, .columns = 2});
    Row<DragFieldBomb>& _fieldBomb =
        add<Row<DragFieldBomb>>("_fieldBomb", {.at = {374, 150}, .count = MinePlan::positionCount});
    Button& _delFieldBomb = add<Button>("_delFieldBomb",
        {.at = {714, 577}, .size = {140, 44}, .label = armyText("setbombpanel6"), .onTap = [this] { delFightBomb(); }});
    /// Never shown, since every change is saved as it is made.
    Button& _setFieldBomb = add<Button>("_setFieldBomb", {.at = {586, 577},
                                                             .label = armyText("setbombpanel5"),
                                                             .onTap = [this] { changeFightBomb(); },
                                                             .visible = false});
};

} // namespace velbor
