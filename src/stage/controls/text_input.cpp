/*
 * A text field built around Qt's text item, which sits in a clipping window and is moved about to
 * scroll. Keys, pasted text and composed text all end in typeText(), which filters them, inserts
 * them and turns shortcuts into pictures. User edits finish in edited(), which places the text and
 * calls onChange; setContent() skips both the filter and that callback. Once made read-only, a
 * multiline field scrolls by wheel and finger instead of following the caret.
 */
#include "stage/controls/text_input.h"

#include "core/clock.h"
#include "stage/picture.h"
#include "stage/rich_text.h"
#include "stage/stage.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velbor {
namespace {

constexpr QPointF padding{10, 4};
constexpr double wheelStep = 60;
/// Where a password field keeps the character behind each dot.
constexpr int hiddenText = QTextFormat::UserProperty;

// The skin goes in first so that the window is drawn over it. A field of 200 by 44 leaves a window
// of 180 by 36.
Node& addSkinAndWindow(TextInput& input, const TextInput::Options& options) {
    input.add<Picture>("skin", {.size = options.size, .source = options.skin});
    Node& window =
        input.add<Node>("window", {.at = padding, .size = options.size - 2 * QSizeF{padding.x(), padding.y()}});
    window.setClipsChildren(true);
    return window;
}

} // namespace

/// Qt's editor moves the caret, selects, deletes and composes; whatever would be inserted goes through the filter.
class TextInput::Editor final : public QGraphicsTextItem {
public:
    explicit Editor(TextInput& input) : QGraphicsTextItem(&input.window), input(input) {
        const Options& settings = input.settings;
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFont(settings.style.font());
        setDefaultTextColor(QColor{settings.style.colour});
        document()->setDocumentMargin(1);
        document()->setUndoRedoEnabled(false);
        // Without a width, Qt's text item would not wrap its lines.
        if (settings.multiline)
            setTextWidth(input.window.width());
        if (settings.password)
            setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData);
        else if (settings.allowed == "0-9")
            setInputMethodHints(Qt::ImhDigitsOnly);
    }

    // Qt draws a dashed frame around a text item that has focus; the flag is cleared in a copy
    // because the option is const.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
        QStyleOptionGraphicsItem withoutFocusFrame = *option;
        withoutFocusFrame.state &= ~QStyle::State_HasFocus;
        QGraphicsTextItem::paint(painter, &withoutFocusFrame, widget);
    }

protected:
    // Key presses are handled whole and reported as accepted, so Qt's own insertion never sees
    // them unless edit() passes them on. Listeners of keyPressed run after the edit and find the
    // text already changed.
    bool sceneEvent(QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QGraphicsTextItem::sceneEvent(event);
        auto* key = static_cast<QKeyEvent*>(event);
        edit(*key);
        input.keyPressed.dispatch(key->key());
        return true;
    }

    // Qt gets the composition and the replacement range but no final text, which goes through
    // typeText() instead. Deleting one of five characters takes the count from 6 to 5; if typing
    // then adds nothing, edited() must be called here, as typeText() calls it only when something
    // went in.
    void inputMethodEvent(QInputMethodEvent* event) override {
        QInputMethodEvent composing{event->preeditString(), event->attributes()};
        composing.setCommitString({}, event->replacementStart(), event->replacementLength());
        const int length = document()->characterCount();
        QGraphicsTextItem::inputMethodEvent(&composing);
        const int kept = document()->characterCount();
        input.typeText(event->commitString());
        // A phone's keyboard deletes by replacing text with nothing.
        if (kept != length && kept == document()->characterCount())
            input.edited();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QGraphicsTextItem::focusOutEvent(event);
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        // Put off until later, so that listeners don't run in the middle of Qt's focus change.
        Clock::get().soon(input, [&field = input] { field.keyboardLost.dispatch(); });
    }

private:
    // The order of the cases matters. Delete carries a text of its own above the space character,
    // so it is excluded by name; Backspace carries a control character and falls through to Qt.
    // Tab does nothing here.
    void edit(QKeyEvent& key) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            if (input.settings.multiline)
                input.typeText("\n");
            else if (input.settings.onEnter && !key.isAutoRepeat())
                input.settings.onEnter();
        } else if (key.matches(QKeySequence::Paste)) {
            input.typeText(QGuiApplication::clipboard()->text());
        } else if (!key.text().isEmpty() && key.text().front().unicode() >= u' ' && key.key() != Qt::Key_Delete) {
            input.typeText(key.text());
        } else if (key.key() != Qt::Key_Tab) {
            const int length = document()->characterCount();
            QGraphicsTextItem::keyPressEvent(&key);
            // Moving the caret leaves the character count as it was, while deleting lowers it;
            // only the latter counts as an edit.
            length == document()->characterCount() ? input.showCaret() : input.edited();
        }
    }

    TextInput& input;
};

