#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <QHash>
#include <QString>

#include <memory>

namespace velbor {

/// Small records that outlast the program. This one forgets them; a device's own keeps them.
class Storage {
public:
    virtual ~Storage() = default;
    /// Absent when nothing was stored.
    virtual Value read(const QString& record) { return records.value(record); }
    virtual void write(const QString& record, const Value& value) { records.insert(record, value); }

private:
    QHash<QString, Value> records;
};

/// A sound that is playing; it stops when it is destroyed.
class Playback {
public:
    virtual ~Playback() = default;
    virtual void setVolume(double volume) = 0;
    virtual bool isFinished() const = 0;
};

class Audio {
public:
    static constexpr int forever = 2147483647;

    virtual ~Audio() = default;
    /// Plays a file of the content so many times over. Null when there is nothing to play it on.
    virtual std::unique_ptr<Playback> play(const QString& /*path*/, double /*volume*/, int /*times*/) { return {}; }
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Whether it is an http or https address.
    static bool isWebAddress(const QString& address);
    /// Opens a web address; any other is refused.
    bool open(const QString& address);

protected:
    virtual void show(const QString& /*address*/) {}
};

class Phone {
public:
    virtual ~Phone() = default;
    virtual void keepAwake() {}
    virtual void exitApp() {}
};

/// The web page that holds the game in the social platform's edition.
class HostPage {
public:
    virtual ~HostPage() = default;
    virtual bool isAvailable() const { return false; }
    virtual void call(const QString& /*function*/, const Value& /*arguments*/) {}
};

/// What the device gives. Each starts as one that does nothing; the program and the tests put their own in.
struct Device : PerRun<Device> {
    std::unique_ptr<Storage> storage = std::make_unique<Storage>();
    std::unique_ptr<Audio> audio = std::make_unique<Audio>();
    std::unique_ptr<Browser> browser = std::make_unique<Browser>();
    std::unique_ptr<Phone> phone = std::make_unique<Phone>();
    std::unique_ptr<HostPage> hostPage = std::make_unique<HostPage>();
};

/// Hands the pages that the program has freed back to the system: the allocator keeps them otherwise, and the
/// phone counts them against the game. The game asks for it through `Drawn::handBackOncePacked`, which waits for the
/// pictures being packed to let go of theirs.
void returnFreedMemory();
/// The allocator gives each thread that allocates an arena of its own, which keeps what it freed apart from the rest.
/// The game draws on one thread and lends large pictures to a few others: two arenas serve it. Call it first.
void keepFewMemoryArenas();
/// A block of 256 KB or more, such as a large picture's pixels, goes back to the system as soon as it is freed. Left to
/// itself the allocator raises that bound to the largest block freed so far, up to 32 MB, and from then on keeps the
/// pages of such blocks: a fight's field and the veil's picture, each 9 MB at 2400 by 1080, stayed with the game after
/// they were let go. Call it first.
void handLargeBlocksBackAtOnce();
/// How long a thread of Qt's shared pool, which paints the large pictures, waits idle before it ends.
constexpr int idleHelperThreadLife = 2000;
/// Each thread of that pool that draws text keeps fonts of its own for as long as it lives: a mapping of the font
/// file, faces and glyphs. Left alone a thread waits half a minute for more work, and after a few screens a dozen
/// threads held the CJK font, 12 MB against 4 for the game's own thread. They end after `idleHelperThreadLife`
/// milliseconds now; the pool starts new ones as it needs them.
void endIdleHelperThreadsSoon();

} // namespace velbor
