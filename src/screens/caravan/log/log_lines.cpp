#include "screens/caravan/log/log_lines.h"

#include "data/caravan/queryinfo.h"
#include "screens/caravan/caravan_parts.h"

#include <QDateTime>

namespace velbor {
namespace {

enum EntryKind { runEntry = 1, detailEntry = 2, actionEntry = 3 };

QString phrase(int number) {
    return caravanText("setusernoteAs" + str(number));
}

/// One of `count` names whose phrases are numbered from `first`; "" for a code outside them.
QString nameOf(int code, int first, int count) {
    return code >= 1 && code <= count ? phrase(first + code - 1) : QString{};
}

/// The detail is "goods*count*from*to". Five phrases, numbered from `first`, stand around those four.
QString describeRun(const QString& detail, int first) {
    const QStringList parts = detail.split('*');
    const auto city = [&](int index) {
        return Queryinfo::cityName(toInt(parts.value(index)), "transportmd", "setusernoteAs", 17);
    };
    return phrase(first) + city(2) + phrase(first + 1) + city(3) + phrase(first + 2) +
           nameOf(toInt(parts.value(0)), 8, 9) + phrase(first + 3) + parts.value(1) + phrase(first + 4);
}

std::optional<QString> describe(int kind, int action, const QString& detail, bool isOwn) {
    switch (kind) {
    case runEntry:
        return describeRun(detail, isOwn ? 27 : 35);
    case detailEntry:
        return phrase(isOwn ? 32 : 40) + detail + (isOwn ? QString{"。"} : phrase(41));
    case actionEntry:
        return phrase(isOwn ? 33 : 42) + nameOf(action, 1, 7) + phrase(isOwn ? 34 : 43);
    default:
        return std::nullopt;
    }
}

/// A friend's entry is an own one with the friend's name in front.
void addLines(std::vector<LogLine>& lines, const Value& entries, bool isOwn) {
    const int at = isOwn ? 0 : 1;
    for (const Value& entry : entries.items()) {
        const auto words = describe(entry[at].toInt(), entry[at + 1].toInt(), entry[at + 2].toString(), isOwn);
        if (!words)
            continue;
        const QString name = isOwn ? QString{} : entry[0].toString();
        const QDateTime time = QDateTime::fromSecsSinceEpoch(entry[at + 3].toInt64());
        lines.push_back({name + *words, time.toString("yyyy-M-d H:mm:ss")});
    }
}

} // namespace

std::vector<LogLine> setNoteData(const Value& obj) {
    std::vector<LogLine> lines;
    addLines(lines, obj["myself"], true);
    addLines(lines, obj["friends"], false);
    return lines;
}

} // namespace velbor
