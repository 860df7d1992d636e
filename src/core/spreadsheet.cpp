/*
 * Turns the bytes of an XML workbook into rows of text cells in one forward pass of a stream
 * reader. A reader serves a single parse: its nested loops descend by element name, and each loop
 * ends by consuming the end tag of its own element, so the loop around it resumes at the next
 * sibling. Cells stay text, and numbers are made only when a caller asks a row for them.
 */
#include "core/spreadsheet.h"

#include "core/text.h"

#include <QXmlStreamReader>

#include <limits>

namespace velbor {
namespace {

/// Walks Workbook, Worksheet, Table, Row, Cell and Data, passing over whatever else a spreadsheet program saves.
class WorkbookReader {
public:
    explicit WorkbookReader(const QByteArray& bytes) : xml(bytes) {}

    std::optional<Spreadsheet> read() {
        std::vector<Spreadsheet::Row> rows;
        if (!xml.readNextStartElement())
            return std::nullopt;
        // The root may have any name. Its namespace is the one that enterChild demands, so a Table
        // of another namespace is skipped.
        sheetNamespace = xml.namespaceUri().toString();
        while (enterChild(u"Worksheet"))
            while (enterChild(u"Table"))
                while (enterChild(u"Row"))
                    rows.push_back(readRow());
        // The loops above also end on an XML error, and at the root's end tag. Reading on to the
        // end lets a late fault reject the whole document, so that no partial rows are returned.
        while (!xml.atEnd())
            xml.readNext();
        if (xml.hasError())
            return std::nullopt;
        return Spreadsheet{std::move(rows)};
    }

private:
    /// Enters the next child of that name; false at the end of the current element.
    bool enterChild(QStringView name) {
        while (xml.readNextStartElement()) {
            if (xml.name() == name && xml.namespaceUri() == sheetNamespace)
                return true;
            // Without the skip, the next read would descend into the unwanted element, and that
            // element's end tag would end this loop too early.
            xml.skipCurrentElement();
        }
        return false;
    }

    Spreadsheet::Row readRow() {
        QStringList cells;
        while (xml.readNextStartElement()) {
            QString value;
            while (enterChild(u"Data"))
                value += readOwnText();
            // A child without Data still adds an empty text, which keeps the later cells in their
            // columns.
            cells.append(value);
        }
        return Spreadsheet::Row{std::move(cells)};
    }

    /// The text standing directly inside the current element, each piece trimmed.
    QString readOwnText() {
        QString text;
        QString piece;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                piece += xml.text();
                continue;
            }
            // One run of characters may arrive as several tokens, so it is trimmed only once
            // another token ends it. "a <b>x</b> c" gives "ac".
            text += std::exchange(piece, {}).trimmed();
            if (token == QXmlStreamReader::EndElement)
                break;
            if (token == QXmlStreamReader::StartElement)
                xml.skipCurrentElement();
        }
        return text;
    }

    QXmlStreamReader xml;
    QString sheetNamespace;
};

} // namespace

int Spreadsheet::Row::toInt(int column) const {
    return velbor::toInt(text(column));
}

double Spreadsheet::Row::toReal(int column) const {
    const auto cell = text(column);
    bool isNumber = false;
    const double number = cell.toDouble(&isNumber);
    return isNumber || cell.isEmpty() ? number : std::numeric_limits<double>::quiet_NaN();
}

std::optional<Spreadsheet> Spreadsheet::parse(const QByteArray& bytes) {
    return WorkbookReader{bytes}.read();
}

} // namespace velbor
