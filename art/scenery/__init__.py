"""The maps: the home base, the world map, and the twelve areas with their walk grids."""

import re
from collections import defaultdict

from . import areas, base, grid, markers, seasons, terrain, world
from .pen import Region, corners
from .scene import BATTLEFIELD, HEIGHT, Scene


def _read_spots(out):
    """By map id: its name, and the ground that its people and those who come to talk to them need."""
    names, room = {1: "世界地图", 2: "军事基地"}, defaultdict(list)
    for row in re.findall(r"<Row.*?</Row>", out.read("cfg/areaMapConfig.xml"))[1:]:
        area, name, _, _, left, top, *_ = re.findall(r"<Data[^>]*>(.*?)</Data>", row)
        map_id, x, y = int(area.removeprefix("citybtnList")) + 3, int(left) + 80, int(top) + 110
        names[map_id] = name
        room[map_id].append(Region(corners(x - 64, y - 14, x + 64, y + 14)))
    return names, room


def build(out):
    def background(name, scene):
        out.picture(f"assets/BG/{name}", scene.width, HEIGHT, scene.shapes())

    def clearing(name, season, describe, spots=()):
        scene = Scene(name, season, [BATTLEFIELD, *spots])
        describe(scene)
        terrain.overgrow(scene)
        background(name, scene)
        return scene

    names, room = _read_spots(out)
    for map_id, area in areas.AREAS.items():
        out.file(f"assets/grids/map{map_id}.txt", grid.walk_grid(clearing(*area, room[map_id])))
    clearing("CunZhuang", seasons.SUMMER, areas.drill_ground)
    background("cityBGTotal", base.home_base())
    background("World", world.valley())
    out.clips("assets/builtin/MyMCIsWordMap", world.buttons(names))
    markers.write(out, names)
