#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace velbor {

/// The rows of an XML Spreadsheet 2003 workbook, all worksheets in document order. No row is skipped, not a title
/// row nor an empty one, and a cell's place is its position in the row: `ss:Index` is not honoured.
class Spreadsheet {
public:
    /// Cells are numbered from 0. One beyond the row's end reads as an empty cell.
    class Row {
    public:
        Row() = default;
        explicit Row(QStringList cells) : cells(std::move(cells)) {}

        int size() const { return static_cast<int>(cells.size()); }
        QString text(int column) const { return cells.value(column); }
        /// The fraction is cut off; an empty cell, or one that is no number, gives 0.
        int toInt(int column) const;
        /// An empty cell gives 0; one that is no number gives not-a-number.
        double toReal(int column) const;
        /// The text split at every ",", nothing trimmed; an empty cell gives one empty text.
        QStringList list(int column) const { return text(column).split(u','); }

    private:
        QStringList cells;
    };

    Spreadsheet() = default;
    explicit Spreadsheet(std::vector<Row> rows) : allRows(std::move(rows)) {}

    /// Nothing when the bytes are not a well-formed XML document.
    static std::optional<Spreadsheet> parse(const QByteArray& bytes);

    const std::vector<Row>& rows() const { return allRows; }
    int size() const { return static_cast<int>(allRows.size()); }
    auto begin() const { return allRows.begin(); }
    auto end() const { return allRows.end(); }

private:
    std::vector<Row> allRows;
};

} // namespace velbor
