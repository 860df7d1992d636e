#pragma once

#include "screens/heroes/training/training_row.h"
#include "widgets/price_tag.h"
#include "widgets/simple_canvas_container.h"
#include "widgets/window.h"

namespace velbor {

/// A chosen hero, with what the hours give and cost.
class OneHeriXuyZhengUIcom final : public Node {
public:
    void init(const QString& heroName, int heroLevel);
    void setData(qint64 hourTB, qint64 hourEXP, int hours);
    void clean();

private:
    Picture& plate = add<Picture>("plate", {.size = {548, 44}, .source = "row"});
    Label& _heroName =
        add<Label>("_heroName", {.size = {150, 44}, .style = theme::value.sized(20), .align = Align::centre});
    Label& _heroLevel = add<Label>("_heroLevel", {.at = {150, 0}, .size = {90, 44}, .align = Align::centre});
    Label& _totalExp =
        add<Label>("_totalExp", {.at = {240, 0}, .size = {154, 44}, .style = theme::good, .align = Align::centre});
    /// The copper (tongbi).
    Label& _tongbiText = add<Label>(
        "_tongbiText", {.at = {394, 0}, .size = {154, 44}, .style = theme::highlight, .align = Align::centre});
};

/// Sets the hours of the chosen heroes' drill (XiuZheng), shows its cost and gain, and starts it.
class HeroXiuZhengUICom final : public Node {
public:
    /// Bubbles up once the start has been requested.
    static constexpr auto startRequested = "startRequested";

    HeroXiuZhengUICom();

    /// Replaces the heroes, and goes back to one hour.
    void Sentarr(const std::vector<TrainingHero>& heroes);
    /// Takes the hours from their text.
    void onChangeText();
    void openBuyXunLianFree() const;
    /// Centres the plan on the stage. Nothing calls it: the plan stands below the list's column heads.
    void centre() { window.centreOnStage(); }

private:
    static constexpr int mostHours = 10;

    void addHourButton(const QString& name, double x, const QString& skin, int change, const char* unitKey);
    void setHours(int hours, const char* unitKey);
    void showCosts();
    void onClickXunLian();
    void sureTrain();
    void dismiss(const char* hoursKey);

    struct Entry {
        int heroId;
        int level;
        OneHeriXuyZhengUIcom* row;
    };

    std::vector<Entry> entries;
    int inputValueTime = 1;

    // Below the training list's column heads, which it would otherwise cut in half, and above its buttons.
    Window& window = add<Window>(
        "window", {.at = {309, 101}, .size = {632, 474}, .title = trainingText("startTitle"), .onClose = [this] {
                       dismiss("heroxiuzheng4");
                   }});
    Picture& ground = window.add<Picture>("ground", {.at = {24, 62}, .source = "images/training/plan.png"});
    SimpleCanvasContainer& container =
        ground.add<SimpleCanvasContainer>("container", {.at = {10, 42}, .size = {568, 236}});
    Label& nobody = ground.add<Label>("nobody", {.at = {0, 130},
                                                    .size = {584, 40},
                                                    .text = trainingText("nobodyChosen"),
                                                    .style = theme::caption.sized(20),
                                                    .align = Align::centre});
    Label& hoursCaption = window.add<Label>("hoursCaption",
        {.at = {44, 356}, .size = {110, 44}, .text = trainingText("hours"), .style = theme::caption.sized(20)});
    Picture& hoursGround = window.add<Picture>("hoursGround", {.at = {258, 356}, .size = {116, 44}, .source = "input"});
    Label& _textInput = hoursGround.add<Label>("_textInput", {.size = {116, 44},
                                                                 .text = trainingText("heroxiuzheng4"),
                                                                 .style = theme::value.sized(22),
                                                                 .align = Align::centre});
    Label& costCaption = window.add<Label>("costCaption", {.at = {44, 416},
                                                              .size = {110, 44},
                                                              .text = trainingText("heroxiuzheng12"),
                                                              .style = theme::caption.sized(20)});
    PriceTag& useTb = window.add<PriceTag>("useTb", {.at = {164, 416}, .size = {240, 44}, .amount = 0});
    Button& _jumpBut = window.add<ButtonBigSizePublic>(
        "_jumpBut", {.at = {440, 412}, .label = trainingText("heroxiuzheng2"), .onTap = [this] { onClickXunLian(); }});
};

} // namespace velbor
