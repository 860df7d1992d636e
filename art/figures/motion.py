"""Poses, and the actions made of them. An action is a function from its progress (0 up to 1) to a pose."""

import math
from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Pose:
    grip: tuple = (-15, -6, 0)  # the near hand, from the hip, and the angle of what it holds
    free: tuple = (19, -8)  # the far hand, unless it is on the prop
    feet: tuple = ((-7, 0), (8, 0))  # near and far
    shift: tuple = (0, 0)
    fall: float = 0  # the whole body's turn about the feet
    crouch: float = 0
    lean: float = 0
    nod: float = 0
    mood: str = ""
    stride: float = None  # the phase of the walk, for hooves and wheels
    strike: float = 0  # the size of the muzzle flash or the blade's sweep
    smoke: float = 0

    def but(self, **changes):
        return replace(self, **changes)


CARRIES = {
    "rest": Pose(),
    "show": Pose(grip=(2, -9, 0)),
    "staff": Pose(grip=(-25, -12, -94)),
    "slash": Pose(grip=(-23, -13, -108), free=(20, -14)),
    "thrust": Pose(grip=(-4, -8, -24)),
    "shoot": Pose(grip=(-3, -9, -18)),
    "burst": Pose(grip=(0, -6, -6)),
    "pistol": Pose(grip=(10, -9, -10), free=(9, -14)),
    "flame": Pose(grip=(-2, -9, -8)),
    "throw": Pose(grip=(-21, -15, -110), free=(20, -14)),
    "heal": Pose(grip=(-23, -9, -95), free=(19, -10)),
}

_BRACED = Pose(feet=((-12, 0), (11, 0)), crouch=2, mood="intent")
_COILED = _BRACED.but(shift=(-4, 0), lean=-13, crouch=4)
_LUNGING = Pose(feet=((-17, 0), (13, 0)), shift=(12, 0), lean=15, crouch=5, nod=-8, mood="fierce")


def _shot(grip, kick):
    x, y, angle = grip
    aim = _BRACED.but(grip=grip, nod=4)
    return [aim.but(grip=(x - 2, y + 3, angle - 8)), aim, aim.but(strike=1, mood="fierce"),
            aim.but(grip=(x - 4, y - 1, angle - kick), lean=-9, shift=(-4, 0), strike=0.55, nod=-3, mood="fierce"),
            aim.but(grip=(x - 2, y, angle - kick / 2), lean=-4, shift=(-3, 0), smoke=0.7), aim.but(smoke=1)]


def _burst():
    aim = _BRACED.but(grip=(2, -13, 0), mood="fierce")
    kick = aim.but(grip=(-1, -13, -1), lean=-4, shift=(-3, 0), strike=0.5)
    return [aim.but(mood="intent"), aim.but(strike=1), kick, aim.but(strike=1.15, shift=(-2, 0)),
            kick.but(strike=0.75), aim.but(mood="intent", smoke=1)]


def _swing():
    return [_COILED.but(grip=(-26, -21, -115), lean=-7), _COILED.but(grip=(-29, -30, -120), free=(22, -22)),
            _LUNGING.but(grip=(24, -24, -38), shift=(8, -5), lean=6, strike=0.7),
            _LUNGING.but(grip=(19, -17, -6), strike=1), _LUNGING.but(grip=(12, -10, 14)),
            _BRACED.but(grip=(2, -10, -20), shift=(5, 0))]


def _flourish():
    raised = Pose(grip=(20, -24, -35), mood="glad", free=(16, -6))
    return [_BRACED.but(grip=(0, -8, -60), mood="blink"), _COILED.but(grip=(-6, -10, -80), mood="blink", lean=-5),
            raised.but(shift=(0, -5), strike=0.6), raised.but(shift=(0, -7), strike=1), raised.but(strike=1.3),
            raised.but(grip=(10, -14, -45))]


# Six poses each, which is as many as the shortest attack has time for.
ATTACKS = {
    "slash": _swing(),
    "throw": _swing(),
    "thrust": [_COILED.but(grip=(-9, -11, -4), lean=-6), _COILED.but(grip=(-15, -12, 8)),
               _LUNGING.but(grip=(4, -15, -14), shift=(8, 0), strike=0.7), _LUNGING.but(grip=(9, -16, -15), strike=1),
               _LUNGING.but(grip=(6, -14, -13)), _BRACED.but(grip=(-2, -10, -14), shift=(4, 0))],
    "shoot": _shot((3, -18, 0), 7),
    "pistol": _shot((22, -15, 0), 18),
    "flame": _burst(),
    "burst": _burst(),
    "heal": _flourish(),
}


def _steps(poses):
    return lambda progress: poses[int(progress * len(poses) + 1e-6)]


def _swayed(rest, x, y, angle):
    return tuple(a + b for a, b in zip(rest.grip, (x, y, angle)))


def stand(rest):
    def pose(progress):
        breath = (1 - math.cos(progress * math.tau)) / 2
        return rest.but(crouch=1.6 * breath, nod=1.5 * breath, grip=_swayed(rest, 0, -0.6 * breath, 2 * breath))
    return pose


def look_about(rest):
    """A second way to idle: a bob of the head and a blink."""
    def pose(progress):
        return stand(rest)(progress).but(nod=-6 * math.sin(progress * math.pi), mood="blink" * (0.5 < progress < 0.75))
    return pose


def walk(rest):
    def pose(progress):
        swing, lift = math.cos(progress * math.tau), math.sin(progress * math.tau)
        arm = -9 * swing if rest == CARRIES["rest"] else -2 * swing
        return rest.but(feet=((-2 + 12 * swing, min(0, 8 * lift)), (3 - 12 * swing, min(0, -8 * lift))),
                        crouch=2 - 5 * abs(lift), lean=6, nod=-4 + 2 * swing, stride=progress,
                        grip=_swayed(rest, arm, 0, 5 * swing), free=(16 + 7 * swing, -11 - 3 * swing))
    return pose


def _reeling(rest):
    return rest.but(mood="hurt", lean=-17, nod=-10, shift=(-7, 0), feet=((-8, 0), (13, -6)), free=(25, -26),
                    grip=_swayed(rest, -2, -4, -10))


def hurt(rest):
    reeling = _reeling(rest)
    return _steps([reeling, reeling.but(shift=(-10, -2), lean=-21), reeling.but(lean=-8, nod=0, feet=rest.feet),
                   rest.but(mood="hurt", shift=(-4, 0), crouch=4, lean=6, nod=6), rest.but(mood="blink", crouch=2)])


def attack(use):
    return _steps(ATTACKS[use])


def die(rest):
    reeling = _reeling(rest)
    down = reeling.but(mood="out", lean=0, nod=8, fall=-86, shift=(28, -14), grip=(-6, -8, 80), free=(17, -16),
                       feet=((-6, 0), (7, -2)))
    return _steps([reeling, reeling.but(fall=-12, shift=(-2, -8)), reeling.but(fall=-34, shift=(8, -16)),
                   down.but(fall=-64, shift=(20, -19), grip=reeling.grip), down.but(smoke=0.6),
                   down.but(fall=-80, shift=(28, -19), feet=((0, -2), (15, -6)), smoke=1), down, down, down])
