#pragma once

#include "core/owner.h"
#include "core/value.h"

#include <QByteArray>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace velbor {

class ClipFile;
class Timeline;

/// A kind of clip, from which any number can be made; false when there is none.
struct ClipClass {
    std::shared_ptr<const ClipFile> file{};
    const Timeline* timeline = nullptr;

    explicit operator bool() const { return timeline != nullptr; }
    bool hasLabel(const QString& label) const;
    /// Reads every drawing of the class and of the clips inside it now, so that none is read in the middle of an
    /// action. Drawings are otherwise read as a frame first shows them.
    void prepare() const;
};

/// A `.clip` file: drawings, and the clips made of them (docs/art.md). Both are read when they are first needed.
///
/// The file's parsed text is not kept: its clips are copied out of it, and each drawing's SVG text is kept compressed,
/// to be unpacked when the drawing is read. The packing waits for the frames after the file is read, a little in each,
/// so that a screen that reads its files shows first; a drawing read before its text is packed reads it as it stands.
/// All files share that little: those read at once are packed one after the other, the first read first.
///
/// A drawing that has been read holds its outlines, and once drawn Qt keeps them as vectors too: the crowd of the base
/// and a fight's units hold far more of those than a phone can spare. So all files together keep the drawings read
/// within `drawingsRoom`, letting go of those least recently drawn; one let go is read again when it is next drawn.
class ClipFile : public std::enable_shared_from_this<ClipFile> {
public:
    using Shared = std::shared_ptr<const ClipFile>;

    /// Null when the bytes are no clip file.
    static Shared parse(const QByteArray& bytes);
    /// The file at a path without its extension, with or without a version suffix; null when missing or broken.
    static Shared find(const QString& path);
    /// Finds it in a later turn.
    static void load(const Owner& owner, const QString& path, std::function<void(const Shared&)> done);

    explicit ClipFile(const Value& json);
    ~ClipFile();
    ClipFile(const ClipFile&) = delete;
    ClipFile& operator=(const ClipFile&) = delete;

    /// What the drawings read of all files may hold together, in bytes, by `costOfDrawing`.
    static constexpr qsizetype drawingsRoom = 9'000'000;
    /// What a drawing read and drawn holds, in bytes, for its SVG text: the outlines, their vectors and Qt's nodes.
    static qsizetype costOfDrawing(qsizetype textLength) { return 24 * textLength; }
    /// What the drawings read of all files hold now, by `costOfDrawing`.
    static qsizetype drawingsHeld();
    /// What this file keeps of its drawings' text, in bytes: all that its buffers hold, packed or not yet.
    qsizetype textHeld() const;
    /// Whether all its drawings' text is packed.
    bool isPacked() const { return toPack.empty(); }
    /// So much of all files' drawings' text is packed in a turn, the next turn one frame later: about a tenth of a
    /// millisecond.
    static constexpr qsizetype packedInATurn = 128 * 1024;
    /// How many of this file's drawings are read now.
    int drawingsRead() const;

    ClipClass findClass(const QString& name) const;
    QStringList classNames() const;

    /// Tells this file's drawings from those of any other.
    std::size_t identity() const { return serial; }
    QRectF partBounds(const QString& part) const;
    void drawPart(QPainter& painter, const QString& part) const;

private:
    struct Part {
        std::unique_ptr<QSvgRenderer> svg;
        QRectF bounds;
        bool known = false;
    };
    struct Text {
        QByteArray bytes;
        bool packed = false;
    };
    const Part& partNamed(const QString& name) const;
    /// Packs the next drawings' text of the files that wait, and leaves the rest to a frame later.
    static void packSome();
    static void packLater();

    /// The file's "clips" object, copied out of its parsed text.
    Value clips;
    /// Each drawing's SVG text as UTF-8, compressed once `packSome` came to it.
    mutable std::unordered_map<QString, Text> texts;
    /// The drawings whose text is still to be packed.
    mutable std::vector<QString> toPack;
    std::size_t serial;
    mutable std::unordered_map<QString, Part> parts;
    mutable std::map<QString, std::unique_ptr<Timeline>> timelines;
    /// The classes whose drawings have all been read.
    mutable std::set<const Timeline*> prepared;

    friend ClipClass;
};

/// A class of a file that ships with the game; a miss is a content fault.
ClipClass requireClip(const QString& path, const QString& name);
/// The class of that name in "assets/builtin/<name>", which is always at hand.
ClipClass builtinClip(const QString& name);

} // namespace velbor
