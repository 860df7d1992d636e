"""What is seen on the way into the game: the title, the loading bars, role creation and the prologue."""

from kit import frames
from kit.clip import ClipFile
from kit.palette import BRASS, RED, SLATE
from kit.svg import rect


def build(out):
    for name in ("title", "loading", "muster"):
        out.picture(f"images/login/{name}", 1250, 650, rect(0, 0, 1250, 650, SLATE))
    sizes = {"logo": (640, 220), "floatingButton": (32, 48), "dice": (60, 60), "channelEmblem": (88, 88),
             "cardRim": (214, 348), **{f"card{shape}": (186, 320) for shape in range(1, 7)}}
    for name, size in sizes.items():
        out.picture(f"images/login/{name}", *size, frames.card(*size))
    out.picture("images/skins/startBtn", 240, 68, frames.button(240, 68, RED, BRASS))
    for name in ("TamberLogMC", "MyProcessBar", "LoadingProcessBar", "VelborXuYanMC"):
        file = ClipFile()
        file.clip(name, 100).layer(file.part(frames.card(100, 20)))
        out.clips(f"assets/builtin/{name}", file)
