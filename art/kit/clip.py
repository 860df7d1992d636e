"""Builds clip files; docs/art.md describes the format."""

import json

from . import svg


def key(frame, x=0, y=0, rotation=0, scale=1, alpha=1, tween=False, part=None):
    """A layer's pose from `frame` on. With `tween` it glides to the next key; `part` swaps the drawing."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    values = {"x": (x, 0), "y": (y, 0), "rotation": (rotation, 0), "scaleX": (scale_x, 1), "scaleY": (scale_y, 1),
              "alpha": (alpha, 1)}
    pose = {name: round(value, 3) for name, (value, default) in values.items() if value != default}
    return {"frame": frame, **pose, **({"tween": True} if tween else {}), **({"part": part} if part else {})}


def play(target):
    """Frame action: goes on from a label or a frame number."""
    return {"play": target}


def stop():
    return {"stop": True}


def send(event, to="parent"):
    """Frame action: sends an event to the clip's holder, or with to="self" to the clip."""
    return {"send": event, "to": to}


def set_flag(flag, value):
    return {"set": flag, "value": value}


def when(flag, action):
    return {**action, "if": flag}


def unless(flag, action):
    return {**action, "unless": flag}


class Clip:
    def __init__(self, frames, hold):
        self.data = {"frames": frames, "hold": hold, "labels": {}, "actions": {}, "layers": []}

    def label(self, name, frame):
        self.data["labels"][name] = frame
        return self

    def on(self, frame, *actions):
        self.data["actions"].setdefault(str(frame), []).extend(actions)
        return self

    def layer(self, part, *keys):
        """Draws a part above the layers so far; without keys it stands at the origin throughout."""
        self.data["layers"].append({"part": part, "keys": list(keys) or [key(1)]})
        return self

    def child(self, name, clip, *keys):
        """Holds another clip of the file, which plays by itself and which code can reach by `name`."""
        self.data["layers"].append({"name": name, "clip": clip, "keys": list(keys) or [key(1)]})
        return self


class ClipFile:
    def __init__(self):
        self.parts = {}
        self.clips = {}
        self._part_names = {}

    def part(self, *shapes):
        """Adds a drawing, whose origin is its pivot, and gives its name. Equal drawings are stored once."""
        body = svg.with_gradients(svg.join(*shapes))
        name = self._part_names.setdefault(body, f"p{len(self.parts)}")
        self.parts[name] = body
        return name

    def clip(self, name, frames=1, hold=1):
        """Adds a clip. Each pose lasts `hold` frames: 3 is smooth enough for a figure, at a third of the memory."""
        self.clips[name] = Clip(frames, hold)
        return self.clips[name]

    def stills(self, name, drawings):
        """Adds a stopped clip with one labelled frame for each entry of {label: shapes}."""
        clip = self.clip(name, len(drawings)).on(1, stop())
        for frame, label in enumerate(drawings, 1):
            clip.label(str(label), frame)
        return clip.layer(None, *(key(frame, part=self.part(shapes))
                                  for frame, shapes in enumerate(drawings.values(), 1)))

    def text(self):
        clips = {name: clip.data for name, clip in self.clips.items()}
        return json.dumps({"parts": self.parts, "clips": clips}, ensure_ascii=False, separators=(",", ":"))
