"""The figures' clips: which actions each has, how long they last, and what happens when they end."""

from kit.clip import ClipFile, play, send, set_flag, stop, unless, when
from kit.palette import INK, RED
from kit.svg import group, join, path
from kit.tokens import BLUE

from . import cast, flipbook, motion
from .ink import placed

STAND, MOVE, HURT, ATTACK, DEAD, STAND2 = ORDER = ("_stand", "_move", "_hurt", "_attack", "_dead", "_stand2")

ENDINGS = {
    STAND: [play(STAND)],
    MOVE: [play(MOVE)],
    HURT: [play(STAND), send("HurtActionFinish")],
    ATTACK: [play(STAND), send("AttackActionFinish")],
    DEAD: [stop(), send("DeadActionFinish")],
}

# The last frame of each action, in ORDER.
HERO_FRAMES = [(17, 39, 62, 82, 115), (16, 38, 61, 83, 119), (21, 46, 70, 96, 136), (23, 45, 66, 91, 127),
               (21, 43, 68, 91, 124)]
ENEMY_FRAMES = [
    (22, 42, 62, 80, 111, 126), (24, 40, 58, 76, 104), (23, 43, 62, 82, 112), (23, 40, 60, 79, 112),
    (24, 43, 62, 82, 113, 130), (25, 47, 67, 85, 119), (17, 43, 68, 90, 116, 133), (16, 42, 70, 92, 125),
    (22, 44, 62, 84, 116, 131), (23, 41, 61, 83, 112), (22, 44, 66, 84, 113, 128), (23, 45, 66, 91, 121),
    (20, 36, 56, 85, 118), (22, 41, 57, 74, 104, 119), (22, 39, 58, 75, 104, 119), (23, 43, 62, 85, 116),
    (17, 36, 55, 78, 110, 123), (24, 48, 66, 85, 116), (23, 42, 62, 82, 113, 128), (21, 37, 53, 72, 103, 118),
    (23, 39, 53, 71, 102), (23, 43, 61, 80, 111), (22, 38, 58, 77, 108, 123), (24, 44, 61, 79, 110),
    (23, 41, 58, 81, 114, 129),
]
FALLBACK_FRAMES = {STAND: 54, HURT: 83, MOVE: 116, ATTACK: 145, DEAD: 191}
AREA_PEOPLE_FRAMES = [17, 17, 30, 45, 25, 21, 46, 19, 17, 23, 32, 28, 28, 33, 19, 17, 17, 17, 19, 17, 17]
SMALL_ROLE_FRAMES = {1: (14, 38), 2: (14, 38), 3: (30, 54), 4: (30, 54), 5: (30, 54), 6: (33, 54)}
FULL_ACTION_FRAMES = (7, 31, 55, 62, 71)
WALKER_FRAMES = (48, 72)


def _troop_size(shapes):
    # Lifted a little, so that the feet stand in the shadow that the field draws above a unit's origin.
    return placed(shapes, (0, -5), 0.66)


def _base_size(shapes):
    return placed(shapes, scale=0.94, weight=0.85)


def _base_walker_size(shapes):
    # The base shows players one and a half times as high as their clips, but no wider.
    return group(_base_size(shapes), scale=(1.5, 1))


def _area_size(shapes):
    return placed(shapes, scale=0.6)


def _timeline(frames):
    return dict(zip(ORDER, frames))


def _side_ring(colour):
    """A hoop on the ground round the feet, in the colour of a side: its near half before the feet, its far half
    only where the legs do not stand in front of it. Round the shadow that the field lays under a unit."""
    rx, ry, cy, gap = 24, 9.5, -10, 14
    far_y = cy - ry * (1 - (gap / rx) ** 2) ** 0.5
    arcs = [f"M{-rx} {cy}A{rx} {ry} 0 0 0 {rx} {cy}", f"M{-rx} {cy}A{rx} {ry} 0 0 1 {-gap} {far_y:.2f}",
            f"M{rx} {cy}A{rx} {ry} 0 0 0 {gap} {far_y:.2f}"]
    return join(*(path(d, None, INK, 5.2) for d in arcs),
                *(path(d, None, colour, 2.8) for d in arcs))


