#pragma once

#include "core/lifetime.h"
#include "core/owner.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QTransform>

#include <deque>
#include <memory>
#include <vector>

namespace velbor {

class Drawn;

/// A baked picture's pixels, compressed with LZ4 in parts, with what it was baked for.
struct PackedPicture {
    /// Each part holds so many bytes of pixels unpacked, but the last, which holds the rest.
    static constexpr qsizetype partSize = 1024 * 1024;

    /// Away from the frames: reads the image alone. What it packs lies in `scratch`, a block as large as the worst
    /// case, of which only the pages written are taken up; `keep` moves it to a block of its own size.
    void pack(const QImage& image);
    /// On the thread that made the node, whose allocator hands freed memory back; the worker's keeps what it is given.
    void keep();
    /// Null if the bytes do not make the picture that was packed.
    QImage unpacked() const;

    QByteArray bytes;
    QByteArray scratch;
    std::vector<int> parts;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype lineLength = 0;
    /// What it was baked for, as in `Drawn::Baked`.
    QPoint offset;
    QTransform made;
    std::size_t bakedFor = 0;
};

/// Packs pictures away from the frames, one at a time, and keeps count of what the packed ones hold.
struct PackedPictures : PerRun<PackedPictures> {
    PackedPictures() { workers.setMaxThreadCount(1); }
    /// What is packed is handed back to the receiver, which must outlive every packing under way.
    ~PackedPictures() { workers.waitForDone(); }
    PackedPictures(const PackedPictures&) = delete;
    PackedPictures& operator=(const PackedPictures&) = delete;

    /// Forgets those that are gone; what the others hold.
    qsizetype prune();
    /// A packing is handed back; once none is under way, so is the memory that the pictures let go held.
    void packed();

    struct Kept {
        /// Hidden, as a closed screen, rather than covered, as the base beneath a fight or a box, it is less likely to
        /// show again soon.
        Weak<Drawn> node;
        /// Gone once the node drops it: it unpacked it, changed, or is gone.
        std::weak_ptr<const PackedPicture> picture;
    };
    QThreadPool workers;
    QObject receiver;
    /// In the order in which they were packed.
    std::deque<Kept> kept;
    /// Packings started and not yet handed back to the receiver, counted on the thread that made the nodes.
    int underWay = 0;
};

} // namespace velbor
