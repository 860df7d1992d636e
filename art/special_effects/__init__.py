"""The two files of effects that the game loads once it stands.

A screen's effects are one module here, with a function `add_clips(file)` and a line in its file's list.
"""

from importlib import import_module

from kit.clip import ClipFile

FILES = {
    "Special": [
        "hero_copy",
        "main_screen",
        "tavern",
    ],
    "OpenNewFunc": [
        "new_function",
    ],
}


def build(out):
    for name, modules in FILES.items():
        file = ClipFile()
        for module in modules:
            import_module(f".{module}", __name__).add_clips(file)
        out.clips(f"assets/GameAni/{name}", file)
