#pragma once

#include "screens/army/army_text.h"
#include "screens/army/squad/squad_area.h"
#include "shell/module.h"
#include "widgets/pagers.h"
#include "widgets/window.h"

namespace velbor {

/// Picks a squad of up to six heroes, with no cells, ranks or mines. The module table does not list it: the set-army
/// screen serves in its place.
class SetArmysDialog final : public Dialog {
public:
    SetArmysDialog();

    void open() override;
    void close() override;

    /// The resting heroes, and those who go to war (chuzhan).
    void ShowHeroMsgToList(const std::vector<HeroInfo>& list);
    void ShowChuZhanHeroMsg(const std::vector<HeroInfo>& list) { _dragContainer1.showHeroes(list); }

private:
    static constexpr int perPage = 8;

    void wire(BigDragContainerUICom& area, Action onDrop);
    void showLists();
    void goToRest();
    void goToFight();
    void SetNewArmys();
    void quitPrepare();

    int selectedID = -1;
    /// The area that the dragged head came from.
    const Node* currentCanvas = nullptr;

    Window& window = add<Window>("window",
        {.size = {534, 453}, .title = armyText("setarmysmd1"), .onClose = [this] { quitPrepare(); }, .centred = true});
    BigDragContainerUICom& _dragContainer0 =
        window.add<BigDragContainerUICom>("_dragContainer0", {.at = {18, 56},
                                                                 .size = {206, 330},
                                                                 .heading = armyText("restingHeroes"),
                                                                 .slotName = "dragContainer",
                                                                 .count = perPage,
                                                                 .columns = 2});
    BigDragContainerUICom& _dragContainer1 =
        window.add<BigDragContainerUICom>("_dragContainer1", {.at = {234, 56},
                                                                 .size = {282, 330},
                                                                 .heading = armyText("setarmysmd3"),
                                                                 .slotName = "outFightCon",
                                                                 .count = 9,
                                                                 .columns = 3});
    Arrow& ShowHeroFightPage =
        window.add<Arrow>("ShowHeroFightPage", {.at = {22, 396}, .onPage = [this](int) { showLists(); }});
    Label& _dragTextPrompt =
        window.add<Label>("_dragTextPrompt", {.at = {234, 404}, .text = armyText("setarmysmd4"), .visible = false});
};

} // namespace velbor
