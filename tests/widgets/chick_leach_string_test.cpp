#include "widgets/chick_leach_string.h"

#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(WordFilter, MasksExactMatchesInTheOrderOfTheList) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"今晚攻打鸡鸣关", "今晚攻打鸡鸣关"},
        {"白痴说白痴", "**说**"},
        {"我是GM007", "我是**007"},
        {"我是gm007", "我是gm007"},
        // The longer entry stands before the shorter one in it, and then after.
        {"他妈的", "***"},
        {"出售外挂", "出售**"},
        // No entry is a pattern.
        {"wwwx 赌了博", "wwwx 赌了博"},
        {"www.赌*博", "*******"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(ChickLeachString::getMatchString(text), masked);
        EXPECT_EQ(ChickLeachString::isHitMinGan(text), text != masked) << text;
    }
}

} // namespace
} // namespace velbor
