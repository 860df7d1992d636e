/*
 * Backs the device's storage, audio, browser and phone with Qt's desktop classes.
 * `useDesktopDevice` puts one of each into the shared `Device`, and the rest of the program
 * reaches them through the base classes there. The phone's `keepAwake` and the host page keep
 * their defaults, which do nothing.
 */
#include "platform/desktop.h"

#include "core/trace.h"
#include "platform/device.h"
#include "platform/files.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMediaDevices>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>

namespace velbor {
namespace {

class DesktopStorage final : public Storage {
public:
    Value read(const QString& record) override {
        // A missing record reads as an empty string; text that does not parse gives a default
        // Value.
        return Value::parse(settings.value(record).toString().toStdString()).value_or(Value{});
    }
    void write(const QString& record, const Value& value) override {
        settings.setValue(record, QString::fromUtf8(value.toJson()));
    }

private:
    QSettings settings{"Velbor", "Velbor"};
};

class DesktopPlayback final : public Playback {
public:
    DesktopPlayback(const QString& file, double volume, int times) {
        effect.setSource(QUrl::fromLocalFile(file));
        // `forever` is 2147483647 and becomes Qt's own endless mark; other counts, such as 3, pass
        // unchanged.
        effect.setLoopCount(times == Audio::forever ? QSoundEffect::Infinite : times);
        setVolume(volume);
        effect.play();
    }
    void setVolume(double volume) override { effect.setVolume(static_cast<float>(volume)); }
    // The file loads in the background, and nothing plays until then, so without the first test a
    // new sound would count as finished. One that fails to load does count as finished.
    bool isFinished() const override { return effect.status() != QSoundEffect::Loading && !effect.isPlaying(); }

private:
    QSoundEffect effect;
};

class DesktopAudio final : public Audio {
public:
    std::unique_ptr<Playback> play(const QString& path, double volume, int times) override {
        // Asked on the first sound, since starting the audio system would hold up the first frame.
        if (!hasOutput)
            hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
        const QString file = Files::get().locate(path);
        if (file.isEmpty())
            traceContentFault("No sound " + path);
        return *hasOutput && !file.isEmpty() ? std::make_unique<DesktopPlayback>(file, volume, times) : nullptr;
    }

private:
    // Empty until the first `play`, then keeps that answer.
    std::optional<bool> hasOutput;
};

class DesktopBrowser final : public Browser {
    void show(const QString& address) override { QDesktopServices::openUrl(QUrl{address}); }
};

class DesktopPhone final : public Phone {
    void exitApp() override { QCoreApplication::quit(); }
};

} // namespace

// Each assignment destroys the object that was there, so pointers taken from the Device earlier no
// longer hold.
void useDesktopDevice() {
    Device& device = Device::get();
    device.storage = std::make_unique<DesktopStorage>();
    device.audio = std::make_unique<DesktopAudio>();
    device.browser = std::make_unique<DesktopBrowser>();
    device.phone = std::make_unique<DesktopPhone>();
}

} // namespace velbor
