"""Numbers made of digit clips: those that rise over a unit, and the result window's score."""

from kit.clip import ClipFile, key
from kit.lettering import inscription
from kit.tokens import GOLD

LOSS, GAIN, MISS = "#ff6a4a", "#8fe060", "#bfe9ff"


def number(name, places, size, colour, sign=""):
    """Children num0 onwards from the left, each showing the digit d on frame d + 1."""
    file = ClipFile()
    pitch, middle = size * 0.68, size * 0.56
    file.stills("digit", {digit: inscription(pitch / 2, middle, str(digit), size, colour) for digit in range(10)})
    clip = file.clip(name)
    if sign:
        clip.layer(file.part(inscription(pitch / 2, middle, sign, size, colour)))
    for place in range(places):
        clip.child(f"num{place}", "digit", key(1, pitch * (place + bool(sign))))
    return file


def miss():
    file = ClipFile()
    file.clip("MissHeadAni").layer(file.part(inscription(30, 15, "闪避", 22, MISS)))
    return file


def write(out):
    out.clips("assets/builtin/HeadCutHp", number("HeadCutHp", 6, 27, LOSS, "-"))
    out.clips("assets/builtin/HeadAddHp", number("HeadAddHp", 6, 27, GAIN, "+"))
    out.clips("assets/builtin/MissHeadAni", miss())
    out.clips("assets/builtin/fightscore", number("fightscore", 3, 40, GOLD))