# A troop's figure wears the mark of its side on the field, which the field chooses; elsewhere it wears none.
SIDES = {"none": [], "attacker": _side_ring(BLUE), "defender": _side_ring(RED)}


def _action(rig, label):
    if label == ATTACK:
        return motion.attack(rig.use)
    actions = {STAND: motion.stand, MOVE: motion.walk, HURT: motion.hurt, DEAD: motion.die, STAND2: motion.look_about}
    return actions[label](motion.CARRIES[rig.use])


def model(name, rig, timeline, size, idles=False):
    """A file with the clip `name`, whose `timeline` gives each label's last frame.

    A clip that `idles` lets its holder take its idle loop over by setting `isFlag`. A troop's figure holds the child
    `side`, stopped on the label of a side in `SIDES`.
    """
    endings = dict(ENDINGS)
    if idles:
        idle = STAND2 if STAND2 in timeline else STAND
        endings[idle] = [unless("isFlag", play(idle)), when("isFlag", send("LoopCurrentAction", to="self"))]

    def scene(label, last):
        pose_at = _action(rig, label)
        return flipbook.Scene(label, last, lambda progress: size(rig.draw(pose_at(progress))), endings[label])

    file = ClipFile()
    # Frame 1 clears the flag, so it lies outside the loop that the holder replays.
    clip = flipbook.add(file, name, [scene(label, last) for label, last in timeline.items()], first=2 if idles else 1)
    if idles:
        clip.on(1, set_flag("isFlag", False))
    if size is _troop_size:
        file.stills("side", SIDES)
        clip.child("side", "side")
    return file


def _loaded():
    for n, (rig, frames) in enumerate(zip(cast.HERO_TROOPS, HERO_FRAMES, strict=True)):
        yield f"heroMC{n}", rig, _timeline(frames), _troop_size
    for n, (rig, frames) in enumerate(zip(cast.ENEMY_TROOPS, ENEMY_FRAMES, strict=True)):
        yield f"EnemyMC{n}", rig, _timeline(frames), _troop_size, True
    for n, (rig, last) in enumerate(zip(cast.AREA_PEOPLE, AREA_PEOPLE_FRAMES, strict=True), 1):
        yield f"MapNPC{n}", rig, {STAND: last}, _area_size, True
    for n, rig in enumerate(cast.BASE_PEOPLE.values()):
        yield f"CityNpc{n}", rig, {STAND: 48}, _base_size, True
    for shape, rig in cast.ROLES.items():
        sex = "Boy" if shape % 2 else "Girl"
        yield f"{sex}BigPlayer{shape - 1}", rig, _timeline(WALKER_FRAMES), _base_walker_size
        yield f"{sex}SmallPlayer{shape - 1}", rig, _timeline(SMALL_ROLE_FRAMES[shape]), _area_size
    yield "BoySmallPlayer3", cast.ROLES[3], _timeline(SMALL_ROLE_FRAMES[3]), _area_size
    yield "BoyBigPlayer", cast.ROLES[1], _timeline(FULL_ACTION_FRAMES), _base_walker_size


def _built_in():
    yield "default_hero", cast.RECRUIT, FALLBACK_FRAMES, _troop_size
    yield "default_enemy", cast.RAW_FOE, FALLBACK_FRAMES, _troop_size
    yield "daituMC", cast.PASSER_BY, _timeline(WALKER_FRAMES), _area_size, True


def write(out):
    for folder, models in (("player", _loaded()), ("builtin", _built_in())):
        for name, *description in models:
            out.clips(f"assets/{folder}/{name}", model(name, *description))