// The editor's constructor reads `settings` and `window`, so the class must declare both ahead of
// `editor`, whatever the order written here.
TextInput::TextInput(const Options& options)
    : settings(options),
      window(addSkinAndWindow(*this, options)),
      prompt(window.add<Label>("prompt", {.size = window.size(),
                                             .text = options.prompt,
                                             .style = options.style.coloured(0x8A8068),
                                             .align = options.align,
                                             .wrap = options.multiline})),
      editor(*new Editor{*this}) { // The window owns the editor.
    place(options);
    setText(options.text);
    on(Event::tap, [this](const Event& event) {
        if (readOnly)
            return;
        takeKeyboard();
        QTextCursor cursor = editor.textCursor();
        // hitTest() wants document coordinates and may return -1, which becomes the start of the
        // text.
        cursor.setPosition(std::max(
            0, editor.document()->documentLayout()->hitTest(editor.mapFromScene(event.position), Qt::FuzzyHit)));
        editor.setTextCursor(cursor);
    });
    Stage::get().pressed.add(*this, [this](const Event& event) {
        // A press within the field keeps the focus, so the caret can be moved without losing the
        // keyboard.
        if (hasKeyboard() && !holds(event.target))
            editor.clearFocus();
    });
    followFinger();
}

// In an editable or single-line field the wheel and dragStart events are not stopped here, which
// leaves them to other handlers, such as those of a surrounding scroll area.
void TextInput::followFinger() {
    on(Event::wheel, [this](const Event& event) {
        if (!readOnly || !settings.multiline)
            return;
        scrollBy(-event.param.toNumber() * wheelStep);
        event.stop();
    });
    on(Event::dragStart, [this](const Event& event) {
        if (!readOnly || !settings.multiline)
            return;
        event.stop();
        fingerY = mapFromScene(event.position).y();
    });
    on(Event::drag, [this](const Event& event) {
        const double y = mapFromScene(event.position).y();
        // A finger that moves up 10 pixels scrolls the text up by 10.
        scrollBy(std::exchange(fingerY, y) - y);
    });
}

void TextInput::setReadOnly(const TextStyle& style) {
    readOnly = true;
    // Focus is given up while the editor still accepts input, so that focusOutEvent() clears the
    // selection and reports the loss.
    if (hasKeyboard())
        editor.clearFocus();
    editor.setTextInteractionFlags(Qt::NoTextInteraction);
    editor.setFont(style.font());
    editor.setDefaultTextColor(QColor{style.colour});
    // Finds the picture by the name that addSkinAndWindow() gave it.
    for (Node* child : childNodes())
        if (child->nodeName() == "skin")
            child->hide();
    showCaret();
}

void TextInput::scrollBy(double pixels) {
    // Text 300 high in a window of 100 may move up to -200; text that fits stays at 0.
    const double lowest = std::min(0.0, window.height() - editor.document()->size().height());
    editor.setY(std::clamp(editor.y() - pixels, lowest, 0.0));
}

// Reads the document back as plain text, with a placeholder character for each picture and the
// picture names listed in the same order. Neighbours with equal formats share a fragment: the
// password "aab" is one fragment of two dots holding "a" and another holding "b", hence the
// repetition by length. The same goes for a picture that occurs twice in a row.
TextInput::Content TextInput::content() const {
    Content result;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockNumber() > 0)
            result.text += u'\n';
        for (auto at = block.begin(); !at.atEnd(); ++at) {
            const QTextFragment fragment = at.fragment();
            const QTextCharFormat format = fragment.charFormat();
            result.text +=
                settings.password ? format.stringProperty(hiddenText).repeated(fragment.length()) : fragment.text();
            if (format.isImageFormat())
                result.pictures += QStringList(fragment.length(), format.toImageFormat().name());
        }
    }
    return result;
}

// The reverse of content(): n placeholders split the text into n + 1 pieces, with a picture put
// back after each piece but the last. Placeholders without a matching name are dropped. Neither
// `allowed` nor `maxChars` is applied.
void TextInput::setContent(const Content& content) {
    QTextCursor cursor{editor.document()};
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    const QStringList pieces = content.text.split(QChar::ObjectReplacementCharacter);
    for (int index = 0; index < pieces.size(); ++index) {
        insert(cursor, pieces[index]);
        if (index + 1 < pieces.size() && index < content.pictures.size())
            insertMarkup(cursor, Markup::picture(content.pictures[index]), settings.pictureHeight);
    }
    editor.setTextCursor(cursor);
    setLineHeight();
    showCaret();
}

void TextInput::setLineHeight() {
    // The qualified name reaches the free function; without it the call would find this method.
    if (settings.lineHeight > 0)
        velbor::setLineHeight(*editor.document(), settings.lineHeight);
}

void TextInput::insert(QTextCursor& cursor, const QString& text) const {
    // The empty format keeps new text from taking over the format of what stands before it.
    if (!settings.password)
        return cursor.insertText(text, {});
    for (const QChar character : text) {
        QTextCharFormat format;
        format.setProperty(hiddenText, QString{character});
        cursor.insertText("•", format);
    }
}

bool TextInput::hasRoomAt(const QTextCursor& cursor, qsizetype length) const {
    // characterCount() includes Qt's closing paragraph mark, hence the -1, and a selection is
    // about to be replaced, so it doesn't count. With a limit of 10, ten characters written and
    // three selected, 11 - 1 - 3 = 7 are kept and three may come in.
    const int kept = editor.document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return settings.maxChars <= 0 || kept + length <= settings.maxChars;
}

