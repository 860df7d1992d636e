"""The signs that bob over a unit while it is stunned, poisoned, confused or paralysed."""

from kit.clip import ClipFile, key
from kit.props import signs
from kit.svg import group

SIGNS = {"StatusXY": signs.dizzy_stars(), "StatusZD": signs.drop("#6fae3c"), "StatusHL": signs.spiral(),
         "StatusMB": signs.chain()}


def write(out):
    for name, sign in SIGNS.items():
        file = ClipFile()
        file.clip(name, frames=48, hold=4).layer(
            file.part(group(sign, at=(58, -8), scale=0.42)), key(1, tween=True), key(24, y=-5, tween=True), key(48))
        out.clips(f"assets/builtin/{name}", file)
