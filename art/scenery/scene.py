"""One description of a place, from which come both its picture and its walk grid."""

import random
from enum import IntEnum
from typing import NamedTuple

from kit.svg import group

from .pen import Region, corners

WIDTH, HEIGHT = 1250, 650

# An area's picture is also the backdrop of its fights, so nothing may stand where the troops do.
BATTLEFIELD = Region(corners(205, 200, 1045, 460))


class Thing(NamedTuple):
    """Something that stands on the ground, drawn upwards from the middle of its foot."""
    shapes: list
    width: float
    height: float


class Layer(IntEnum):
    """What is painted, from the back. Things stand between FLOOR and AIR."""
    SKY, TURF, VERGE, EARTH, MARKS, BANK, SHALLOWS, WATER, FLOOR, AIR = range(10)


class Scene:
    def __init__(self, name, season, keep_clear=(), width=WIDTH):
        random.seed(name)
        self.season = season
        self.width = width
        self.keep_clear = list(keep_clear)
        # A figure may walk on `ways`, and on `open_ground` that is not `soft`; never over `solid`.
        self.open_ground = Region(corners(40, 196, width - 40, 612))
        self.ways, self.soft, self.solid = [], [], []
        self.earth = []
        # Cells that stay free although no route reaches them.
        self.nooks = []
        self._layers = [[] for _ in Layer]
        self._things = []
        self._landmarks = []

    def paint(self, layer, *shapes):
        self._layers[layer].append(shapes)

    def put(self, thing, x, y, scale=1, flip=False):
        """Places a landmark, which nothing that is scattered later will hide."""
        outline = self._stand(thing, x, y, scale, flip)
        if any(map(outline.meets, self.keep_clear)):
            raise ValueError(f"the thing at ({x}, {y}) stands on ground that must stay clear")
        self._landmarks.append(outline)

    def scatter(self, makers, box, pitch, scale=(0.85, 1.15), afloat=False):
        """Fills a box with things about `pitch` apart, wherever there is room for them on land, or else afloat."""
        left, top, right, bottom = box
        for row, y in enumerate(range(top, bottom + 1, int(pitch * 0.6))):
            for x in range(left + row % 2 * pitch // 2, right + 1, pitch):
                foot = x + random.uniform(-0.3, 0.3) * pitch, y + random.uniform(-0.14, 0.14) * pitch
                thing, size = random.choice(makers)(), random.uniform(*scale)
                if self._has_room(thing, foot, size, afloat):
                    self._stand(thing, *foot, size, False)

    def on_turf(self, marks, draw):
        """Marks on the turf, each a tuple of its place, its reach from there and what else `draw` needs of it. Since
        the bare earth is laid after the turf, they are sifted when the picture is written: `draw` is given those that
        no earth hides whole."""
        def sifted():
            yield draw([mark for mark in marks if not any(earth.holds(mark[0], mark[1] + 1.5) for earth in self.earth)])
        return sifted()

    def is_free(self, point):
        def within(regions):
            return any(point in region for region in regions)
        return not within(self.solid) and (within(self.ways) or point in self.open_ground and not within(self.soft))

    def shapes(self):
        things = [shapes for _, shapes in sorted(self._things, key=lambda entry: entry[0])]
        return [self._layers[:Layer.AIR], things, self._layers[Layer.AIR]]

    def _stand(self, thing, x, y, scale, flip):
        self._things.append((y, group(thing.shapes, at=(x, y), scale=(-scale if flip else scale, scale))))
        self.solid.append(_outline(thing, x, y, scale))
        return self.solid[-1]

    def _has_room(self, thing, foot, scale, afloat):
        outline = _outline(thing, *foot, scale)
        body = [*outline.outline, foot, (foot[0], outline.top * 0.7 + outline.bottom * 0.3)]
        if any(point in region for region in self.soft for point in ([foot] if afloat else body[-2:])) != afloat:
            return False
        hidden = (mark for mark in self._landmarks if mark.bottom - 16 < outline.bottom)
        return not (any(map(outline.meets, [*self.keep_clear, *hidden]))
                    or any(point in way for way in self.ways for point in body))


def _outline(thing, x, y, scale):
    """Figures are drawn over the picture, so all that a thing covers is blocked, not only its foot. It is never
    narrower than two columns of the grid, which one sideways step would cross."""
    half = max(thing.width * scale / 2, 17)
    return Region(corners(x - half, y - thing.height * scale, x + half, y + 4))
