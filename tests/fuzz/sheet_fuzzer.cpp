/*
 * Reads every row of whatever parses as a sheet in three ways, from one column before the first to
 * one past the last.
 */
#include "core/spreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (const auto sheet = velbor::Spreadsheet::parse(QByteArray{data, static_cast<qsizetype>(size)}))
        for (const auto& row : *sheet)
            for (int column = -1; column <= row.size(); ++column) {
                row.toInt(column);
                row.toReal(column);
                row.list(column);
            }
    return 0;
}
