"""The game's logo and start button, and the channel's emblem."""

from kit import frames
from kit.clip import stop
from kit.ornaments import glow, laurel, medallion, metal, ribbon, sparkle, star, wings
from kit.palette import BRASS, INK, PAPER, RED, SLATE, dark, light
from kit.svg import circle, group, linear, path, rect, text

from .landscape import write_clip

# Each letter's width and outline, 90 high.
LETTERS = [
    (66, "M0 0H22L34 58L46 0H68L46 90H22Z"),
    (58, "M0 0H56V20H22V35H50V55H22V70H56V90H0Z"),
    (55, "M0 0H22V70H54V90H0Z"),
    (62, "M0 0H46L60 14V36L52 44L62 54V76L48 90H0ZM22 18V36H36L39 33V21L36 18ZM22 53V72H37L40 69V56L37 53Z"),
    (65, "M14 0H50L64 14V76L50 90H14L0 76V14ZM25 20L22 23V67L25 70H39L42 67V23L39 20Z"),
    (64, "M0 0H47L61 14V42L51 52L64 90H41L31 57H22V90H0ZM22 19V39H36L39 36V22L36 19Z"),
]
LETTER_GAP = 11
GOLD_LEAF = linear((0, "#fffbe2"), (0.46, "#ffd964"), (0.5, "#e8a32e"), (1, "#f7cb58"))
CHANNEL_BLUE = "#2f7fa6"


def wordmark():
    """VELBOR, cast in brass, centred on the origin."""
    def word(fill, stroke, pen, drop=0):
        x = -(sum(width for width, _ in LETTERS) + LETTER_GAP * (len(LETTERS) - 1)) / 2
        for width, outline in LETTERS:
            yield group(path(outline, fill, stroke, pen, fill_rule="evenodd"), at=(x, drop - 45))
            x += width + LETTER_GAP

    return [word(INK, INK, 16, 8), word(INK, INK, 16), [word(dark(RED), dark(RED), 5, drop) for drop in (8, 4)],
            word(GOLD_LEAF, "#7a3d12", 2)]


def logo():
    return [wings(320, 52, 300), medallion(320, 42, 36), star(320, 43, 24),
            ribbon(320, 208, 440, 40), text(320, 216, "烽火连天 · 众志成城", 23, PAPER),
            group(wordmark(), at=(320, 130), scale=(1.22, 1)), sparkle(76, 88, 17), sparkle(560, 104, 11)]


def start_button(down):
    sink = 2 if down else 0
    return [frames.button(240, 68, RED, BRASS, down, 12), [star(x, 32 + sink, 12) for x in (32, 208)]]


def channel_emblem(radius):
    """A paper boat on a blue disc, centred on the origin."""
    boat = [path("M2-27V6H-19Z", PAPER, pen=1.6), path("M6-19L20 6H6Z", light(BRASS), pen=1.6),
            path("M-26 10H26L16 22H-16Z", "#ffffff", pen=1.6)]
    return group(circle(0, 0, 40, metal(CHANNEL_BLUE), pen=3), circle(0, 0, 35, None, light(CHANNEL_BLUE, 0.6), 1.5),
                 boat, scale=radius / 42)


def channel_logo(file, name):
    shapes = [glow(0, -44, 190, SLATE, 0.7), group(channel_emblem(74), at=(0, -44)),
              text(0, 92, "TAMBER", 46, PAPER), text(0, 126, "游 戏 平 台", 20, light(CHANNEL_BLUE, 0.5))]
    file.clip(name).on(1, stop()).layer(file.part(shapes))


def write(out):
    out.picture("images/login/logo", 640, 244, logo())
    out.picture("images/login/icon", 64, 64, medallion(32, 32, 30), laurel(32, 33, 21), star(32, 31, 17))
    out.picture("images/skins/startBtn", 240, 68, start_button(False))
    out.picture("images/skins/startBtn_down", 240, 68, start_button(True))
    out.picture("images/login/channelEmblem", 88, 88, group(channel_emblem(44), at=(44, 44)))
    # A tab tucked into the stage's edge, a thumb's breadth wide where it shows.
    out.picture("images/login/floatingButton", 44, 48, rect(-16, 2, 60, 44, INK, None, radius=14, opacity=0.6),
                group(channel_emblem(16), at=(20, 24)))
    write_clip(out, "TamberLogMC", channel_logo)
