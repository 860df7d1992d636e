"""The light and the ground colours of a place."""

from typing import NamedTuple


class Season(NamedTuple):
    sky: str
    haze: str
    hills: str
    turf: str
    earth: str
    flowers: tuple = ("#fff6dc", "#f3cf55")


SPRING = Season("#8fc6d2", "#fbe9d6", "#6f9c8c", "#9dba62", "#e0c48e", ("#fbd0d8", "#fff6ee", "#f29db4"))
SUMMER = Season("#79b8cf", "#f3eecb", "#5b8b80", "#84a856", "#d8b982")
HARVEST = Season("#8dbcc4", "#fbe6b0", "#8b9a70", "#b9b25c", "#e6c78a")
MARKET = Season("#86b7cc", "#f8e6c8", "#72949a", "#93ab62", "#cdbc9c")
RIVERSIDE = Season("#7fb4d0", "#f8ecd0", "#68909a", "#92b25e", "#dcc090")
MARSH = Season("#9ccbd0", "#f7f0d2", "#7ba59e", "#a3b868", "#dccb98", ("#fff6dc", "#d9c2ee"))
EVENING = Season("#d99a78", "#fbdfa2", "#927a82", "#a4a558", "#dcb47e", ("#fff0cc", "#d9593c"))
LOESS = Season("#a9c2c0", "#f8dfae", "#b8926a", "#c2ab68", "#e8c88e", ("#f6d44a",))
SOOT = Season("#8d8f98", "#e8c79a", "#6e6a72", "#a39a6a", "#bba382", ("#4a4644",))
AUTUMN = Season("#93bac6", "#fde2b4", "#9a8a68", "#b3a552", "#dfbb84", ("#d9622e", "#f0b43c"))
HIGHLAND = Season("#7fa9b8", "#e4ecda", "#557a7c", "#719660", "#bfab84", ("#e8e4f6", "#a892d8"))
WINTER = Season("#6f8fb2", "#eadfdc", "#8498b6", "#e6edf2", "#c9c6cc", ("#ffffff",))
