"""The colours of a 1940s field map and poster print."""

INK = "#23201b"
OLIVE = "#4b5320"
KHAKI = "#b9a77a"
PAPER = "#efe4c8"
BRASS = "#d4a53c"
RED = "#b5332a"
SLATE = "#3d5566"

# Materials.
STEEL = "#8b949a"
GUNMETAL = "#454b50"
WOOD = "#8a5a32"
LEATHER = "#6b4226"
SKIN = "#e9b98a"

GRADES = ["#ffffff", "#00ff51", "#00d4fe", "#f5fd00", "#fa0000", "#a603f2", "#f3610e"]


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def dark(colour, share=0.28):
    """A shape's shadow tone."""
    return mix(colour, INK, share)


def light(colour, share=0.28):
    """A shape's lit tone."""
    return mix(colour, "#fff8e4", share)
