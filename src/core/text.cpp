/*
 * Converts between numbers and text and checks the form of text, keeping no state. Reading an int
 * goes through toNumber and then truncated, so text that is no number ends as 0 and one that is
 * too large ends at the limit of int.
 */
#include "core/text.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velbor {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

QString str(double number) {
    // Below 1e18 the cast cannot overflow a qint64, which reaches about 9.2e18. 5.0 gives "5",
    // while 0.5, infinity and not-a-number go on to the general format.
    if (number == std::trunc(number) && std::abs(number) < 1e18)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15);
}

double toNumber(QStringView text) {
    const double number = text.trimmed().toDouble();
    return std::isfinite(number) ? number : 0;
}

int toInt(QStringView text) {
    return truncated(toNumber(text));
}

int truncated(double number) {
    using Limits = std::numeric_limits<int>;
    // Held in range before the cast, because casting a double that int cannot hold is undefined:
    // 3e9 gives 2147483647.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool isInteger(QStringView text) {
    if (text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

QString twoDigits(int number) {
    return str(number).rightJustified(2, u'0');
}

QString hoursMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 3600) + ":" + minutesSeconds(seconds % 3600);
}

QString minutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

QString md5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isSafeName(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) {
        // isLetter alone would accept letters of every script, hence the limit to ASCII.
        return isDigit(c) || (c.unicode() < 128 && c.isLetter()) || c == u'_' || c == u'-';
    });
}

} // namespace velbor
