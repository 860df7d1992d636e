#pragma once

#include "core/lifetime.h"
#include "platform/device.h"

#include <map>

namespace velbor {

/// The sounds by id, with one mute switch for the music and one for the effects.
class SoundManager : public PerRun<SoundManager> {
public:
    void addSound(const QString& id, const QString& path) { _sounds.insert(id, path); }
    bool hasSound(const QString& id) const { return !_sounds.value(id).isEmpty(); }

    /// An id that is not registered is silent. Music that is playing starts over; effects may overlap.
    void playSound(const QString& id, double vol = 1, int timesToRepeat = Audio::forever);
    /// Stops the latest playback of the id.
    void stopSound(const QString& id) { _currPlayingSounds.erase(id); }

    void BGSoundMute(bool mute = true);
    /// Unmuting is heard only in effects that start later.
    void EffSoundMute(bool mute = true);

    bool bgMute = false;
    bool effMute = false;

private:
    QHash<QString, QString> _sounds;
    std::map<QString, std::unique_ptr<Playback>> _currPlayingSounds;
    /// Effects that were still sounding when their id was played again.
    std::vector<std::unique_ptr<Playback>> fadingEffects;
};

/// The ids of the game's sounds, and the two mute switches in local storage.
namespace AllGameSound {

inline constexpr auto BG = "BG";
inline constexpr auto FIGHT_BG = "fight_BG";
inline constexpr auto CLOSE = "close";
inline constexpr auto OPEN = "open";
inline constexpr auto SURE = "sure";
inline constexpr auto SELECT = "select";

/// Registers every sound file.
void init();
void readLocalStorage();
void BGMute(bool mute);
void EffMute(bool mute);

} // namespace AllGameSound

/// Plays a sound once at full volume: `playEffect(AllGameSound::SURE)`.
void playEffect(const QString& id);

} // namespace velbor
