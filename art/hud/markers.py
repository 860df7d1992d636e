"""The clips that ask for attention: the buttons' markers and the newbie guide's arrows."""

from kit.clip import ClipFile, key, play, stop
from kit.lettering import inscription
from kit.ornaments import inked, medallion
from kit.palette import INK, PAPER, RED, SKIN, light
from kit.props import papers
from kit.props.paint import FLAME, rounded
from kit.svg import circle, group, line, linear, path, polygon, rect, text
from kit.tokens import GOLD

SIGNAL = "#ffd83a"
FRAME_END = 30


def swinging(first, last, **far):
    """Keys that go from rest to a pose and back."""
    return key(first, tween=True), key((first + last) // 2, tween=True, **far), key(last)


def marker(name, shapes):
    """Nothing on frame 1; from frame 2 on it hops."""
    file = ClipFile()
    file.clip(name, 50, hold=2).on(1, stop()).on(50, play(2)).layer(file.part(shapes), *swinging(2, 50, y=-6))
    return file


def bag_full():
    bubble = path("M-12 4h50q6 0 6 6v14q0 6-6 6H20l-7 8l-7-8h-18q-6 0-6-6V10q0-6 6-6z", rounded(RED))
    return marker("beibaomc", [bubble, inscription(13, 17, "已满", 17, PAPER)])


def daily_task_done():
    return marker("richangmc", [medallion(0, 20, 13, RED), inscription(0, 20, "!", 18, PAPER)])


def new_mail():
    """It stands to the right of the mail button and reaches back over that button's corner."""
    file = ClipFile()
    badge = group(medallion(0, 0, 16, RED), group(papers.letter(), scale=0.38), at=(-62, -32))
    file.clip("NewMail", 50, hold=2).layer(file.part(badge), *swinging(1, 50, y=-6))
    return file


def arrow(length, half):
    """It points right, with its tip on the origin."""
    shaft, head = half * 0.6, half * 1.15
    corners = [(0, 0), (-head, half), (-head, shaft), (-length, shaft), (-length + 6, 0), (-length, -shaft),
               (-head, -shaft), (-head, -half)]
    return [polygon(corners, linear(light(SIGNAL, 0.6), SIGNAL, FLAME)),
            line([(7 - length, 2.6 - shaft), (2.4 - head, 2.6 - shaft)], "#ffffff", 1.2, stroke_opacity=0.7)]


def guide_prompt():
    """The newbie guide's prompt: a frame that its callers stretch, and an arrow that points right, its tip 110 right
    of the origin and 26.7 below. The main screen draws it half as large again, which puts that tip 165 right of its
    place and 40 below; the other ways in which the guide can point are drawn beside it, each with its tip on its
    origin."""
    def edge(d):
        return [path(d, None, INK, 4.4, stroke_linecap="butt"), path(d, None, SIGNAL, 2.2, stroke_linecap="butt")]

    file = ClipFile()
    file.clip("left").layer(file.part(edge(f"M{FRAME_END} -18.5H6q-5 0-5 5v27q0 5 5 5H{FRAME_END}")))
    file.clip("middle").layer(file.part([rect(0, y - half, 100, 2 * half, colour, None)
                                         for half, colour in ((2.2, INK), (1.1, SIGNAL)) for y in (-18.5, 18.5)]))
    file.clip("right").layer(file.part(edge(f"M0-18.5H{FRAME_END - 6}q5 0 5 5v27q0 5-5 5H0")))
    file.clip("kuang").child("left", "left").child("middle", "middle", key(1, x=FRAME_END)).child(
        "right", "right", key(1, x=FRAME_END + 100))
    pointer = file.part(arrow(92, 21), text(-50, 5.2, "点击这里", 15, INK))
    file.clip("jiantou", 44, hold=2).layer(pointer, *swinging(1, 44, x=-12))
    from_right = file.part(group(arrow(92, 21), scale=(-1, 1)), text(50, 5.2, "点击这里", 15, INK))
    file.clip("jiantouLeft", 44, hold=2).layer(from_right, *swinging(1, 44, x=12))
    from_above = file.part(group(arrow(74, 34), rotate=90), text(0, -44, "点击", 15, INK), text(0, -26, "这里", 15, INK))
    file.clip("jiantouDown", 44, hold=2).layer(from_above, *swinging(1, 44, y=-12))
    from_below = file.part(group(arrow(74, 34), rotate=-90), text(0, 36, "点击", 15, INK), text(0, 54, "这里", 15, INK))
    file.clip("jiantouUp", 44, hold=2).layer(from_below, *swinging(1, 44, y=12))
    file.clip("XinShouPromptMC").child("kuang", "kuang", key(1, x=124, y=26.7)).child(
        "jiantou", "jiantou", key(1, x=110, y=26.7))
    return file


def yellow_arrow():
    """A dialog's guide arrow: across, its tip on the origin, or short and pointing down, its tip 12 below it."""
    file = ClipFile()
    file.clip("across", 40, hold=2).layer(file.part(group(arrow(48, 18), scale=(-1, 1))), *swinging(1, 40, x=10))
    file.clip("down", 40, hold=2).layer(file.part(group(arrow(28, 12), rotate=90)), *swinging(1, 40, y=-6))
    file.clip("YellowJianTouMC").child("across", "across").child("down", "down", key(1, y=12))
    return file


def click_hint():
    """A tapping finger beside its advice; 250 wide from its origin."""
    hand = [path("M-4 0q0-5 4.5-5t4.5 5v15q8-3 10 2q7-1 8 4q6 0 6 6q0 14-5 21H1l-14-19q-2-6 4-6l5 6z", rounded(SKIN)),
            inked("M0 51h25", RED, 6)]
    file = ClipFile()
    clip = file.clip("ClickMouse", 48, hold=2)
    # A plate of its own, so that the advice reads over a busy screen as well as over the map.
    clip.layer(file.part(rect(-10, -4, 264, 82, INK, None, radius=24)))
    clip.layer(file.part(inscription(150, 38, "点击任意处继续", 24, PAPER)))
    clip.layer(file.part(circle(0, 0, 16, None, GOLD, 3)), key(22, 22, 14, scale=0.3, tween=True),
               key(48, 22, 14, scale=1.3, alpha=0))
    clip.layer(file.part(group(hand, at=(22, 22))), *swinging(1, 48, y=-7))
    return file


def draw(out):
    files = {"beibaomc": bag_full, "richangmc": daily_task_done, "NewMail": new_mail, "XinShouPromptMC": guide_prompt,
             "YellowJianTouMC": yellow_arrow, "ClickMouse": click_hint}
    for name, make in files.items():
        out.clips(f"assets/builtin/{name}", make())
