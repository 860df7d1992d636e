#include "stage/clip_file.h"

#include "core/clock.h"
#include "core/trace.h"
#include "platform/files.h"
#include "stage/timeline.h"

#include <QSvgRenderer>

#include <lz4.h>

#include <cstring>
#include <deque>
#include <list>

namespace velbor {
namespace {

struct KnownClipFiles : PerRun<KnownClipFiles> {
    QHash<QString, ClipFile::Shared> byPath;
    std::size_t count = 0;
};

/// The files whose drawings' text is still to be packed, the first read first. They share one turn a frame: a fight
/// reads twenty files at once, and a turn for each made its first frames a few milliseconds dearer each.
struct TextPacking : PerRun<TextPacking> {
    std::deque<std::weak_ptr<const ClipFile>> files;
    bool due = false;
    Owner owner;
};

/// The drawings read, of every file, the most recently drawn first.
struct ReadDrawings : PerRun<ReadDrawings> {
    struct Entry {
        std::weak_ptr<const ClipFile> file;
        std::size_t serial;
        QString part;
        qsizetype cost;
    };
    using Key = std::pair<std::size_t, QString>;

    /// Puts it first, or adds it; then lets go of the least recently drawn beyond the room, but never of this one.
    void touch(const ClipFile& file, std::size_t serial, const QString& part, qsizetype cost,
        const std::function<void(const ClipFile&, const QString&)>& letGo) {
        if (const auto found = places.find(Key{serial, part}); found != places.end()) {
            order.splice(order.begin(), order, found->second);
            return;
        }
        order.push_front({file.weak_from_this(), serial, part, cost});
        places.emplace(Key{serial, part}, order.begin());
        held += cost;
        while (held > ClipFile::drawingsRoom && order.size() > 1) {
            const Entry last = order.back();
            forget(last.serial, last.part);
            if (const auto owner = last.file.lock())
                letGo(*owner, last.part);
        }
    }

    void forget(std::size_t serial, const QString& part) {
        const auto found = places.find(Key{serial, part});
        if (found == places.end())
            return;
        held -= found->second->cost;
        order.erase(found->second);
        places.erase(found);
    }

