"""Trees, bushes, reeds and rocks."""

from random import choice, uniform

from kit.palette import dark, light, mix

from .pen import dots, pole, rimmed, ring, scalloped, shadow, shape, spot, spread, sprinkle, stamp, stroke, wash
from .scene import Thing

BARK = "#77543a"
SNOW = "#f8fbfd"
GREENS = ("#5c8f45", "#6d9c48", "#4e8248")
FLAMES = ("#d9682f", "#e39a35", "#c24a2e", "#e0b23e")


def _crown(x, y, rx, ry, colour):
    """A mass of leaves, lit from the upper left."""
    lobes = max(7, int(rx / 2.6))
    return [rimmed(ring(x, y, rx, ry, lobes, 0.08), (x, y), mix(colour, "#27394a", 0.3), dark(colour, 0.7), 1.3),
            wash(scalloped(ring(x - rx * 0.1, y - ry * 0.17, rx * 0.84, ry * 0.74, lobes, 0.08)), colour),
            wash(scalloped(ring(x - rx * 0.28, y - ry * 0.42, rx * 0.46, ry * 0.34, 7)), mix(colour, "#fff4b8", 0.3))]


def _trunk(height, girth=6):
    return [shape(f"M{-girth - 4} 1Q{-girth + 2} -8 {-girth + 1} {-height * 0.5}L-20 {-height}h7L0 {-height * 0.66}"
                  f"L13 {-height}h7L{girth - 1} {-height * 0.48}Q{girth - 2} -8 {girth + 4} 1Q0 5 {-girth - 4} 1",
                  BARK),
            stroke(f"M{girth - 4} -2V{-height * 0.45}", dark(BARK), 2.4)]


def tree(colour=None, fruit=None):
    colour = colour or choice(GREENS)
    masses = [(uniform(-6, 6), -88, 31, 23), (-25, uniform(-70, -62), 25, 19), (25, uniform(-68, -60), 25, 19),
              (uniform(-5, 5), -60, 22, 15)]
    return Thing([shadow(80, 12), _trunk(56), [_crown(*mass, colour) for mass in masses],
                  stroke(stamp(sprinkle(0, -72, 40, 24, 9), "q3 4 6 0"), dark(colour, 0.35), 1.1),
                  fruit and dots(sprinkle(0, -73, 44, 27, 24), fruit, 2.4)], 84, 106)


def peach():
    return tree(choice(("#f4a3b8", "#f8bcc8", "#ee8fab")), "#fff3f0")


def walnut():
    return tree(choice(("#47793f", "#568540")), "#c9d672")


def jujube():
    return tree(choice(("#7d9640", "#8fa043")), "#c5362a")


def maple():
    return tree(choice(FLAMES))


def poplar(colour="#86a84a"):
    return Thing([shadow(40, 7), pole("M0 0V-40", "#d9d2b8", 4), _crown(0, -104, 12, 26, colour),
                  _crown(0, -62, 19, 38, colour)], 36, 128)


def willow(colour="#94b858"):
    fronds = [f"M{x * 0.6:.0f} {-92 + abs(x) * 0.3:.0f}Q{x * 1.1:.0f} -84 {x * 1.05:.0f} {uniform(-42, -20):.0f}"
              for x in spread(-44, 44, 7)]
    return Thing([shadow(84, 12), _trunk(62), _crown(0, -82, 38, 24, colour),
                  stroke("".join(fronds), dark(colour, 0.55), 6), stroke("".join(fronds[::2]), colour, 4),
                  stroke("".join(fronds[1::2]), light(colour, 0.25), 4)], 90, 104)


def fir(snowy=False):
    colour = choice(("#3d6b52", "#467658", "#35604f"))
    tiers = []
    for y, half in ((-16, 35), (-42, 28), (-66, 21), (-88, 13)):
        hem = f"q{-half / 3:.1f} 9 {-half * 2 / 3:.1f} 0" * 3
        tiers += [shape(f"M0 {y - 40}Q{half * 0.4} {y - 14} {half} {y}{hem}Q{-half * 0.4} {y - 14} 0 {y - 40}",
                        colour, dark(colour, 0.7), 1.3),
                  wash(f"M0 {y - 39}Q{-half * 0.4} {y - 14} {2 - half} {y - 1}q{half * 0.4} 2 {half * 0.55} -6"
                       f"q{half * 0.3} 5 {half * (0.9 if snowy else 0.4)} -4Z", SNOW if snowy else light(colour, 0.2))]
    return Thing([shadow(56), pole("M0 0V-20", BARK, 6), tiers], 56, 116)


def snowy_fir():
    return fir(snowy=True)


def pine():
    """The crooked, flat-topped pine of the cliffs."""
    lean = uniform(-12, 12)
    pads = ((lean - 28, -62, 24, 9), (lean + 28, -78, 26, 10), (lean - 16, -92, 24, 9), (lean + 4, -108, 28, 11))
    return Thing([shadow(70, 10), pole(f"M0 0C-10-30 {lean + 14} -50 {lean} -104", "#8a5a3e", 7),
                  pole(f"M2-46L{lean - 26} -60M{lean + 4} -66l24-10", "#8a5a3e", 2.5),
                  [_crown(*pad, "#467a55") for pad in pads]], 80, 116)


