"""The three ways to stand on a field: on foot, on a horse, and behind a gun.

A rig has a `use`, which picks its poses, and draws itself in a pose at the size of `body.figure`.
"""

import math
from dataclasses import dataclass, replace

from kit.palette import BRASS, GUNMETAL, INK, LEATHER, STEEL, WOOD, dark, light
from kit.svg import circle, ellipse, group, path, rect

from . import body, effects, props
from .ink import WHITE, cord, flat, mark, through, toned, turned
from .look import Look


@dataclass(frozen=True)
class OnFoot:
    look: Look
    prop: props.Prop = props.BARE_HANDS

    @property
    def use(self):
        return self.prop.use

    def one_handed(self):
        return replace(self, prop=replace(self.prop, fore=None))

    def draw(self, pose):
        return body.figure(self.look, self.prop, pose)


@dataclass(frozen=True)
class Mounted(OnFoot):
    hide: str = "#a5683a"
    mane: str = "#40302a"

    def _legs(self, pose, lag, colour):
        for x, phase in ((-19, 0), (15, 0.4)):
            swing = 0 if pose.stride is None else 38 * math.sin((pose.stride + phase + lag) * math.tau)
            shank = [cord("M0 0L-1 10L0 17", colour, 7, 1.8), path("M-5 16H5L6.4 22H-5.4Z", GUNMETAL, pen=1.6)]
            yield group(shank, at=(x + 50 * lag, -22), rotate=swing)

    def _head(self, pose):
        eye = (mark("M31-53l5 4m0-4l-5 4", pen=1.6) if pose.mood in ("hurt", "out")
               else [ellipse(34, -51, 2.3, 2.9, INK, None), circle(33.4, -52, 0.9, WHITE, None)])
        return [path("M28-62Q14-62 8-40L18-38Z", self.mane), path("M25-59L25-70L33-61Z", self.hide, pen=1.7),
                toned("M12-36Q17-60 30-61Q40-61 44-51L52-42Q54-33 45-32Q38-33 32-39L27-25", self.hide,
                      flat("M44-51L52-42Q54-33 45-32L40-34Q39-44 44-51Z", light(self.hide, 0.5))),
                path("M27-62Q37-67 40-56Q32-55 27-62Z", self.mane, pen=1.4), eye, circle(48, -41, 1.1, INK, None),
                mark("M43-51L38-36Q24-32 10-44", LEATHER, 1.8), circle(38.6, -37, 1.8, BRASS, pen=0.8)]

    def draw(self, pose):
        gallop = 0 if pose.stride is None else math.sin(pose.stride * math.tau)
        tail = group(path("M0 0Q-15-6-14 10Q-13 17-18 22Q-2 20-2 6Z", self.mane), at=(-26, -35),
                     rotate=22 * abs(gallop) + 5 * pose.crouch)
        barrel = toned("M-29-29Q-29-42-14-41H14Q29-41 29-28Q28-16 14-16H-14Q-29-16-29-29Z", self.hide,
                       flat("M-29-27Q0-19 28-25Q26-16 14-16H-14Q-27-16-29-27Z", dark(self.hide)))
        horse = [tail, self._legs(pose, 0.12, dark(self.hide)), self._legs(pose, 0, self.hide), barrel,
                 self._head(pose), path("M-19-42H8V-25Q-5-21-19-25Z", self.look.trim, pen=1.5),
                 mark("M-17-27Q-5-24 6-27", BRASS, 1.4)]
        rider = group(body.leg(self.look, (0, 0), (5, 23)), body.upper_body(self.look, self.prop, pose),
                      at=(-7, -42 + pose.crouch / 3), scale=0.8)
        if pose.fall < -30:
            # The rider is thrown, and the horse sinks to its knees.
            return [group(horse, at=(8, 0), scale=(1, 1 + pose.fall / 330)), group(super().draw(pose), scale=0.8)]
        return group(horse, rider, at=(pose.shift[0], -4 * abs(gallop)), rotate=4 * gallop + min(0, pose.lean) / 2)


