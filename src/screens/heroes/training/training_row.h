#pragma once

#include "screens/heroes/training/training_progress.h"
#include "shell/bundle.h"
#include "stage/controls/bar.h"
#include "stage/controls/check_box.h"
#include "widgets/buttons.h"

namespace velbor {

inline constexpr Bundle trainingText{"heroxunlianinfomd"};

/// One hero of the training (XunLian) list, counting down while the hero trains.
class OneHeroXunLianMsgUICom final : public Node {
public:
    /// Bubbles up once the row has asked the server to stop its hero's training.
    static constexpr auto stopRequested = "stopRequested";

    OneHeroXunLianMsgUICom();

    /// The record's own values; a training hero's countdown comes with `setTrainingData`.
    void setInfoShow(const TrainingHero& hero);
    /// Total seconds, seconds left, the whole training's experience and what the level still needs.
    void setTrainingData(int tt, int ct, int te, int nextexp);
    /// Clears and hides the row.
    void ThisShowVisible();
    /// Lets one second pass.
    void upgrading();
    void processSpeedResult(int left);

    void setStatus(const QString& key);
    /// The times and the gain, and while time is left the two buttons.
    void showTrainingControls(bool shown);
    bool isSelected() const { return _selected.isChecked(); }
    void setSelected(bool selected) { _selected.setChecked(selected); }

private:
    Label& addColumn(const QString& name, double left, double width, const TextStyle& style);
    void showLevel();
    void showTimes();
    void clearTimes();
    void showButtons(bool shown);
    void onSelected();
    void askToStop();
    void speedUp();

    int heroID = 0;
    TrainingProgress progress;

    Picture& plate = add<Picture>("plate", {.size = {1056, 44}, .source = "row"});
    /// It reaches over the name, so that a tap on either ticks it.
    CheckBox& _selected =
        add<CheckBox>("_selected", {.at = {6, 0}, .size = {250, 44}, .onChange = [this](bool) { onSelected(); }});
    Label& _heroName = addColumn("_heroName", 54, 124, theme::title.sized(21));
    Label& _heroLevel = addColumn("_heroLevel", 178, 84, theme::value);
    Label& xunlian = addColumn("xunlian", 262, 104, theme::body);
    Bar& _perEx = add<Bar>("_perEx", {.at = {376, 11}, .size = {140, 22}, .skin = "barBlue"});
    Node& times = add<Node>("times", {.visible = false});
    Label& _leftTime = addColumn("_leftTime", 530, 110, theme::highlight.sized(20));
    Label& _totalTime = addColumn("_totalTime", 640, 90, theme::body);
    Label& _getEx = addColumn("_getEx", 730, 116, theme::good);
    Button& _addSpeedBtn = add<ButtonBigSizePublic>("_addSpeedBtn", {.at = {856, 2},
                                                                        .size = {94, 40},
                                                                        .label = trainingText("oneheroxunlian2"),
                                                                        .style = theme::button.sized(18),
                                                                        .onTap = [this] { speedUp(); }});
    Button& _StopBtn = add<PublicButton>("_StopBtn", {.at = {956, 2},
                                                         .size = {94, 40},
                                                         .label = trainingText("oneheroxunlian3"),
                                                         .style = theme::button.sized(18),
                                                         .onTap = [this] { askToStop(); }});
};

} // namespace velbor
