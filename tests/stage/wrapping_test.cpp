/*
 * Compares the line breaks of a wrapping label with those of a greedy Qt layout. For a range of
 * widths, the test lays a text out with `fullLines`, notes whether that leaves one or two letters
 * on the last line, and reads the label's own lines back with `shownLines`. The label must take as
 * many lines as the greedy layout and still end on more than two letters. Two counters make sure
 * that the range of widths met the cases in question.
 */
#include "stage/label.h"
#include "tests/support/stage_rig.h"

#include <QTextLayout>

#include <set>

namespace velbor {
namespace {

/// The lines that the text would take when broken wherever the line is full.
QStringList fullLines(const QString& text, const QFont& font, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextLayout layout{text, font};
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

/// What a line holds but its stops at the end.
qsizetype lettersOf(QString line) {
    // Stops do not count as letters: "练吗？" gives 2, so it is still too short for a last line. A
    // line of nothing but stops gives 0.
    while (!line.isEmpty() && QStringView{u"，。！？"}.contains(line.back()))
        line.chop(1);
    return line.size();
}

/// The lines as the label shows them, from where each character stands.
QStringList shownLines(const Label& label) {
    QStringList lines;
    double lastY = -1;
    for (int index = 0; index < label.text().size(); ++index) {
        const double y = label.characterCentre(index).y();
        // The first character opens a line, and so does a step down of more than one unit. Smaller
        // differences in height stay within the line.
        if (lines.isEmpty() || y > lastY + 1)
            lines << QString{};
        lines.back() += label.text().at(index);
        lastY = y;
    }
    return lines;
}

TEST(Wrapping, NoParagraphLeavesAWordAloneOnItsLastLineOrTakesAnotherAndItBreaksAtAStopWhereItCan) {
    StageRig rig;
    Node& screen = Stage::get().content().add<Node>("screen");
    int widowsMet = 0;
    int stopsTried = 0;
    for (const QString text :
        {"武将在训练期间不能出战，确定开始训练吗？", "要停止这名武将的训练吗？已获得的经验会保留，铜币不退还。",
            "花费10个元宝让车队立即到达？", "看看谁是全服最强的指挥官。"}) {
        for (double width = 150; width <= 520; width += 6) {
            auto& label = screen.add<Label>("text", {.size = {width, 0}, .text = text, .wrap = true});
            const QStringList full = fullLines(text, label.style().font(), width);
            const bool widowed = full.size() > 1 && lettersOf(full.back()) <= 2;
            widowsMet += widowed;
            const QStringList shown = shownLines(label);
            // Of two lines, the first may end at the comma.
            if (widowed && full.size() == 2 && full.front().size() >= 12 && text.startsWith("武将")) {
                // The expected line has 12 characters with its comma, so the condition asks for a
                // full first line of at least 12. A narrower label could not hold the clause.
                EXPECT_EQ(shown.front(), "武将在训练期间不能出战，") << width;
                ++stopsTried;
            }
            EXPECT_EQ(shown.size(), full.size()) << text.toStdString() << " at " << width;
            if (shown.size() > 1) {
                EXPECT_GT(lettersOf(shown.back()), 2) << shown.join('|').toStdString() << " at " << width;
            }
            // The next width adds a label under the same name, so this one goes first.
            label.remove();
            rig.settle();
        }
    }
    EXPECT_GT(widowsMet, 3) << "the widths tried must meet lines left alone";
    EXPECT_GT(stopsTried, 0);
}

} // namespace
} // namespace velbor