// Goes by whole code points, so an emoji made of two units is taken or left as one, though it uses
// up two of maxChars. Unwanted characters are skipped one by one: with "0-9" allowed, "1a2" enters
// "12". If nothing passes, a selection stays as it was.
void TextInput::typeText(const QString& text) {
    // `allowed` becomes the inside of a character class, so it must be written as one. The default
    // pattern needs (?s) for the dot to match a line break as well.
    const QRegularExpression allowed{settings.allowed.isEmpty() ? "(?s)." : "[" + settings.allowed + "]"};
    QTextCursor cursor = editor.textCursor();
    bool isChanged = false;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const bool breaksLine = code == U'\n' || code == QChar::LineSeparator || code == QChar::ParagraphSeparator;
        const bool isText = breaksLine ? settings.multiline : code >= U' ' && code != QChar::ObjectReplacementCharacter;
        if (!isText || !allowed.match(character).hasMatch() || !hasRoomAt(cursor, character.size()))
            continue;
        insert(cursor, character);
        // Checked after each character, so shortcuts inside pasted text are found too.
        applyShortcuts(cursor);
        isChanged = true;
    }
    if (!isChanged)
        return showCaret();
    editor.setTextCursor(cursor);
    edited();
}

// A picture takes the room of one character and is not held against `allowed`.
void TextInput::typePicture(const QString& path) {
    QTextCursor cursor = editor.textCursor();
    if (!hasRoomAt(cursor, 1))
        return;
    insertMarkup(cursor, Markup::picture(path), settings.pictureHeight);
    editor.setTextCursor(cursor);
    edited();
}

void TextInput::applyShortcuts(QTextCursor& cursor) const {
    // Looks only at the caret's own paragraph, so a shortcut can't span a line break.
    const QString typed = cursor.block().text().left(cursor.positionInBlock());
    for (auto shortcut = shortcuts.begin(); shortcut != shortcuts.end(); ++shortcut)
        if (typed.endsWith(shortcut.key())) {
            // Selects the typed shortcut backwards: with ":)" ending at position 5, the cursor
            // goes to 3 and the anchor stays at 5. The first match in the container's order ends
            // the search.
            cursor.setPosition(cursor.position() - static_cast<int>(shortcut.key().size()), QTextCursor::KeepAnchor);
            return insertMarkup(cursor, Markup::picture(shortcut.value()), settings.pictureHeight);
        }
}

void TextInput::edited() {
    showCaret();
    if (settings.onChange)
        settings.onChange();
}

// Moves the whole editor so that the caret is in view, and must follow each change to the text or
// the caret. The caret point is the bottom of its line, in the document's coordinates; a line not
// laid out yet counts as the origin.
void TextInput::showCaret() {
    const QTextCursor cursor = editor.textCursor();
    const QSizeF written = editor.document()->size();
    const QTextLayout& layout = *cursor.block().layout();
    const QTextLine line = layout.lineForTextPosition(cursor.positionInBlock());
    const QPointF caret =
        line.isValid() ? layout.position() + QPointF{line.cursorToX(cursor.positionInBlock()), line.y() + line.height()}
                       : QPointF{};
    const QSizeF spare = window.size() - written;

    if (readOnly) {
        const double share = settings.align == Align::left ? 0 : settings.align == Align::centre ? 0.5 : 1;
        // Text too wide for the window starts at its left edge, as there is no caret to follow.
        editor.setPos(
            settings.multiline ? 0 : std::max(0.0, spare.width() * share), settings.multiline ? 0 : spare.height() / 2);
    } else if (settings.multiline) {
        // With a window 100 high and the caret's line ending at 130, the text moves up by 30.
        editor.setY(std::min(0.0, window.height() - caret.y()));
    } else {
        const double share = settings.align == Align::left ? 0 : settings.align == Align::centre ? 0.5 : 1;
        // Text that fits is aligned. Wider text follows the caret: at x 250 in a window of 180 it
        // moves to -72, which leaves 2 pixels for the caret itself.
        editor.setPos(spare.width() >= 0 ? spare.width() * share : std::min(0.0, window.width() - caret.x() - 2),
            spare.height() / 2);
    }
    // Text being composed is not in the document yet, so it is checked separately; otherwise the
    // prompt would show through it.
    prompt.setVisible(!readOnly && editor.document()->isEmpty() && layout.preeditAreaText().isEmpty());
}

void TextInput::takeKeyboard() {
    editor.setFocus();
    // Focus alone need not bring back an on-screen keyboard that was dismissed while the field
    // kept its focus.
    QGuiApplication::inputMethod()->show();
}

bool TextInput::hasKeyboard() const {
    return editor.hasFocus();
}

void TextInput::selectAll() {
    if (readOnly)
        return;
    // textCursor() returns a copy, so the selection takes effect only once it is set again.
    QTextCursor cursor = editor.textCursor();
    cursor.select(QTextCursor::Document);
    editor.setTextCursor(cursor);
}

} // namespace velbor
