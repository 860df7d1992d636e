/*
 * Joins a text field to a face scanner and a history of sent lines. Typing and Enter are handled
 * by the field, whose key signal comes back to recall older lines. A caller reads line() before
 * finishLine(), which empties the field.
 */
#include "screens/social/chat/chat_input.h"

#include "shell/bundle.h"

namespace velbor {

TextInputUICom::TextInputUICom(QPointF at, const FaceList& faces, Action onEnter)
    : Node({.at = at}),
      scanner{faces},
      inputUI(add<TextInput>("inputUI", {.size = {910, 40},
                                            .prompt = Bundle{"ChatUI"}("ChatUI_inputPrompt"),
                                            .style = theme::value.sized(30),
                                            .maxChars = 100,
                                            .pictureHeight = 15,
                                            .onEnter = std::move(onEnter)})) {
    inputUI.setShortcuts(scanner.shortcuts());
    inputUI.keyPressed.add(*this, [this](int key) { addMsgToInput(key); });
}

// The content must be remembered before it is cleared, or the history would gain an empty line.
void TextInputUICom::finishLine() {
    history.remember(inputUI.content());
    inputUI.setText({});
    inputUI.takeKeyboard();
}

// With an empty history the present content is set again, so what was typed survives.
void TextInputUICom::addMsgToInput(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    // Setting the content also puts the caret at its end.
    inputUI.setContent((key == Qt::Key_Up ? history.older() : history.newer()).value_or(inputUI.content()));
}

} // namespace velbor
