"""Numbers made of digit clips: those that rise over a unit, and the result window's score."""

from kit.clip import ClipFile, key
from kit.lettering import inscription
from kit.palette import INK, LEATHER, OLIVE, RED
from kit.svg import text
from kit.tokens import GOLD

LOSS, GAIN, MISS = "#fff4d6", "#8fe060", "#bfe9ff"


def heavy(x, y, sign, size, colour, edge):
    """Lettering fat enough to be read in passing, over a blast."""
    return [text(x, y + size * 0.35, sign, size, tone, stroke=tone, stroke_width=size * pen, stroke_linejoin="round")
            for tone, pen in ((INK, 0.36), (edge, 0.26), (colour, 0.09))]


def number(name, places, size, colour, edge, sign=""):
    """Children num0 onwards from the left, each showing the digit d on frame d + 1."""
    file = ClipFile()
    pitch, middle = size * 0.7, size * 0.56
    file.stills("digit", {digit: heavy(pitch / 2, middle, str(digit), size, colour, edge) for digit in range(10)})
    clip = file.clip(name)
    if sign:
        clip.layer(file.part(heavy(pitch / 2, middle, sign, size, colour, edge)))
    for place in range(places):
        clip.child(f"num{place}", "digit", key(1, pitch * (place + bool(sign))))
    return file


def miss():
    file = ClipFile()
    file.clip("MissHeadAni").layer(file.part(inscription(30, 15, "闪避", 22, MISS)))
    return file


def write(out):
    out.clips("assets/builtin/HeadCutHp", number("HeadCutHp", 6, 27, LOSS, RED, "-"))
    out.clips("assets/builtin/HeadAddHp", number("HeadAddHp", 6, 27, GAIN, OLIVE, "+"))
    out.clips("assets/builtin/MissHeadAni", miss())
    out.clips("assets/builtin/fightscore", number("fightscore", 3, 40, GOLD, LEATHER))
