#pragma once

#include "stage/label.h"

#include <QHash>

class QTextCursor;

namespace velbor {

/// A field that the player types in, by keyboard or input method. A tap gives it the keyboard and a press anywhere
/// else takes it away.
class TextInput : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{200, 44};
        QString text{};
        /// Shown dimly while it is empty.
        QString prompt{};
        TextStyle style = theme::value.sized(20);
        Align align = Align::left;
        /// How many characters can be typed, a picture counting as one; 0 sets no limit.
        int maxChars = 0;
        /// The characters that can be typed, as within a regular expression's brackets: "0-9", "^ ". "" allows all.
        QString allowed{};
        bool multiline = false;
        /// How far apart the lines of a field of several lines stand; 0 leaves that to the font.
        double lineHeight = 0;
        bool password = false;
        /// Inline pictures are scaled down to this; 0 leaves them as they are.
        double pictureHeight = 0;
        QString skin = "input";
        /// Called when the player has changed the text.
        Action onChange{};
        /// Called on Enter in a field of one line.
        Action onEnter{};
        double scale = 1;
        bool visible = true;
    };

    /// Text with inline pictures: each U+FFFC of the text stands for the next path.
    struct Content {
        QString text{};
        QStringList pictures{};

        bool operator==(const Content&) const = default;
    };

    explicit TextInput(const Options& options);

    QString text() const { return content().text; }
    /// Neither filtered nor limited, and `onChange` is not called.
    void setText(const QString& text) { setContent({text}); }
    Content content() const;
    void setContent(const Content& content);

    /// Both insert at the caret, as typing does.
    void typeText(const QString& text);
    void typePicture(const QString& path);
    /// Codes that turn into a picture as soon as they have been typed.
    void setShortcuts(const QHash<QString, QString>& picturesByCode) { shortcuts = picturesByCode; }

    void takeKeyboard();
    bool hasKeyboard() const;
    void selectAll();

    /// Shows its text in a style of its own straight on what lies beneath, from its start: the player can neither type
    /// in it nor select it. A field of several lines then scrolls by finger and wheel.
    void setReadOnly(const TextStyle& style);
    bool isReadOnly() const { return readOnly; }

    /// Keys (Qt::Key) that go down while it has the keyboard.
    Signal<int> keyPressed;
    Signal<> keyboardLost;

private:
    class Editor;

    void insert(QTextCursor& cursor, const QString& text) const;
    void applyShortcuts(QTextCursor& cursor) const;
    bool hasRoomAt(const QTextCursor& cursor, qsizetype length) const;
    void edited();
    void showCaret();
    void scrollBy(double pixels);
    void setLineHeight();
    void followFinger();

    Options settings;
    bool readOnly = false;
    double fingerY = 0;
    QHash<QString, QString> shortcuts;
    Node& window;
    Label& prompt;
    Editor& editor;
};

} // namespace velbor
