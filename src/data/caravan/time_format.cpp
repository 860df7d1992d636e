/*
 * Writes durations and dates for caravan trade, taking the words around a date from a text bundle.
 */
#include "data/caravan/time_format.h"

#include "core/text.h"
#include "shell/bundle.h"

#include <QDateTime>

namespace velbor::timeFormat {

QString secondsToTimeFormat(int time) {
    const int seconds = std::max(time, 0);
    // For 3725 seconds the division gives 1 hour, and the remaining 125 seconds become "02:05".
    return formatNumber(seconds / 3600, 4) + ":" + minutesSeconds(seconds % 3600);
}

QString formatNumber(int number, int numdig) {
    // A number that is already longer keeps all its digits.
    return str(number).rightJustified(numdig, '0');
}

Markup gettime(qint64 num) {
    const Bundle text{"data"};
    const QDateTime when = QDateTime::fromSecsSinceEpoch(num);
    const QString day = str(when.date().month()) + text("DataTrans1") + str(when.date().day()) + text("DataTrans2");
    // The size and colour apply to the label only; the date follows unstyled.
    return Markup{text("DataTrans0") + ":"}.sized(18).coloured(0x7c7d2c) + Markup{day + when.toString("HH:mm")};
}

} // namespace velbor::timeFormat
