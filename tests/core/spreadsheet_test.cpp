/*
 * Parses small workbooks built in memory and checks which cells Spreadsheet keeps, how a Row
 * converts them and which input is refused.
 */
#include "core/spreadsheet.h"

#include "tests/support/testing.h"

#include <cmath>

namespace velbor {
namespace {

QByteArray workbook(const QByteArray& worksheets) {
    // The default namespace and ss are the same one and x is another, so ss:Index belongs to the
    // sheet and x:Row does not.
    return R"(<?xml version="1.0"?><Workbook xmlns="urn:sheet" xmlns:ss="urn:sheet" xmlns:x="urn:other">)" +
           worksheets + "</Workbook>";
}

std::vector<QStringList> cellsOf(const Spreadsheet& sheet) {
    std::vector<QStringList> rows;
    for (const auto& row : sheet) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < row.size(); ++column)
            cells.append(row.text(column));
    }
    return rows;
}

TEST(Spreadsheet, ReadsEveryRowOfEveryWorksheetByPosition) {
    const auto sheet = Spreadsheet::parse(workbook(R"(
        <Styles><Row><Cell><Data>no table</Data></Cell></Row></Styles>
        <Worksheet><Table ss:ExpandedRowCount="1"><Column/>
            <Row><Cell><Data> a &amp; b </Data></Cell><Cell/><Cell ss:Index="8"><Data>c</Data></Cell></Row>
            <x:Row><Cell><Data>foreign</Data></Cell></x:Row>
            <Row/>
        </Table></Worksheet>
        <Worksheet><Table>
            <Row><Cell><Comment><Data>note</Data></Comment><Data>d <B>bold</B> e</Data></Cell></Row>
        </Table></Worksheet>)"));
    ASSERT_TRUE(sheet);
    // The empty cell keeps its place, but ss:Index does not move "c" to column 8. Rows outside a
    // worksheet or in a foreign namespace are skipped, and so are a comment's Data and the bold
    // text within a cell.
    EXPECT_THAT(cellsOf(*sheet), ElementsAre(ElementsAre("a & b", "", "c"), IsEmpty(), ElementsAre("de")));
}

TEST(Spreadsheet, ConvertsCells) {
    const Spreadsheet::Row row{{"-2.9", "", "word", "4, 2"}};
    // Cut towards zero, not rounded down to -3. A column past the end reads as 0, as a word does.
    EXPECT_EQ(row.toInt(0), -2);
    EXPECT_EQ(row.toInt(2), 0);
    EXPECT_EQ(row.toInt(9), 0);
    EXPECT_EQ(row.toReal(0), -2.9);
    EXPECT_EQ(row.toReal(1), 0);
    EXPECT_TRUE(std::isnan(row.toReal(2)));
    EXPECT_THAT(row.list(3), ElementsAre("4", " 2"));
    // An empty cell gives a list of one empty text, not an empty list, so callers that loop over
    // it get one turn.
    EXPECT_THAT(row.list(1), ElementsAre(""));
}

TEST(Spreadsheet, RefusesMalformedFiles) {
    // Nothing at all, no XML, a document that breaks off, and a second element after the root.
    for (const auto& bytes :
        {QByteArray{}, QByteArray{"text"}, workbook("<Worksheet><Table><Row>"), workbook("") + "<More/>"})
        EXPECT_FALSE(Spreadsheet::parse(bytes)) << bytes.toStdString();
}

} // namespace
} // namespace velbor
