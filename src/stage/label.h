#pragma once

#include "core/markup.h"
#include "core/observable.h"
#include "core/text.h"
#include "stage/drawn.h"
#include "stage/theme.h"

class QTextDocument;

namespace velbor {

enum class Align { left, centre, right };

/// Shows text: plain, unless it is handed a Markup.
///
/// Without a width it is as wide as its text, and `at` is its left end, middle or right end as it is aligned. With a
/// width, text that would not fit is set smaller. With a height, a line stands in the middle and wrapped text at the
/// top; without one (`.size = {300, 0}`), it is as high as its text.
class Label : public Drawn {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        QString text{};
        TextStyle style = theme::body;
        Align align = Align::left;
        bool wrap = false;
        /// Sets wrapped text in the middle of the height too.
        bool middle = false;
        /// From the top of one line to the top of the next, in pixels; 0 leaves the font's own.
        double lineHeight = 0;
        double scale = 1;
        bool visible = true;
    };

    Label();
    explicit Label(const Options& options);
    ~Label() override;

    void setText(const QString& text);
    void setMarkup(const Markup& markup);
    /// What the player reads.
    const QString& text() const { return plain; }

    /// Shows a field now and whenever it changes; numbers are written out, and a number that is not there is blank.
    template <class T>
    void bind(const Observable<T>& field) {
        field.bind(*this, [this](const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                setText(str(value));
            else if constexpr (requires { value.has_value(); })
                setText(value ? str(*value) : QString{});
            else
                setText(value);
        });
    }

    const TextStyle& style() const { return look; }
    void setStyle(const TextStyle& style);
    void setColour(Rgb colour) { setStyle(look.coloured(colour)); }

    /// The room that the text takes.
    QSizeF textSize() const { return textBox.size(); }
    /// The share of its style's size at which the text is set: below 1 where it was set smaller to fit.
    double fitted() const { return fit; }
    QRectF area() const override;

    /// Runs when a link is tapped, with what follows its "event:".
    void onLink(std::function<void(const QString&)> action);
    /// The link at or within a thumb's reach of a point in its own coordinates.
    std::optional<QString> linkAt(QPointF point) const;
    /// The middle of the character at an index of `text()`, in its own coordinates; only for markup.
    QPointF characterCentre(int index) const;
    /// Whether it holds the document that lays out its markup now. A hidden label lets it go, as the chat's hundreds
    /// of lines do while their page is closed, and makes it again from its markup when it is next drawn, measured or
    /// asked for a link.
    bool holdsDocument() const { return document != nullptr; }

protected:
    void resized() override { layOut(); }
    void draw(QPainter& painter) const override;
    Glow outline() const override;
    bool stopsPointerAt(QPointF point) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void layOut();
    QSizeF measure(double room) const;
    void makeDocument() const;
    /// Its document, made again and laid out as it was last measured if it was let go.
    QTextDocument& laidOut() const;
    int textFlags() const;

    QString plain;
    Markup shownMarkup;
    /// Whether it shows `shownMarkup`, through a document; plain text is drawn without one, which is several times
    /// cheaper.
    bool marked = false;
    mutable std::unique_ptr<QTextDocument> document;
    /// The room that the document was last measured in.
    mutable double laidRoom = 0;
    TextStyle look;
    Align align = Align::left;
    bool wrap = false;
    bool middle = false;
    double lineHeight = 0;
    bool handlesLinks = false;
    /// How much the text is shrunk to fit.
    double fit = 1;
    QRectF textBox;
};

} // namespace velbor
