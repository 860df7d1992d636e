#include "stage/packed_pictures.h"

#include "stage/baking_turns.h"
#include "stage/drawn.h"
#include "stage/stage.h"

#include <QCoreApplication>

#include <lz4.h>

#include <algorithm>

namespace velbor {

void PackedPicture::pack(const QImage& image) {
    const qsizetype total = image.sizeInBytes();
    qsizetype room = 0;
    for (qsizetype from = 0; from < total; from += partSize)
        room += LZ4_compressBound(static_cast<int>(std::min(partSize, total - from)));
    scratch = QByteArray{room, Qt::Uninitialized};
    qsizetype written = 0;
    for (qsizetype from = 0; from < total; from += partSize) {
        const int length = static_cast<int>(std::min(partSize, total - from));
        const int packedLength = LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()) + from,
            scratch.data() + written, length, static_cast<int>(room - written));
        if (packedLength <= 0) {
            scratch.clear();
            parts.clear();
            return;
        }
        parts.push_back(packedLength);
        written += packedLength;
    }
    scratch.truncate(written);
    size = image.size();
    format = image.format();
    lineLength = image.bytesPerLine();
}

void PackedPicture::keep() {
    bytes = QByteArray{scratch.constData(), scratch.size()};
    scratch = {};
}

QImage PackedPicture::unpacked() const {
    QImage image{size, format};
    if (image.isNull() || image.bytesPerLine() != lineLength || bytes.isEmpty())
        return {};
    const qsizetype total = image.sizeInBytes();
    qsizetype from = 0;
    const char* source = bytes.constData();
    for (const int packedLength : parts) {
        const int length = static_cast<int>(std::min(partSize, total - from));
        if (length <= 0 || source + packedLength > bytes.constData() + bytes.size() ||
            LZ4_decompress_safe(source, reinterpret_cast<char*>(image.bits()) + from, packedLength, length) != length)
            return {};
        source += packedLength;
        from += length;
    }
    return from == total ? image : QImage{};
}

qsizetype PackedPictures::prune() {
    std::erase_if(kept, [](const Kept& each) { return each.picture.expired(); });
    qsizetype held = 0;
    for (const Kept& each : kept)
        if (const auto picture = each.picture.lock())
            held += picture->bytes.size();
    return held;
}

qsizetype Drawn::packedRoom(double density) {
    return qRound(packedScreens * Stage::width * Stage::height * density * density * 4);
}

qsizetype Drawn::packedHeld() {
    return PackedPictures::get().prune();
}

void Drawn::finishPacking() {
    PackedPictures& packing = PackedPictures::get();
    packing.workers.waitForDone();
    QCoreApplication::sendPostedEvents(&packing.receiver, QEvent::MetaCall);
}

void Drawn::letGoOfLargePicture() {
    if (baked.bytes() < largePicture || packing)
        return;
    if (artKey)
        forgetShared(qHashMulti(bakedFor, artKey));
    // A picture that stands in for one still to be baked is not worth keeping.
    if (waiting || bakedFor == 0) {
        baked = {};
        bakedFor = 0;
        waiting = false;
        return;
    }
    packing = std::make_shared<PackedPicture>();
    packing->offset = baked.offset;
    packing->made = baked.made;
    packing->bakedFor = bakedFor;
    packing->parts.reserve(baked.bytes() / PackedPicture::partSize + 1);
    // The worker reads only the pixels, shared with the pixmap, which nothing paints on; the node may be gone by the
    // time it is done.
    QObject* const receiver = &PackedPictures::get().receiver;
    ++PackedPictures::get().underWay;
    PackedPictures::get().workers.start(
        [image = baked.pixmap.toImage(), picture = packing, node = Weak<Drawn>{this}, receiver]() mutable {
            picture->pack(image);
            image = {};
            QMetaObject::invokeMethod(
                receiver,
                [picture, node] {
                    if (Drawn* drawn = node.get(); drawn && drawn->packing == picture)
                        drawn->packingDone();
                    PackedPictures::get().packed();
                },
                Qt::QueuedConnection);
        });
}

void PackedPictures::packed() {
    // What the stage let go as a box or a screen covered it is gone only now, its pixels and the worker's scratch: the
    // blocks freed lie between those kept, where the allocator would hold their pages for as long as the cover stands.
    if (--underWay == 0)
        Drawn::handBackOncePacked();
}

void Drawn::packingDone() {
    const std::shared_ptr<PackedPicture> done = std::exchange(packing, {});
    done->keep();
    baked = {};
    bakedFor = 0;
    waiting = false;
    if (done->bytes.isEmpty())
        return;
    packed = done;
    PackedPictures& packings = PackedPictures::get();
    packings.kept.push_back({this, done});
    // Those packed first go first, the hidden before the covered, each only if its node still holds it. Whether it is
    // hidden is asked now: what was packed under a cover may have been hidden since, as a screen closed beneath a box.
    qsizetype held = packings.prune();
    for (const bool hidden : {true, false})
        for (auto each = packings.kept.begin(); held > packedRoom(screenDensity()) && each != packings.kept.end();) {
            Drawn* const node = each->node.get();
            if (node && node->isVisible() == hidden) {
                ++each;
                continue;
            }
            const std::shared_ptr<const PackedPicture> picture = each->picture.lock();
            if (picture && node && node->packed == picture) {
                held -= picture->bytes.size();
                node->packed = nullptr;
            }
            each = packings.kept.erase(each);
        }
}

bool Drawn::unpack(const std::shared_ptr<const PackedPicture>& kept, std::size_t wanted) {
    if (!kept || kept->bakedFor != wanted)
        return false;
    const auto start = std::chrono::steady_clock::now();
    QImage image = kept->unpacked();
    if (image.isNull())
        return false;
    baked = {QPixmap::fromImage(std::move(image)), kept->offset, kept->made};
    countMade(baked.bytes());
    bakedFor = wanted;
    holdBaked();
    BakingTurns::get().spent += millisecondsSince(start);
    return true;
}

} // namespace velbor
