"""What a person looks like. One `Look` gives the same person as a map figure, a small head and a portrait."""

from dataclasses import dataclass, replace

from kit.palette import RED, SKIN

PALE, TAN, BROWN = "#f6d2ac", "#dba370", "#c48a58"
BLACK, CHESTNUT, GREY, SNOW = "#38323a", "#6a4027", "#9a9790", "#ebe7dc"

# Friends wear blue, foes mustard.
BLUE, MUSTARD = "#6488a6", "#b39a3e"
INDIGO, MOSS, PLUM, TEAL, EARTH = "#3f5480", "#6f8046", "#7d4668", "#3f857c", "#94683f"
LINEN, SOOT, ROSE = "#eee6d2", "#4a484e", "#d9695f"


@dataclass(frozen=True)
class Look:
    skin: str = SKIN
    jaw: str = "round"  # face.JAWS
    eyes: str = "round"  # face.EYES
    mouth: str = "smile"  # face.MOUTHS
    beard: str = ""  # face.BEARDS
    marks: tuple = ()  # face.MARKS
    hair: str = "crop"  # hair.STYLES
    hair_colour: str = BLACK
    hat: str = ""  # hats.HATS
    hat_colour: str = ""  # the coat's, unless given
    cut: str = "tunic"  # clothes.CUTS
    coat: str = BLUE
    trousers: str = ""  # the coat's, unless given
    trim: str = RED
    gear: tuple = ()  # clothes.GEAR and clothes.LOADS
    girth: float = 1

    def but(self, **changes):
        return replace(self, **changes)