@dataclass(frozen=True)
class Gun:
    """A crew's weapon: the barrel, whose origin is its pivot, recoils between what is behind it and before it."""

    use: str
    barrel: list
    length: float
    pivot: tuple
    elevation: float
    mount: list
    wheel: float = 0
    shield: str = ""


def _wheel(radius, turn):
    spokes = "".join(through(turned((radius - 2, 0), angle), turned((2 - radius, 0), angle)) for angle in (0, 60, 120))
    return group(circle(0, 0, radius - 2, dark(WOOD, 0.6), INK, 6.4), mark(spokes, light(WOOD), 2.2),
                 circle(0, 0, radius - 2, None, WOOD, 3.2), circle(0, 0, 3.2, BRASS, pen=1.3), rotate=turn)


def _tube(length, bore, colour):
    return [toned(f"M-14 {-bore - 1}Q-21 0-14 {bore + 1}L{length} {bore - 1}V{1 - bore}Z", colour,
                  mark(f"M-12 {2 - bore}L{length - 4} {3.4 - bore}", light(colour, 0.4), 1.8)),
            [rect(x, -bore - 1, 4, 2 * bore + 2, dark(colour, 0.15), pen=1.5, radius=1.5) for x in (4, length - 3)]]


def field_gun(colour, length=36, bore=5):
    trail = cord("M14-18L-20-3", dark(colour), 5.2)
    shield = path(f"M19-16L15{-40 - 2 * bore}L22{-38 - 2 * bore}L27-16Z", dark(colour, 0.15))
    return Gun("shoot", _tube(length, bore, colour), length, (15, -29), -16, trail, 14, shield)


def mortar(colour):
    return Gun("shoot", _tube(32, 5, colour), 32, (15, -17), -55,
               [cord("M27-32L38-2M27-32L28-2", STEEL, 2.2, 1.2), rect(-2, -5, 22, 5, GUNMETAL, radius=2)])


HEAVY_MACHINE_GUN = Gun(
    "burst", [rect(28, -2, 12, 4, GUNMETAL, pen=1.5), rect(4, -5.5, 27, 11, STEEL, radius=3),
              mark("M10-5V5M15-5V5M20-5V5M25-5V5"), rect(-15, -6.5, 21, 13, GUNMETAL, radius=2),
              cord("M-4 3Q-7 13-1 20", BRASS, 5, 1.2), mark("M-7 7h5M-7 11h5M-6 15h5")], 40, (15, -29), 0,
    cord("M15-25L0-2M15-25L32-2M15-25L17-2", GUNMETAL, 3.1, 1.3))


@dataclass(frozen=True)
class GunCrew:
    look: Look
    gun: Gun

    @property
    def use(self):
        return self.gun.use

    def _gun(self, pose):
        gun, heavy = self.gun, self.use == "shoot"
        fire = [pose.strike and effects.muzzle_flash(pose.strike * (1.4 if heavy else 1)),
                pose.smoke and not pose.fall and group(effects.puff(pose.smoke, opacity=0.85),
                                                       at=(12, -4 * pose.smoke))]
        recoil = min(0, pose.shift[0]) * 1.8 if pose.mood in ("fierce", "intent") else 0
        barrel = group(group(gun.barrel, group(fire, at=(gun.length, 0)), at=(recoil, 0)), at=gun.pivot,
                       rotate=gun.elevation - pose.fall / 2.4)
        wheel = gun.wheel and group(_wheel(gun.wheel, 60 * (pose.stride or 0) + 4 * recoil), at=(15, -gun.wheel - 1))
        hop = 0 if pose.stride is None else pose.crouch / 3 - 1
        return group(gun.mount, barrel, gun.shield, wheel, at=(max(-6, min(0, pose.shift[0])) / 2, hop))

    def draw(self, pose):
        if self.use == "shoot" and pose.mood == "fierce":
            stance = pose.but(grip=(-19, -40, 0), free=(25, -40), mood="hurt", crouch=6)  # he stops his ears
        else:
            stance = pose if pose.fall else pose.but(grip=(16, -13, 0), free=(25, -17))
        gunner = group(body.figure(self.look, pose=stance), at=(-22 - pose.fall / 5, -1), scale=0.92)
        return [self._gun(pose), gunner] if pose.fall < -60 else [gunner, self._gun(pose)]
