/*
 * Translates between "#" codes and face pictures, in both directions. For display, markup is cut
 * at its hashes and each piece's first two characters are looked up in `faceArray`. For sending,
 * the pictures of an input line are looked up in the same list. Both ways rest on its order, so
 * reordering it changes what a code means.
 */
#include "widgets/face_codes.h"

namespace velbor {
namespace {

constexpr int codeDigits = 2;

QString codeOf(qsizetype face) {
    return "#" + twoDigits(static_cast<int>(face) + 1);
}

bool startsNumericEntity(QStringView source) {
    constexpr int longestEntity = 10;
    return source.startsWith(u"&#") && source.left(longestEntity).contains(u';');
}

/// Cuts markup source at every "#" that the player would read, and so at none within a tag or an entity.
std::vector<QStringView> splitAtHashes(QStringView source) {
    std::vector<QStringView> pieces;
    const qsizetype lastTagEnd = source.lastIndexOf(u'>');
    qsizetype start = 0;
    for (qsizetype at = 0; at < source.size(); ++at) {
        // Skips a whole tag, so a "#" in an attribute is left alone. A "<" with no ">" after it
        // counts as text.
        if (source[at] == u'<' && at < lastTagEnd) {
            at = source.indexOf(u'>', at);
        } else if (startsNumericEntity(source.mid(at))) {
            // Steps onto the entity's "#", and the loop's own increment then passes it.
            ++at;
        } else if (source[at] == u'#') {
            pieces.push_back(source.mid(start, at - start));
            start = at + 1;
        }
    }
    // The first piece is what precedes any hash: "hi #01#02" gives "hi ", "01" and "02".
    pieces.push_back(source.mid(start));
    return pieces;
}

} // namespace

FaceList ViewFaceUICom::GifList() {
    FaceList faces;
    for (int face = 0; face < faceCount; ++face)
        faces += "images/faces/MyGifFace" + str(face) + ".png";
    return faces;
}

Markup StringFaceManage::GetCurrentString(const Markup& text, const Markup& head) const {
    const auto pieces = splitAtHashes(text.source());
    if (pieces.size() == 1)
        return head + text;

    Markup line = head + Markup::trusted(pieces.front().toString());
    int bareCodes = 0;
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const QString piece = pieces[index].toString();
        const QString face = faceNamedBy(piece.left(codeDigits));
        line += face.isEmpty() ? Markup::trusted("#" + piece)
                               : Markup::picture(face) + Markup::trusted(piece.mid(codeDigits));
        // A run of faces gets one blank, after its second.
        if (piece.size() == codeDigits && ++bareCodes == 2)
            line += " ";
    }
    return line + " ";
}

QString StringFaceManage::faceNamedBy(QStringView digits) const {
    // "00" asks for index -1, and `value` answers that, like a number past the end, with an empty
    // string.
    return digits.size() == codeDigits && isInteger(digits) ? faceArray.value(toInt(digits) - 1) : QString{};
}

QString StringFaceManage::withCodes(const TextInput::Content& content) const {
    QString text;
    qsizetype nextPicture = 0;
    for (const QChar character : content.text) {
        // The counter advances for unknown pictures too, which keeps later placeholders matched to
        // their own pictures.
        if (character != QChar::ObjectReplacementCharacter)
            text += character;
        else if (const qsizetype face = faceArray.indexOf(content.pictures.value(nextPicture++)); face >= 0)
            text += codeOf(face);
    }
    return text;
}

QHash<QString, QString> StringFaceManage::shortcuts() const {
    QHash<QString, QString> picturesByCode;
    for (qsizetype face = 0; face < faceArray.size(); ++face)
        picturesByCode.insert(codeOf(face), faceArray[face]);
    return picturesByCode;
}

Markup StringFaceManage::literal(const QString& text) {
    // The entity still displays as a hash, but `splitAtHashes` steps over it.
    return Markup::trusted(QString{Markup{text}.source()}.replace(u'#', "&#35;"));
}

} // namespace velbor
