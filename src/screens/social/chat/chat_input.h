#pragma once

#include "screens/social/chat/input_history.h"
#include "widgets/face_codes.h"

namespace velbor {

/// The chat's input line. A typed face code turns into its picture, and Up and Down recall earlier lines.
class TextInputUICom final : public Node {
public:
    TextInputUICom(QPointF at, const FaceList& faces, Action onEnter);

    /// What is typed, with each face as its code.
    QString line() const { return scanner.withCodes(inputUI.content()); }
    /// Moves what is typed into the history; the keyboard stays here for the next line.
    void finishLine();

private:
    void addMsgToInput(int key);

    StringFaceManage scanner;
    InputHistory history;
    TextInput& inputUI;
};

} // namespace velbor
