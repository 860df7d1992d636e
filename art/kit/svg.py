"""SVG Tiny shapes as strings. A shape has an ink outline unless `stroke=None`."""

import hashlib
import re
from xml.sax.saxutils import escape

from .palette import INK

FONT = "WenQuanYi Micro Hei"

_gradients = {}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, body="", **attributes):
    """One element; `stroke_width=2` becomes `stroke-width="2"`, and None leaves an attribute out."""
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{body}</{tag}>" if body else f"<{tag}{written}/>"


def _shape(tag, fill, stroke, pen, attributes):
    if stroke and pen:
        attributes = {"stroke": stroke, "stroke_width": pen, "stroke_linejoin": "round",
                      "stroke_linecap": "round", **attributes}
    return element(tag, fill=fill or "none", **attributes)


def _points(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


def path(d, fill=None, stroke=INK, pen=2, **more):
    return _shape("path", fill, stroke, pen, {"d": d, **more})


def rect(x, y, width, height, fill=None, stroke=INK, pen=2, radius=None, **more):
    return _shape("rect", fill, stroke, pen,
                  {"x": x, "y": y, "width": width, "height": height, "rx": radius, "ry": radius, **more})


def ellipse(x, y, rx, ry, fill=None, stroke=INK, pen=2, **more):
    return _shape("ellipse", fill, stroke, pen, {"cx": x, "cy": y, "rx": rx, "ry": ry, **more})


def circle(x, y, radius, fill=None, stroke=INK, pen=2, **more):
    return _shape("circle", fill, stroke, pen, {"cx": x, "cy": y, "r": radius, **more})


def polygon(points, fill=None, stroke=INK, pen=2, **more):
    return _shape("polygon", fill, stroke, pen, {"points": _points(points), **more})


def line(points, stroke=INK, pen=2, **more):
    return _shape("polyline", None, stroke, pen, {"points": _points(points), **more})


def text(x, y, words, size, fill, anchor="middle", **more):
    """Lettering that belongs to a picture, such as a shop sign; `y` is the baseline."""
    return element("text", escape(words), x=x, y=y, fill=fill, font_family=FONT, font_size=size,
                   font_weight="bold", text_anchor=anchor, **more)


def join(*shapes):
    """Flattens shapes, lists and generators of shapes; None stands for no shape."""
    return "".join(shape if isinstance(shape, str) else join(*shape) for shape in shapes if shape)


def group(*shapes, at=None, rotate=0, scale=1, opacity=None):
    """Scales (by one factor or a pair), then rotates, then moves the shapes."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [at and f"translate({number(at[0])} {number(at[1])})",
             rotate and f"rotate({number(rotate)})",
             (scale_x, scale_y) != (1, 1) and f"scale({number(scale_x)} {number(scale_y)})"]
    return element("g", join(*shapes), transform=" ".join(filter(None, steps)) or None, opacity=opacity)


def _gradient(tag, stops, **geometry):
    body = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        body += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    name = "g" + hashlib.md5(element(tag, body, **geometry).encode()).hexdigest()[:8]
    _gradients[name] = element(tag, body, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, to=(0, 1)):
    """A fill from the top left corner towards `to`. A stop is a colour or (offset, colour[, opacity])."""
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops):
    """A fill from the centre outwards, with stops as for `linear`."""
    return _gradient("radialGradient", stops, cx=0.5, cy=0.5, r=0.5)


def with_gradients(body):
    """The shapes, preceded by the definitions of the gradients that they use."""
    if unsupported := re.search(r"<(filter|mask|clipPath|pattern|image)\b", body):
        raise ValueError(f"the game cannot draw <{unsupported[1]}>")
    used = sorted(set(re.findall(r"url\(#(g[0-9a-f]{8})\)", body)))
    return (element("defs", "".join(_gradients[name] for name in used)) if used else "") + body


def document(width, height, *shapes, slice=None):
    """A whole picture. With `slice`, a border that wide keeps its size when the picture is stretched."""
    return element("svg", with_gradients(join(*shapes)), xmlns="http://www.w3.org/2000/svg",
                   **{"xmlns:xlink": "http://www.w3.org/1999/xlink"}, width=width, height=height,
                   viewBox=f"0 0 {width} {height}", data_slice=slice)
