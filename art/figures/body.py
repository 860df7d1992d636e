"""A whole person in a pose: origin between the feet, facing right, about 105 high with a hat."""

import math

from kit.palette import KHAKI, dark, light
from kit.svg import circle, group, join, path

from . import clothes, effects, props
from .face import head
from .ink import SPARK, WHITE, burst, cord, flat, mark, through, turned
from .motion import CARRIES

HIP_HEIGHT = 22
NECK = (1, -31)
HEAD_FROM_NECK = (0, -17)
SHOE = "#463a33"


def _joint(start, end, bone, side):
    """Where a limb of two equal bones bends; one that has to reach further is straight."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    span = math.hypot(dx, dy) or 1
    bend = side * math.sqrt(max(0, bone ** 2 - span ** 2 / 4)) / span
    return start[0] + dx / 2 - dy * bend, start[1] + dy / 2 + dx * bend


def _arm(shoulder, wrist, colour):
    elbow = max((_joint(shoulder, wrist, 10, side) for side in (1, -1)), key=lambda point: point[1])
    cuff = [tuple(w + (e - w) * share for w, e in zip(wrist, elbow)) for share in (0.2, 0.68)]
    return [cord(through(shoulder, elbow, wrist), colour, 7.6, 1.8),
            mark(through(*cuff), light(colour, 0.35), 7.4, stroke_linecap="butt")]


def _hand(at, look):
    return group(circle(0, 0, 4.5, look.skin, pen=1.6), mark("M1-1.4H3.6M1 1.2H3.6", dark(look.skin, 0.45), 0.8), at=at)


def leg(look, hip, foot, shade=0):
    ankle = (foot[0], foot[1] - 5)
    knee = _joint(hip, ankle, 8.6, -1)
    wraps = look.cut in ("tunic", "jacket", "vest") and [
        path("M-5-11H5L4.4-4H-4.4Z", dark(light(KHAKI), shade), pen=1.5), mark("M-4.6-9L4.6-7", dark(KHAKI, 0.4), 0.9)]
    shoe = [path("M-5.6 0V-5Q0-7 4-5.6Q10-5 10 0Z", SHOE, pen=1.7), mark("M-4.4-1H8.8", light(SHOE, 0.6), 1)]
    return [cord(through(hip, knee, (ankle[0], ankle[1] - 2)), dark(look.trousers or look.coat, 0.1 + shade), 9.4, 1.8),
            group(wraps, shoe, at=foot, rotate=-3 * foot[1])]


def _in_use(prop, pose):
    """The prop with whatever it gives off in this pose."""
    if prop.use in ("shoot", "pistol", "burst"):
        smoke = pose.smoke and not pose.fall and group(effects.puff(0.55 * pose.smoke, opacity=0.8),
                                                      at=(5, -7 * pose.smoke))
        return [prop.shapes, group(pose.strike and effects.muzzle_flash(pose.strike), smoke, at=prop.tip)]
    if not pose.strike or prop.use == "rest":
        return prop.shapes
    if prop.use == "flame":
        return [prop.shapes, group(effects.jet(pose.strike), at=prop.tip)]
    if prop.use == "throw":
        return group(prop.shapes, at=(26 * pose.strike, -20 * pose.strike ** 2), rotate=120 * pose.strike)
    if prop.use == "slash":
        return [effects.sweep(46 * pose.strike), prop.shapes]
    if prop.use == "thrust":
        return [flat("M26-9L70 0L26 9L52 0Z", WHITE, opacity=0.7 * pose.strike), prop.shapes]
    return [prop.shapes, group(effects.twinkles(pose.strike), at=(14, 0))]


def upper_body(look, prop, pose):
    """Everything above the legs, with its origin at the hip."""
    *grip, angle = pose.grip
    far_hand = turned(prop.fore, angle, grip) if prop.fore else pose.free
    shoulder = 11 * look.girth
    return group(clothes.load(look), _arm((shoulder - 1, -24), far_hand, dark(look.coat, 0.2)),
                 not prop.fore and _hand(far_hand, look), clothes.trunk(look),
                 group(group(head(look, pose.mood), at=HEAD_FROM_NECK), at=NECK, rotate=pose.nod),
                 _arm((-shoulder, -23), grip, look.coat), group(_in_use(prop, pose), at=grip, rotate=angle),
                 prop.fore and _hand(far_hand, look), _hand(grip, look), rotate=pose.lean)


def aftermath(pose):
    """The dust that a fall raises, and the stars that circle over the fallen."""
    dust = pose.fall and pose.smoke and [group(effects.puff(pose.smoke * 0.8, opacity=0.8), at=(x * pose.smoke, -5))
                                         for x in (-62, 40)]
    stars = pose.fall <= -80 and [group(burst(5.5, 2.2, 8, SPARK, "#8a6a1c", 0.8), at=at)
                                    for at in ((-58, -52), (-44, -58), (-30, -52))]
    return join(dust, stars)


def figure(look, prop=props.BARE_HANDS, pose=None):
    """The person at ease, or in `pose`."""
    pose = pose or CARRIES[prop.use]
    hip = pose.crouch - HIP_HEIGHT
    near, far = pose.feet
    return join(group(leg(look, (6, hip), far, 0.18), leg(look, (-6, hip), near),
                      group(upper_body(look, prop, pose), at=(0, hip)), at=pose.shift, rotate=pose.fall),
                aftermath(pose))
