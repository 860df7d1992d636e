#include "stage/label.h"

#include "stage/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace velbor {
namespace {

constexpr double smallestFit = 0.6;
constexpr double fitStep = 0.05;
constexpr double unbounded = 1e6;
/// Far more than any screen shows; laying out more would only stall the game.
constexpr qsizetype longestText = 8000;

constexpr Rgb inkOutline = 0x14110D;
constexpr Rgb paperOutline = 0xEFE4C8;

/// Whether letters of this colour would be lost in an outline of ink. A full red or purple is not.
bool isDark(Rgb colour) {
    return qGray(colour) < 90 && QColor{colour}.value() <= 0xA0;
}

/// A last line of no more than this many characters, stops aside, stands alone under the lines above it.
constexpr qsizetype widowLength = 2;
/// Longer texts, such as a page of chat, are not weighed line by line.
constexpr qsizetype longestBalanced = 400;

struct Lines {
    int count = 0;
    bool widowed = false;
    /// Every line but the last of each paragraph ends at a stop or a blank.
    bool endAtStops = true;
};

bool isStop(QChar character) {
    return character.isSpace() || QStringView{u"，。！？；：、,.!?;:"}.contains(character);
}

Lines linesOf(QTextDocument& document) {
    document.size();
    Lines lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        lines.count += count;
        for (int index = 0; index + 1 < count; ++index) {
            const QTextLine line = layout->lineAt(index);
            const QString words = block.text().mid(line.textStart(), line.textLength());
            lines.endAtStops = lines.endAtStops && !words.isEmpty() && isStop(words.back());
        }
        if (count > 1) {
            const QTextLine last = layout->lineAt(count - 1);
            QString words = block.text().mid(last.textStart(), last.textLength());
            while (!words.isEmpty() && isStop(words.back()))
                words.chop(1);
            lines.widowed = lines.widowed || words.size() <= widowLength;
        }
    }
    return lines;
}

/// Where the last line of a paragraph would hold a word or two alone, the lines are set narrower so that the last
/// one takes its share, without taking another line: as wide as they can be while each line ends at a stop, or else
/// as narrow as they go.
void avoidWidows(QTextDocument& document, double room, double letter) {
    if (document.characterCount() > longestBalanced)
        return;
    const Lines atFull = linesOf(document);
    if (!atFull.widowed)
        return;
    double narrowest = room;
    double tooNarrow = room / 2;
    constexpr double closeEnough = 1;
    while (narrowest - tooNarrow > closeEnough) {
        const double width = (narrowest + tooNarrow) / 2;
        document.setTextWidth(width);
        (linesOf(document).count == atFull.count ? narrowest : tooNarrow) = width;
    }
    for (double width = room - letter / 2; width > narrowest; width -= letter / 2) {
        document.setTextWidth(width);
        const Lines lines = linesOf(document);
        if (lines.count == atFull.count && !lines.widowed && lines.endAtStops)
            return;
    }
    document.setTextWidth(narrowest);
}

Qt::Alignment qtAlignment(Align align) {
    return align == Align::left ? Qt::AlignLeft : align == Align::centre ? Qt::AlignHCenter : Qt::AlignRight;
}

double shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

} // namespace

Label::Label() = default;
Label::~Label() = default;

Label::Label(const Options& options)
    : look(options.style),
      align(options.align),
      wrap(options.wrap),
      middle(options.middle),
      lineHeight(options.lineHeight) {
    place(options);
    setText(options.text);
}

void Label::setText(const QString& text) {
    if (!marked && text == plain)
        return;
    plain = text.left(longestText);
    marked = false;
    document.reset();
    layOut();
}

void Label::setMarkup(const Markup& markup) {
    if (marked && markup == shownMarkup)
        return;
    shownMarkup = markup;
    plain = markup.plainText();
    if (plain.size() > longestText)
        return setText(std::exchange(plain, {}));
    marked = true;
    makeDocument();
    layOut();

    if (markup.source().contains("event:") && !std::exchange(handlesLinks, true))
        on(Event::tap, [this](const Event& event) {
            if (const auto link = linkAt(mapFromScene(event.position)))
                dispatch({.type = Event::link, .param = *link, .bubbles = true, .position = event.position});
        });
}

void Label::setStyle(const TextStyle& style) {
    if (std::exchange(look, style) != style)
        layOut();
}

void Label::makeDocument() const {
    document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    QTextCursor cursor{document.get()};
    insertMarkup(cursor, shownMarkup);
    if (lineHeight > 0)
        setLineHeight(*document, lineHeight);
}

QTextDocument& Label::laidOut() const {
    if (!document)
        measure(laidRoom);
    return *document;
}

QVariant Label::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged && !value.toBool())
        document.reset();
    return Drawn::itemChange(change, value);
}

int Label::textFlags() const {
    return static_cast<int>(qtAlignment(align)) | Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
}

