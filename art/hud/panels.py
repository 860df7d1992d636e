"""The plates and pictures of the role panel, the sliding panels and the prompt card."""

from kit import frames, tokens
from kit.frames import FIELD, box
from kit.ornaments import medallion, metal, rays, rivet
from kit.palette import BRASS, INK, PAPER, RED, SLATE, dark, light
from kit.props import supplies
from kit.svg import circle, group, linear, path, polygon
from special_effects.new_function import notice_board

from . import emblems


def role_plate():
    """384 by 128, with wells for the two bars and the three currencies."""
    wells = [(124, 35, 166, 22), (124, 62, 142, 22), (22, 94, 100, 26), (140, 94, 100, 26), (258, 94, 118, 26)]
    return [frames.card(384, 128, "#3d4431", BRASS, rivets=False), rivet(375, 9), rivet(9, 119),
            [group(frames.inset(width, height), at=(x, y)) for x, y, width, height in wells],
            group(tokens.experience(), at=(109, 46), scale=0.76), group(tokens.stamina(), at=(109, 73), scale=0.76)]


def head_frame():
    """92 square, clear in the middle, with a medal for the level at its lower left."""
    return [group(box(84, 84, 3.5, None, INK, 7, 9), box(84, 84, 3.5, None, metal(BRASS), 4.4, 9),
                  frames.corners(84, 84, rivet(5, 5, 2.6)), at=(6, 2)),
            medallion(18, 72, 17, RED)]


def slide_tab():
    """40 by 72: the handle of a panel that lies to its right."""
    return [path("M41 1.5H22L3 16v40l19 14.5H41", metal(BRASS)),
            path("M41 5.5H23.5L7 18v36l16.5 12.5H41", linear(light(FIELD, 0.1), dark(FIELD, 0.5)), pen=1)]


def slide_arrow(side):
    points = [(6, -13), (-9, 0), (6, 13), (10, 9), (0, 0), (10, -9)]
    return group(polygon(points, linear(PAPER, BRASS), pen=1.5), at=(22, 36), scale=(side, 1))


def card_picture(emblem, colour=SLATE):
    return [medallion(60, 60, 58, colour), rays(60, 60, 45, PAPER, strength=0.14),
            circle(60, 60, 46, None, INK, 1), group(emblem, at=(60, 60), scale=1.4)]


def draw(out):
    out.picture("images/zhujiemian/rolePlate", 384, 128, role_plate())
    out.picture("images/zhujiemian/001_36", 92, 92, head_frame())
    for name, token in {"001_27": tokens.gold, "1010": tokens.coupon, "1009": tokens.copper}.items():
        out.picture(f"images/zhujiemian/{name}", 32, 32, group(token(), at=(16, 16)))

    out.picture("images/Transport/4016", 40, 72, slide_tab())
    out.picture("images/Transport/4017", 40, 72, slide_arrow(-1))
    out.picture("images/Transport/4018", 40, 72, slide_arrow(1))
    out.picture("images/TaskImages/001_31", 64, 64, box(64, 64, 0, PAPER, radius=6, fill_opacity=0.08), slice=8)

    # It stands where the clip that it replaces has its origin; the heading needs the room above the board.
    out.picture("images/zhujiemian/newFunction", 350, 180, group(notice_board(), at=(0, 30)))
    out.picture("images/publicImage/3350", 470, 176, frames.window(470, 176))
    out.picture("images/publicImage/3351", 120, 120, card_picture(supplies.bugle()))
    pictures = {"tishengjunxian": (emblems.promotion(), RED), "xunlian": (emblems.target(), FIELD),
                "qianghua": (emblems.anvil(),), "liandan": (emblems.workshop(),), "jiuguan": (emblems.tavern(),),
                "dispatch": (supplies.radio(),), "ration": (group(tokens.stamina(), scale=1.9), FIELD)}
    for name, picture in pictures.items():
        out.picture(f"images/zhujiemian/{name}", 120, 120, card_picture(*picture))
