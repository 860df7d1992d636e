/*
 * Plays registered sounds and keeps their playbacks, applying separate mute switches to music and
 * effects. The switches live twice: the manager's flags govern what is heard, while local storage
 * only remembers them, so changing one does not change the other until the stored values are read
 * back.
 */
#include "shell/sound.h"

namespace velbor {
namespace {

constexpr auto soundCookie = "gamesound";

bool isMusic(const QString& id) {
    return id == AllGameSound::BG || id == AllGameSound::FIGHT_BG;
}

void storeSwitch(const char* key, bool mute) {
    // Both switches share one stored object, so it is read, changed and written back whole to keep
    // the other switch.
    Storage& storage = *Device::get().storage;
    storage.write(soundCookie, storage.read(soundCookie).set(key, mute));
}

} // namespace

void SoundManager::playSound(const QString& id, double vol, int timesToRepeat) {
    if (!hasSound(id))
        return;
    std::erase_if(fadingEffects, [](const auto& playback) { return playback->isFinished(); });
    // An earlier effect is moved aside to sound to its end; earlier music is released with this
    // statement, before the new playback starts.
    if (auto earlier = _currPlayingSounds.extract(id); earlier && !isMusic(id))
        fadingEffects.push_back(std::move(earlier.mapped()));

    const bool isMuted = isMusic(id) ? bgMute : effMute;
    // Muted sounds still start, at volume 0, so that music can be made audible later by unmuting.
    if (auto playback = Device::get().audio->play(_sounds[id], isMuted ? 0 : vol, timesToRepeat))
        _currPlayingSounds.emplace(id, std::move(playback));
}

void SoundManager::BGSoundMute(bool mute) {
    bgMute = mute;
    for (const auto& [id, playback] : _currPlayingSounds)
        if (isMusic(id))
            playback->setVolume(mute ? 0 : 1);
}

void SoundManager::EffSoundMute(bool mute) {
    effMute = mute;
    if (!mute)
        return;
    // Overlapped effects are dropped outright, while the latest of each id plays on silently.
    fadingEffects.clear();
    for (const auto& [id, playback] : _currPlayingSounds)
        if (!isMusic(id))
            playback->setVolume(0);
}

void AllGameSound::init() {
    const auto add = [](const QString& id, const QString& file) {
        SoundManager::get().addSound(id, "assets/sound/" + file + ".wav");
    };
    add(BG, "bg3");
    add(FIGHT_BG, "fight8");
    // The id doubles as the file name: "foot" becomes assets/sound/move/foot.wav.
    for (const QString id : {"foot", "airplane", "car", "horse", "moto", "tank"})
        add(id, "move/" + id);
    add("bomb", "bomb");
    for (const QString id : {"rifle", "gun", "cannon", "sword", "pistol"})
        add(id, "attack/" + id);
    for (const QString id : {CLOSE, OPEN, SURE, SELECT})
        add(id, "ui/" + id);
}

void AllGameSound::readLocalStorage() {
    const Value stored = Device::get().storage->read(soundCookie);
    // Only a stored true mutes. The flags are set directly, so music already playing keeps its
    // volume.
    SoundManager::get().bgMute = stored["bgMute"] == true;
    SoundManager::get().effMute = stored["effMute"] == true;
}

void AllGameSound::BGMute(bool mute) {
    storeSwitch("bgMute", mute);
}

void AllGameSound::EffMute(bool mute) {
    storeSwitch("effMute", mute);
}

void playEffect(const QString& id) {
    SoundManager::get().playSound(id, 1, 1);
}

} // namespace velbor
