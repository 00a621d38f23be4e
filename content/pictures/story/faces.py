"""The features of the dialogue's speakers. The origin lies between the eyes, and a head is about 200 units wide."""

from dataclasses import dataclass

from artkit import BLUE, GOLD, INK, WHITE, circle, ellipse, group, light, path, shade
from artkit.paths import oval, stroke, twinkle

from pictures.creatures.strokes import BLUSH, TONGUE, clipped

#: Everybody looks a little to the right.
GAZE = 10
EYE_SPACING = 42
MOUTH_AT = (GAZE, 46)
PUPIL = "#33221A"
THROAT = "#7A2F38"


@dataclass(frozen=True)
class Expression:
    """`eyes` names the left and the right eye. `brows` is their lift and their tilt (positive worries)."""

    eyes: tuple
    brows: tuple
    mouth: str
    talking: str
    mark: str = ""


def both_sides(draw):
    """`draw(side)` at each eye, with -1 for the left and 1 for the right."""
    return "".join(group(draw(side), at=(GAZE + side * EYE_SPACING, 0)) for side in (-1, 1))


def open_eye(iris, size=1):
    ball = oval(0, 0, 15, 20)
    inside = clipped(ball, ellipse(0, 15, 13, 11, iris, 0), ellipse(0, 19, 8, 6, light(iris), 0))
    return group(path(ball, PUPIL, 0), inside, path(ball, None, 3, stroke=PUPIL), circle(-4, -8, 6.2, WHITE, 0),
                 circle(6, 5, 2.8, WHITE, 0), scale=size)


def eye(kind, side, iris, has_lashes):
    if kind == "shut":
        return stroke("M-17 6Q0 -18 17 6", PUPIL, 6.5)
    if kind == "wink":
        return group(stroke("M15 -11L-13 2L16 10", PUPIL, 6.5), flip=side < 0)
    if kind == "wide":
        return ellipse(0, -1, 21, 25, WHITE, 4) + open_eye(iris, 0.52)
    if kind == "smug":
        return clipped("M-22 -5H22V24H-22Z", open_eye(iris)) + stroke("M-19 -5H19", PUPIL, 6)
    lashes = group(stroke("M10 -15l11 -6M14 -8l10 -2", PUPIL, 4), flip=side < 0) if has_lashes else ""
    tears = path("M-17 13Q0 21 17 13Q19 25 0 25Q-19 25 -17 13Z", "#BFE9FF", 2, stroke=BLUE) if kind == "wet" else ""
    return lashes + open_eye(iris) + tears


def open_mouth(data, depth, teeth=True):
    upper_teeth = path("M-40 -20H40V3H-40Z", WHITE, 0) if teeth else ""
    return path(data, THROAT, 0) + clipped(data, ellipse(2, depth, 17, 12, TONGUE, 0), upper_teeth) + path(data, None, 4)


MOUTHS = {
    "smile": stroke("M-17 0Q0 17 17 0", INK, 4.5),
    "smirk": stroke("M-15 5Q5 16 21 -3M18 -6l6 5", INK, 4.5),
    "frown": stroke("M-14 12Q-7 2 0 6Q7 2 14 12", INK, 4.5),
    "chat": open_mouth("M-16 -1Q0 2 16 -1Q16 23 0 23T-16 -1Z", 23, False),
    "grin": open_mouth("M-22 -4Q0 0 22 -4Q20 20 0 20T-22 -4Z", 22),
    "laugh": open_mouth("M-25 -5Q0 -1 25 -5Q24 32 0 32T-25 -5Z", 30),
    "oh": open_mouth(oval(0, 10, 9, 11), 24, False),
    "gasp": open_mouth(oval(0, 13, 14, 18), 32, False),
    "wail": open_mouth("M-17 20Q-15 -2 0 -2T17 20Q0 15 -17 20Z", 22, False),
}

GLINTS = path(twinkle(138, -66, 20), GOLD, 3) + path(twinkle(156, -28, 11), GOLD, 3)
JOLT = "".join(stroke("M128 -78l16 -22M140 -56l24 -11M143 -31l21 2", colour, width)
               for colour, width in ((INK, 13), (GOLD, 6)))
TEAR = path("M-44 28Q-56 46 -46 51Q-33 50 -44 28Z", "#BFE9FF", 2.5, stroke=shade(BLUE))

CALM = Expression(("open", "open"), (0, 4), "smile", "chat")
DELIGHTED = Expression(("shut", "shut"), (4, 8), "grin", "laugh", GLINTS)
WINKING = Expression(("open", "wink"), (4, 4), "grin", "laugh", GLINTS)
STARTLED = Expression(("wide", "wide"), (10, 10), "oh", "gasp", JOLT)
KEEN = Expression(("open", "open"), (3, -5), "smirk", "grin")
SMUG = Expression(("smug", "smug"), (-8, -8), "smirk", "chat")
WISTFUL = Expression(("wet", "wet"), (2, 22), "frown", "wail", TEAR)


def cheeks():
    return both_sides(lambda side: ellipse(side * 20, 34, 18, 11, BLUSH, 0, opacity=0.6))


def brows(expression, brow):
    """`brow` is the right one, drawn round the origin."""
    lift, tilt = expression.brows
    return both_sides(lambda side: group(brow, at=(side * 2, -35 - lift), rotate=side * tilt, flip=side < 0))
