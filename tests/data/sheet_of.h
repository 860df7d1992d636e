#pragma once

#include "core/spreadsheet.h"

namespace velbor {

/// A sheet from its rows, each written with "|" between the cells.
inline Spreadsheet sheetOf(const QStringList& lines) {
    std::vector<Spreadsheet::Row> rows;
    for (const QString& line : lines)
        rows.emplace_back(line.split(u'|'));
    return Spreadsheet{std::move(rows)};
}

} // namespace velbor
