#pragma once

#include <QString>

#include <concepts>
#include <cstdint>

namespace velbor {

/// A number as decimal text; a whole number has no point.
QString str(double number);

template <std::integral T>
QString str(T number) {
    return QString::number(number);
}

/// Text read as a number, blanks around it aside; 0 when it is none.
double toNumber(QStringView text);

/// The same, with the fraction cut off and the result held within the range of an int.
int toInt(QStringView text);

/// Cuts the fraction off and holds the result within the range of an int; not-a-number gives 0.
int truncated(double number);

/// Whether the text is one or more decimal digits, with an optional minus sign before them.
bool isInteger(QStringView text);

/// "07" for 7.
QString twoDigits(int number);

/// "01:02:03" and "62:03" for 3723 seconds; a negative count reads as 0.
QString hoursMinutesSeconds(int seconds);
QString minutesSeconds(int seconds);

/// The MD5 digest of the UTF-8 text, as 32 lowercase hexadecimal digits.
QString md5(const QString& text);

/// Whether outside text may become part of a file name: letters, digits, "_" and "-" only.
bool isSafeName(QStringView text);

} // namespace velbor