def bare_tree():
    boughs = "M0-30L-22-58l-12-6m12 6l-2-20M0-42L20-68l14-5m-14 5l1-18M0-40L-3-88m1 18l-9-12"
    return Thing([shadow(44, 7), pole(boughs, "#6a5244", 2), pole("M0 0V-42", "#6a5244", 6)], 50, 86)


def bamboo():
    tips = [(x * 2.2 + uniform(-5, 5), uniform(-116, -84)) for x in spread(-14, 14, 7)]
    leaves = [point for x, y in tips for point in sprinkle(x, y + 22, 13, 28, 6)]
    spray = "q-9-2-15 6q9 0 15-6q9-3 16 4q-9 2-16-4q2 8-2 14q-3-8 2-14"
    return Thing([shadow(48, 7), pole("".join(f"M{x / 2.4:.0f} 0Q{x / 2.4:.0f} -60 {x:.0f} {y:.0f}" for x, y in tips),
                                      "#9dba58", 2),
                  wash(stamp(leaves[::2], spray), "#3f7444"), wash(stamp(leaves[1::2], spray), "#72a64e")], 56, 108)


def bush(colour=None, bloom=None):
    colour = colour or choice(GREENS)
    return Thing([shadow(50, 6), _crown(uniform(-12, -6), -16, 20, 14, colour), _crown(12, -10, 16, 10, colour),
                  bloom and dots(sprinkle(0, -16, 22, 10, 9), bloom, 2)], 52, 28)


def dry_bush():
    return bush(choice(("#a39a4c", "#8f9148", "#b39448")))


def reeds():
    tips = [(x * 1.5 + uniform(-5, 5), uniform(-62, -36)) for x in spread(-18, 18, 4)]
    stems = [f"M{x / 1.8:.0f} 0Q{x / 1.7:.0f} {y * 0.6:.0f} {x:.0f} {y:.0f}" for x, y in tips]
    return Thing([wash(stamp([(0, 0)], spot(22, 5)), "#2f5a50", 0.35),
                  wash("M-17 0L-30-32L-13-14L-14-42L-4-16L2-46L7-16L19-40L15-12L32-28L17 0Z", "#5b8244"),
                  stroke("".join(stems[::2]), "#4b6e3a", 1.6), stroke("".join(stems[1::2]), "#b4bf62", 1.6),
                  shape(stamp(tips, "q-3-10 7-17q2 11-7 17"), "#f8f0d6", "#a8986a", 0.8)], 46, 56)


def lotus():
    pads = sprinkle(0, -8, 30, 10, 5)
    return Thing([[shape(stamp([pad], "l9 4a12 5.5 0 1 1 3-4z"), choice(GREENS), "#2f5a40", 1) for pad in pads],
                  shape(stamp(pads[:1], "q-10-2-9-10q4 0 6 3q0-6 3-9q3 3 3 9q2-3 6-3q1 8-9 10"), "#f8b4c6",
                        "#a8506c", 1)], 60, 20)


def rock(colour="#a39d90", cap=None):
    w, h = uniform(20, 30), uniform(22, 34)
    peak, shoulder, knee = (uniform(-8, 0), -h), (w * 0.6, -h * 0.8), (-w * 0.75, -h * 0.62)
    fold = (w * 0.15, -h * 0.5)
    return Thing([shadow(w * 2, 6), shape([(-w, 0), knee, peak, shoulder, (w, -4), (w * 0.3, 4)], colour),
                  wash([fold, shoulder, (w, -4), (w * 0.3, 3)], dark(colour, 0.25)),
                  wash([knee, peak, shoulder, fold], cap or light(colour, 0.35)),
                  shape(f"M{-w - 9:.0f} 5l3-9l9-2l6 10z", colour, pen=1.1)], w * 2, h)


def snowy_rock():
    return rock("#8a92a2", SNOW)


def cliff(colour="#9a9684", cap="#6f9a5a"):
    """A few pillars of rock with level tops."""
    pillars = []
    for x, half, h in ((uniform(-8, 8), 40, uniform(140, 165)), (-38, 30, uniform(80, 115)), (36, 32, uniform(55, 90))):
        top = [(x - half * 0.8, -h + 4), (x - half * 0.3, -h - 7), (x + half * 0.7, -h - 3), (x + half * 0.8, -h + 8)]
        waist = (x + half, -h * 0.5)
        pillars += [shape([(x - half, 0), (x - half * 1.02, -h * 0.6), *top, waist, (x + half * 1.06, 0), (x, 6)],
                          colour),
                    wash([(x + 6, -h + 10), top[3], waist, (x + half * 1.04, 0), (x + 4, 5), (x + 14, -h * 0.45)],
                         mix(colour, "#2f3448", 0.32)),
                    stroke(stamp(sprinkle(x - 10, -h * 0.45, half * 0.5, h * 0.36, 5), "l9 2l2 10"), dark(colour, 0.4)),
                    shape([*top, (x + 8, -h + 16), (x - 4, -h + 10), (x - 14, -h + 15)], cap, pen=1.1)]
    return Thing([shadow(130, 12), pillars], 136, 150)


def snowy_cliff():
    return cliff("#8791a6", SNOW)
