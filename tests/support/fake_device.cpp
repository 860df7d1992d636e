/*
 * Fills four slots of the `Device` with recorders that write down the calls instead of acting on
 * them. Each slot owns its `Recorder`, but they share one `Record`, which the test reads through
 * `FakeDevice`.
 */
#include "tests/support/fake_device.h"

#include "core/trace.h"
#include "platform/files.h"

namespace velbor {
namespace {

using SharedRecord = std::shared_ptr<FakeDevice::Record>;

/// One class plays every part of the device; it shares the record, since it may outlive the test's rig.
class Recorder final : public Audio, public Browser, public Phone, public HostPage {
public:
    explicit Recorder(SharedRecord record) : record(std::move(record)) {}

private:
    struct RecordedPlayback final : Playback {
        explicit RecordedPlayback(std::shared_ptr<FakeDevice::Sound> sound) : sound(std::move(sound)) {}
        // Letting go of the playback is what stops a sound, so that is when the record notes it.
        ~RecordedPlayback() override { sound->isStopped = true; }
        void setVolume(double volume) override { sound->volume = volume; }
        // Nothing really plays, so a sound with a set number of times is finished at once, and one
        // played `forever` is not.
        bool isFinished() const override { return sound->times != forever; }

        std::shared_ptr<FakeDevice::Sound> sound;
    };

    std::unique_ptr<Playback> play(const QString& path, double volume, int times) override {
        // A missing file is reported, and the sound is recorded all the same.
        if (!Files::get().exists(path))
            traceContentFault("No sound " + path);
        record->sounds.push_back({path, volume, times});
        // The pointer leads to the sound but keeps the whole record alive. It stays valid as more
        // sounds are added, because a `std::list` does not move its elements.
        return std::make_unique<RecordedPlayback>(std::shared_ptr<FakeDevice::Sound>{record, &record->sounds.back()});
    }
    void show(const QString& address) override { record->openedAddresses << address; }
    void keepAwake() override { record->isKeptAwake = true; }
    void exitApp() override { record->hasExited = true; }
    bool isAvailable() const override { return record->hasHostPage; }
    void call(const QString& function, const Value& arguments) override {
        record->hostPageCalls.push_back({function, arguments});
    }

    SharedRecord record;
};

} // namespace

FakeDevice::FakeDevice() {
    Device& device = Device::get();
    device.audio = std::make_unique<Recorder>(record);
    device.browser = std::make_unique<Recorder>(record);
    device.phone = std::make_unique<Recorder>(record);
    device.hostPage = std::make_unique<Recorder>(record);
}

} // namespace velbor
