"""The picture of every item and mine of cfg/allItems.xml, and the grade frames of the item slot."""

from xml.etree import ElementTree

from kit import frames
from kit.clip import ClipFile, key, stop
from kit.ornaments import gear, glow
from kit.palette import GRADES
from kit.props import ordnance, outfit, papers, supplies
from kit.svg import ellipse, group, rect

from .catalogue import by_word
from .mines import mine

SHEET = "{urn:schemas-microsoft-com:office:spreadsheet}"
FIRST_MINE = 50000
INSIDE_THE_RIM = 0.93

# A drawing is centred in a box of 64. A label's suffix gives the side of its picture and the drawing's scale:
# "_s" for slots, "_b" for large views, "_t" for an item lying in a cell of the fight field.
SIZES = {"_s": (40, 40 / 64), "_b": (64, 1), "_t": (60, 0.85)}


def families():
    """class: (highest id, the drawing of an item that has none of its own)"""
    return {"ItemSupply": (10999, supplies.sack()), "ItemSkillBook": (12999, papers.book(emblem=outfit.compass())),
            "BombMaterial": (13999, gear(0, 0, 25, pen=2)), "ItemFunction": (18999, supplies.crate()),
            "ItemTask": (19999, outfit.knapsack()), "HeroEquip": (40000, outfit.vest()),
            "ItemBomb": (79999, ordnance.ball_mine())}


def read_items(out):
    """(id, name, picture number) of every row but the titles."""
    for row in ElementTree.fromstring(out.read("cfg/allItems.xml")).iter(f"{SHEET}Row"):
        number, name, _, picture, *_ = (cell.findtext(f"{SHEET}Data", "") for cell in row)
        if number.isdigit():
            yield int(number), name, int(picture)


def add_class(file, name, drawings):
    """One part serves all sizes of a drawing, which keeps the file small."""
    extent = rect(-32, -32, 64, 64, "#000000", None, fill_opacity=0)
    ground = file.part(ellipse(30, 52, 20, 5.5, "#000000", None, fill_opacity=0.4), glow(30, 30, 30, "#ffe98a"))
    pictures = [(stem, file.part(extent, group(drawing, scale=INSIDE_THE_RIM)), suffix)
                for stem, drawing in drawings.items() for suffix in SIZES]
    clip = file.clip(name, len(pictures)).on(1, stop())
    ground_keys, keys = [], []
    for frame, (stem, part, suffix) in enumerate(pictures, 1):
        side, scale = SIZES[suffix]
        clip.label(f"{stem}{suffix}", frame)
        ground_keys.append(key(frame, alpha=int(suffix == "_t")))
        keys.append(key(frame, side / 2, side / 2, scale=scale, part=part))
    clip.layer(ground, *ground_keys).layer(None, *keys)


def item_pictures(items):
    kinds, words = families(), by_word()
    classes = {name: {"default": default} for name, (_, default) in kinds.items()}
    for number, name, picture in items:
        drawings = classes[next(kind for kind, (highest, _) in kinds.items() if number <= highest)]
        if number >= FIRST_MINE:
            drawings[number] = mine(number)
        else:
            word = max((word for word in words if word in name), key=len, default=None)
            drawings.setdefault(picture, words.get(word, drawings["default"]))
    file = ClipFile()
    for name, drawings in classes.items():
        add_class(file, name, drawings)
    return file


def grade_frames():
    file = ClipFile()
    for name, draw in (("ItemBackground", frames.grade_ground), ("ItemForeground", frames.grade_rim)):
        file.stills(name, {f"grade{grade}": group(draw(grade), scale=40 / 64) for grade in range(len(GRADES))})
    return file


def build(out):
    out.clips("assets/GameAni/allitems", item_pictures(read_items(out)))
    out.clips("assets/builtin/ItemFrames", grade_frames())
