#pragma once

#include "core/markup.h"
#include "stage/controls/text_input.h"

// In chat lines and announcements a face travels as a code: "#01" is the first picture of the face list.
namespace velbor {

/// The pictures of the faces, in the order of their codes.
using FaceList = QStringList;

namespace ViewFaceUICom {

inline constexpr int faceCount = 34;
FaceList GifList();

} // namespace ViewFaceUICom

/// Turns face codes into pictures and back.
class StringFaceManage {
public:
    FaceList faceArray{};

    /// `head` as it stands, then `text` with its faces. A code that names no face stays text.
    Markup GetCurrentString(const Markup& text, const Markup& head = {}) const;

    /// What an input line holds, with each face written as its code; other pictures are dropped.
    QString withCodes(const TextInput::Content& content) const;
    /// For `TextInput::setShortcuts`.
    QHash<QString, QString> shortcuts() const;

    /// Plain text in which no code is ever found, such as a name within a notice.
    static Markup literal(const QString& text);

private:
    /// The picture that the two characters after a "#" name; "" when they name none.
    QString faceNamedBy(QStringView digits) const;
};

} // namespace velbor
