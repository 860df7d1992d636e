"""Words that belong to a picture."""

from .palette import INK
from .svg import text


def inscription(x, y, words, size, fill, edge=INK):
    """Poster lettering with an outline and a drop shadow, centred on the point."""
    baseline, pen = y + size * 0.35, size / 6

    def outline(drop):
        return text(x, baseline + drop, words, size, edge, stroke=edge, stroke_width=pen, stroke_linejoin="round")

    return [outline(size / 14), outline(0), text(x, baseline, words, size, fill)]
