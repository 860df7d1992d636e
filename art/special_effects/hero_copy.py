"""The banners for a level and for a whole hero copy that has been won."""

from kit.palette import RED, SLATE
from kit.props import papers, signs

from .flourishes import proclamation


def add_clips(file):
    proclamation(file, "HeroLevelFinish", 44, "攻克关卡", SLATE, papers.flag())
    proclamation(file, "HeroCopyFinish", 46, "全部通关", RED, signs.crown())
