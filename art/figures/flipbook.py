"""Turns drawing functions into a clip with one drawing for each pose."""

from typing import Callable, NamedTuple

from kit.clip import key


class Scene(NamedTuple):
    """A stretch of a clip, which begins where the one before it ends."""

    label: str
    last: int
    draw: Callable  # from the scene's progress, 0 up to 1, to shapes
    ending: list = ()  # the frame actions of its last frame


def add(file, name, scenes, hold=3, first=1):
    """Adds the clip. Its first scene begins at frame `first`; earlier frames show that scene's first pose."""
    clip = file.clip(name, scenes[-1].last, hold)
    keys = [key(1, part=file.part(scenes[0].draw(0)))] if first > 1 else []
    for scene in scenes:
        frames = range(first, scene.last + 1, hold)
        keys += [key(frame, part=file.part(scene.draw(i / len(frames)))) for i, frame in enumerate(frames)]
        if scene.label:
            clip.label(scene.label, first)
        if scene.ending:
            clip.on(scene.last, *scene.ending)
        first = scene.last + 1
    return clip.layer(None, *keys)
