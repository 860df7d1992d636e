#include "widgets/chick_leach_string.h"

#include <algorithm>

namespace velbor::ChickLeachString {
namespace {

/// Entries have 2 to 15 characters and are never patterns. They are masked in this order, so a longer entry is
/// starred whole only if it stands before the shorter ones that it contains.
constexpr QStringView fontArr[] = {
    // Abuse.
    u"去你妈的", u"他妈的", u"妈的", u"王八蛋", u"混蛋", u"滚蛋", u"傻逼", u"傻B", u"脑残", u"白痴", u"贱人", u"婊子",
    u"畜生", u"狗日的", u"狗娘养的", u"去死吧", u"fuck", u"FUCK",
    // Posing as staff.
    u"GM", u"游戏管理员", u"官方客服", u"系统公告", u"系统消息",
    // Cheats and trade outside the game.
    u"外挂", u"出售外挂", u"私服", u"代练", u"盗号", u"刷元宝", u"低价元宝", u"低价代充", u"出售账号", u"收购账号",
    u"加Q领奖", u"恭喜您中奖", u"www.", u"http://",
    // Gambling, drugs, weapons and pornography.
    u"赌博", u"赌*博", u"博彩", u"六合彩", u"网上赌场", u"毒品", u"冰毒", u"海洛因", u"摇头丸", u"出售枪支",
    u"代开发票", u"色情", u"裸聊", u"卖淫", u"嫖娼", u"成人网站"};

/// As many stars (xinghao) as the word has characters.
QString setXingHao(QStringView word) {
    return QString{word.size(), u'*'};
}

} // namespace

bool isHitMinGan(const QString& textValue) {
    return std::ranges::any_of(fontArr, [&](QStringView word) { return textValue.contains(word); });
}

QString getMatchString(QString textValue) {
    for (const QStringView word : fontArr)
        for (auto at = textValue.indexOf(word); at >= 0; at = textValue.indexOf(word, at + word.size()))
            textValue.replace(at, word.size(), setXingHao(word));
    return textValue;
}

} // namespace velbor::ChickLeachString
