"""The music and the sound effects, synthesised."""

from . import effects, music
from .synth import wav


def build(out):
    tunes = {"bg3": music.march(), "fight8": music.fight()}
    weapons = {"bomb": effects.bomb(), "attack/rifle": effects.shot(1), "attack/pistol": effects.shot(0.55),
               "attack/cannon": effects.shot(3.5), "attack/gun": effects.machine_gun(), "attack/sword": effects.sword()}
    movement = {"move/foot": effects.footsteps(), "move/horse": effects.hooves(), "move/tank": effects.tank(),
                "move/car": effects.engine(68, 19, 0.4), "move/moto": effects.engine(96, 27, 0.3),
                "move/airplane": effects.engine(128, 44, 0.6, 1.9)}
    interface = {"ui/open": effects.plucks(74, 79), "ui/close": effects.plucks(74, 67),
                 "ui/sure": effects.plucks(79, 83, 86), "ui/select": effects.click()}
    for sounds, peak in ((tunes, 0.6), (weapons, 0.85), (movement, 0.55), (interface, 0.4)):
        for name, sound in sounds.items():
            out.file(f"assets/sound/{name}.wav", wav(sound, peak))