    std::list<Entry> order;
    std::map<Key, std::list<Entry>::iterator> places;
    qsizetype held = 0;
};

/// The drawings are most of a file, and a drawing's SVG text packs to between a fifth and a third. LZ4 packs it some
/// twenty times as fast as zlib's fastest level, and unpacks it ten times as fast, for a third more bytes kept. The
/// unpacked length leads the packed bytes.
QByteArray packedText(const QByteArray& text) {
    const auto length = static_cast<int>(text.size());
    QByteArray packed(qsizetype{sizeof length} + LZ4_compressBound(length), Qt::Uninitialized);
    std::memcpy(packed.data(), &length, sizeof length);
    const int packedLength =
        LZ4_compress_default(text.constData(), packed.data() + sizeof length, length, LZ4_compressBound(length));
    // Packing writes into room for the most that the text could take, which the packed bytes would otherwise keep.
    packed.resize(qsizetype{sizeof length} + packedLength);
    packed.squeeze();
    return packed;
}

/// Empty if the bytes are broken.
QByteArray unpackedText(const QByteArray& packed) {
    int length = 0;
    if (packed.size() < qsizetype{sizeof length})
        return {};
    std::memcpy(&length, packed.constData(), sizeof length);
    QByteArray text(length, Qt::Uninitialized);
    const int packedLength = static_cast<int>(packed.size() - qsizetype{sizeof length});
    if (length < 0 ||
        LZ4_decompress_safe(packed.constData() + sizeof length, text.data(), packedLength, length) != length)
        return {};
    return text;
}

} // namespace

bool ClipClass::hasLabel(const QString& label) const {
    return timeline && timeline->frameOf(label);
}

void ClipClass::prepare() const {
    // Clips inside clips are followed as deep as a clip draws them, and a class that holds itself stops there.
    constexpr int deepestNesting = 4;
    std::vector<std::pair<ClipClass, int>> pending{{*this, 0}};
    while (!pending.empty()) {
        const auto [kind, depth] = pending.back();
        pending.pop_back();
        if (!kind || !kind.file->prepared.insert(kind.timeline).second)
            continue;
        for (const Timeline::Layer& layer : kind.timeline->layers()) {
            if (!layer.clip.isEmpty() && depth < deepestNesting)
                pending.emplace_back(kind.file->findClass(layer.clip), depth + 1);
            for (const QString& part : layer.parts())
                kind.file->partNamed(part);
        }
    }
}

ClipFile::Shared ClipFile::parse(const QByteArray& bytes) {
    const auto json = Value::parse({bytes.data(), static_cast<std::size_t>(bytes.size())});
    if (!json || !(*json)["clips"].isObject())
        return nullptr;
    auto file = std::make_shared<const ClipFile>(*json);
    if (!file->isPacked()) {
        TextPacking::get().files.push_back(file);
        packLater();
    }
    return file;
}

ClipFile::Shared ClipFile::find(const QString& address) {
    const QString path = address.section(u'?', 0, 0);
    auto& known = KnownClipFiles::get().byPath;
    Shared file = known.value(path);
    if (!file && (file = parse(Files::get().read(path + ".clip").value_or(""))))
        known.insert(path, file);
    return file;
}

void ClipFile::load(const Owner& owner, const QString& path, std::function<void(const Shared&)> done) {
    Clock::get().soon(owner, [path, done = std::move(done)] { done(find(path)); });
}

ClipFile::ClipFile(const Value& json) : clips(json["clips"].alone()), serial(++KnownClipFiles::get().count) {
    for (const auto& [name, drawing] : json["parts"].members())
        if (drawing.isText()) {
            // Made as UTF-8, the text has room for three times its length until squeezed.
            QByteArray text = drawing.toString().toUtf8();
            text.squeeze();
            texts.emplace(name, Text{std::move(text)});
            toPack.push_back(name);
        }
}

void ClipFile::packLater() {
    TextPacking& packing = TextPacking::get();
    if (!std::exchange(packing.due, true))
        Clock::get().after(packing.owner, Clock::timeOfFrame(1), &ClipFile::packSome);
}

void ClipFile::packSome() {
    TextPacking& packing = TextPacking::get();
    packing.due = false;
    // Files let go of, or packed whole, leave the queue: a turn is due only while a file has text to pack.
    const auto nextFile = [&packing]() -> Shared {
        while (!packing.files.empty()) {
            if (Shared file = packing.files.front().lock(); file && !file->toPack.empty())
                return file;
            packing.files.pop_front();
        }
        return nullptr;
    };
    for (qsizetype packed = 0; packed < packedInATurn;) {
        const Shared file = nextFile();
        if (!file)
            break;
        Text& text = file->texts.at(file->toPack.back());
        packed += text.bytes.size();
        text.bytes = packedText(text.bytes);
        text.packed = true;
        file->toPack.pop_back();
    }
    if (nextFile())
        packLater();
}

ClipFile::~ClipFile() {
    for (const auto& [name, part] : parts)
        if (part.svg)
            ReadDrawings::get().forget(serial, name);
}

qsizetype ClipFile::drawingsHeld() {
    return ReadDrawings::get().held;
}

qsizetype ClipFile::textHeld() const {
    qsizetype held = 0;
    for (const auto& [name, text] : texts)
        held += text.bytes.capacity();
    return held;
}

int ClipFile::drawingsRead() const {
    return static_cast<int>(
        std::ranges::count_if(parts, [](const auto& entry) { return entry.second.svg != nullptr; }));
}

ClipClass ClipFile::findClass(const QString& name) const {
    const Value description = clips[name];
    if (!description.isObject())
        return {};
    auto& timeline = timelines[name];
    if (!timeline)
        timeline = std::make_unique<Timeline>(description);
    return {shared_from_this(), timeline.get()};
}

QStringList ClipFile::classNames() const {
    QStringList names;
    for (const auto& [name, description] : clips.members())
        names << name;
    return names;
}

const ClipFile::Part& ClipFile::partNamed(const QString& name) const {
    Part& part = parts[name];
    if (!part.svg) {
        const auto found = texts.find(name);
        const QByteArray text = found == texts.end()   ? QByteArray{}
                                : found->second.packed ? unpackedText(found->second.bytes)
                                                       : found->second.bytes;
        part.svg = std::make_unique<QSvgRenderer>(
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 1 1'>"
            "<g id='part'>" +
            text + "</g></svg>");
        part.bounds = part.svg->boundsOnElement("part");
        if (!std::exchange(part.known, true) && (found == texts.end() || !part.svg->isValid()))
            traceContentFault("A clip's part " + name + " is missing or broken");
        ReadDrawings::get().touch(*this, serial, name, costOfDrawing(text.size()),
            [](const ClipFile& file, const QString& gone) { file.parts[gone].svg.reset(); });
    } else {
        ReadDrawings::get().touch(*this, serial, name, 0, {});
    }
    return part;
}

QRectF ClipFile::partBounds(const QString& name) const {
    // The bounds outlast the drawing, so that posing a clip does not read it again.
    if (const auto found = parts.find(name); found != parts.end() && found->second.known)
        return found->second.bounds;
    return partNamed(name).bounds;
}

void ClipFile::drawPart(QPainter& painter, const QString& name) const {
    // The view box maps onto itself, and nothing cuts off what lies outside it.
    partNamed(name).svg->render(&painter, QRectF{0, 0, 1, 1});
}

ClipClass requireClip(const QString& path, const QString& name) {
    const auto file = ClipFile::find(path);
    const ClipClass found = file ? file->findClass(name) : ClipClass{};
    if (!found)
        traceContentFault("No clip " + name + " in " + path);
    return found;
}

ClipClass builtinClip(const QString& name) {
    return requireClip("assets/builtin/" + name, name);
}

} // namespace velbor