QSizeF Label::measure(double room) const {
    if (!marked) {
        const QFontMetricsF metrics{look.font()};
        const QRectF box{0, 0, room, unbounded};
        return metrics.boundingRect(box, textFlags(), plain).size();
    }
    if (!document)
        makeDocument();
    laidRoom = room;
    QTextOption option{qtAlignment(align)};
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    document->setDefaultTextOption(option);
    document->setDefaultFont(look.font());
    document->setTextWidth(wrap && room < unbounded ? room : -1);
    if (wrap && room < unbounded)
        avoidWidows(*document, room, look.size);
    document->setTextWidth(std::ceil(document->idealWidth()) + 1);
    return document->size() - QSizeF{1, 0};
}

void Label::layOut() {
    if (plain.isEmpty()) {
        textBox = {};
        return redraw({});
    }
    // Wrapped text goes through a document, which alone can break a word that is longer than its line, and so does
    // text of a given line height.
    if ((wrap || lineHeight > 0) && !marked)
        return setMarkup(plain);

    const QSizeF room{width() > 0 ? width() : unbounded, height() > 0 ? height() : unbounded};
    const auto fits = [&](QSizeF needed) {
        return needed.width() <= room.width() + 1 && (!wrap || needed.height() <= room.height() + 1);
    };
    fit = 1;
    QSizeF needed = measure(room.width());
    while (!fits(needed) && fit > smallestFit) {
        fit = wrap ? fit - fitStep : std::max(smallestFit, fit * room.width() / needed.width());
        needed = measure(room.width() / fit) * fit;
    }
    needed = needed.boundedTo({room.width() + 1, wrap ? room.height() + 1 : unbounded});

    const bool inMiddle = height() > 0 && (middle || !wrap);
    textBox = {
        QPointF{(width() - needed.width()) * shareBefore(align), inMiddle ? (height() - needed.height()) / 2 : 0},
        needed};
    // Plain text is the same picture wherever it shows, so a name shown again, or twice, is drawn only once.
    const std::size_t key =
        marked ? 0
               : qHashMulti(0, plain, look.size, look.colour, look.isBold, look.isOutlined, look.isUnderlined,
                     textFlags(), fit, textBox.x(), textBox.y(), textBox.width(), textBox.height());
    redraw(textBox.adjusted(-1, 0, 2, 1), key);
    // A line that comes while its page is closed is measured, and its document waits until the page opens.
    if (!isVisible())
        document.reset();
}

QRectF Label::area() const {
    return {width() > 0 ? 0 : textBox.x(), 0, width() > 0 ? width() : textBox.width(),
        height() > 0 ? height() : textBox.height()};
}

void Label::draw(QPainter& painter) const {
    painter.translate(textBox.topLeft());
    painter.scale(fit, fit);
    if (marked) {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, QColor{look.colour});
        return laidOut().documentLayout()->draw(&painter, context);
    }
    const QRectF box{{}, textBox.size() / fit};
    const bool mayBeCut = fit <= smallestFit && !plain.contains(u'\n');
    painter.setFont(look.font());
    painter.setPen(QColor{look.colour});
    painter.drawText(box, textFlags() | Qt::TextDontClip,
        mayBeCut ? QFontMetricsF{look.font()}.elidedText(plain, Qt::ElideRight, box.width() + 1) : plain);
}

Glow Label::outline() const {
    if (!look.isOutlined)
        return {};
    return {
        .colour = isDark(look.colour) ? paperOutline : inkOutline, .radius = look.size > 28 ? 2.0 : 1.2, .strength = 5};
}

void Label::onLink(std::function<void(const QString&)> action) {
    on(Event::link, [action = std::move(action)](const Event& event) { action(event.param.toString()); });
}

std::optional<QString> Label::linkAt(QPointF point) const {
    constexpr double reach = 8;
    if (marked)
        for (const QPointF offset : {QPointF{}, {0, -reach}, {0, reach}, {-reach, 0}, {reach, 0}}) {
            const QString address = laidOut().documentLayout()->anchorAt((point + offset - textBox.topLeft()) / fit);
            if (!address.isEmpty())
                return address.section(u':', 1);
        }
    return std::nullopt;
}

QPointF Label::characterCentre(int index) const {
    const QTextBlock block = marked ? laidOut().findBlock(index) : QTextBlock{};
    const int offset = index - block.position();
    const QTextLine line = block.isValid() ? block.layout()->lineForTextPosition(offset) : QTextLine{};
    if (!line.isValid())
        return textBox.center();
    const QPointF inBlock{line.cursorToX(offset) + look.size / 4.0, line.y() + line.height() / 2};
    return textBox.topLeft() + (block.layout()->position() + inBlock) * fit;
}

bool Label::stopsPointerAt(QPointF point) const {
    return Drawn::stopsPointerAt(point) || (handlesLinks && linkAt(point));
}

} // namespace velbor
