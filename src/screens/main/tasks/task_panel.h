#pragma once

#include "screens/main/panels/scale_up_or_right_ui.h"
#include "screens/main/tasks/task_main_ui_com.h"

namespace velbor {

/// The tracker's panel at the right edge. Folded, only its handle shows.
class TaskPanel final : public Node {
public:
    static constexpr double foldedX = 1210;

    TaskPanel();

    /// Takes the task lists of a reply, {ctake, take}. The tracker itself draws only from the shared task data.
    void initTaskData(const Value& content);

    /// The current main task.
    int lvId;
    /// The acceptable and the accepted tasks of `initTaskData`.
    std::vector<Value> saveTaskArr;
    std::vector<Value> saveTaskArr2;

private:
    Picture& background =
        add<Picture>("background", {.at = {40, 0}, .size = {382, 374}, .source = "images/publicImage/3201.png"});

public:
    TaskMainUICom& _task = add<TaskMainUICom>("_task", {.at = {54, 8}});
    ScaleUpOrRightUI& _scaleBtn1 =
        add<ScaleUpOrRightUI>("_scaleBtn1", {.at = {0, 278}, .onTap = [this] { _scaleBtn1.setDirectRight(foldedX); }});
};

} // namespace velbor
