#include "screens/main/messages/add_window_ui_com.h"

#include "contracts/items.h"
#include "contracts/tasks.h"
#include "contracts/tutorial.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/role.h"
#include "shell/tell.h"
#include "widgets/guide_marks.h"

namespace velbor {
namespace {

// The server writes the confirming label in its traditional form when it wants an answer.
constexpr auto confirmLabel = u"確定";
constexpr auto cancelLabel = u"取消";
constexpr auto closeLabel = "确定";
enum Answer { confirmed = 1, cancelled = 2 };

constexpr int mostButtons = 4;

/// Where one to four buttons stand.
struct ButtonRow {
    std::array<double, mostButtons> x;
    double y = 120;
    double width = 96;
};
constexpr ButtonRow buttonRows[] = {
    {{396}, 132, 104}, {{162, 336}, 120, 120}, {{90, 256, 416}}, {{20, 162, 336, 436}, 120, 72}};

QStringList labelsOf(const Value& list) {
    QStringList labels;
    for (const Value& label : list.isText() || list.isNumber() ? std::vector{list} : list.items())
        if (labels.size() < mostButtons && !labels.contains(label.toString()))
            labels << label.toString();
    return labels.isEmpty() ? QStringList{closeLabel} : labels;
}

/// The refusals of a strengthening step that give the strengthen button back, to the letter: one exclamation mark
/// short is another message.
constexpr std::array<const char16_t*, 3> strengtheningRefusals{u"强化失败!!!", u"缺少强化材料!!!!", u"缺少游戏币!!!!"};

/// Some refusals arrive only as a question, and the screens that asked must hear of them.
void passOnRefusal(const QString& message) {
    if (std::ranges::any_of(strengtheningRefusals, [&](const char16_t* refusal) { return message == refusal; }))
        tell(ModuleDictionary::QIANGHUA, &IQianghua::showButton);
    if (message == "背包空间不足!")
        tell(ModuleDictionary::ACHIEVEMENT, &IAchievement::tipsAchive);
}

} // namespace

addWindowUICom::addWindowUICom(const Value& question) : questionType(question["type"].toString()) {
    setSize(background.size());
    setTaps(Taps::solid);
    setModal(true);
    GetServersData(question["msg"].toString(), labelsOf(question["lst"]));
}

void addWindowUICom::GetServersData(const QString& message, const QStringList& labels) {
    _title.setText(message);
    passOnRefusal(message);
    const ButtonRow& row = buttonRows[labels.size() - 1];
    const Button* guided = nullptr;
    for (int index = 0; index < labels.size(); ++index) {
        const QString& label = labels[index];
        const auto& button = add<Button>("button" + str(index),
            {.at = {row.x[index], row.y}, .size = {row.width, 54}, .label = label, .onTap = [this, label] {
                 press(label);
             }});
        if (XinShouYinDaoData::get().isAlert && (label == confirmLabel || labels.size() == 1))
            guided = &button;
    }
    // Once every button stands, so that the arrow can keep clear of the others.
    if (guided) {
        auto& marks = add<GuideMarks>("guideMarks");
        marks.pointAt(*guided);
        guideMarks = &marks;
    }
}

void addWindowUICom::press(const QString& label) {
    remove();
    if (label == confirmLabel) {
        // The tutorial hears of the answer whenever it waits for one, though it may have begun after this question.
        if (XinShouYinDaoData::get().isAlert) {
            removeXSData();
            tell(ModuleDictionary::XINSHOUYINDAO, &ITutorial::showCloseHeroXunLian);
        }
        CToS::c2s_dialog_Data(questionType, confirmed);
    } else if (label == cancelLabel) {
        CToS::c2s_dialog_Data(questionType, cancelled);
    }
}

void addWindowUICom::removeXSData() {
    if (!guideMarks)
        return;
    std::exchange(guideMarks, nullptr)->remove();
    XinShouYinDaoData::get().isAlert = false;
}

} // namespace velbor
