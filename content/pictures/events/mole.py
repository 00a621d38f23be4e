"""The mole and its hill. The middle of the hole is the origin."""

from artkit import GOLD, INK, WHITE, circle, ellipse, group, light, puff, shade, shadow
from artkit.paths import box, oval

from pictures.creatures.strokes import FINE, TONGUE, cheek, clipped, eye, flat, form, marked, mirrored, stroke

FUR = "#8C7391"
SKIN = "#FFC4B8"
SOIL = "#A9744A"


def miners_helmet():
    return (form("M-24 -58Q-24 -83 0 -83Q24 -83 24 -58Z", GOLD) + form(box(-30, -62, 60, 8, 4), shade(GOLD, 0.1), 2)
            + circle(0, -72, 7.5, "#BCC7D4", FINE) + circle(0, -72, 4.4, "#FFFBD0", 0))


def paw():
    return flat("M14 -12Q12 -24 23 -23Q34 -22 32 -10Q23 -5 14 -12Z", SKIN) + stroke("M20 -9v-5M26 -9v-5", INK, 1.6)


def mole(mood="calm"):
    body = marked("M-29 14V-38Q-29 -72 0 -72Q29 -72 29 -38V14Z", FUR, ellipse(0, 4, 18, 22, light(FUR), 0))
    snout = (flat(box(-4.5, -27, 9, 9, 2), WHITE, 1.6) + flat(oval(0, -32, 13, 8), SKIN)
             + stroke("M-12 -33l-14 -3M-12 -30l-13 3M12 -33l14 -3M12 -30l13 3", INK, 1.3)
             + flat(oval(0, -38, 7, 5.5), TONGUE) + ellipse(-2, -40, 2.4, 1.4, WHITE, 0))
    return body + mirrored(eye(12, -46, mood, 3.2), cheek(21, -39), paw()) + snout + miners_helmet()


def hole():
    return shadow(0, 12, 56, 14) + form(puff(0, 0, 43, 15, 12), shade(SOIL, 0.12)) + ellipse(0, -1, 33, 11, "#3B281E", 0)


def clods():
    return "".join(ellipse(x, y, 3.4, 2.2, shade(SOIL, 0.35), 0) for x, y in ((-28, 10), (-6, 15), (14, 11), (33, 9)))


def rim():
    """The near side of the hill, which hides the mole's lower half."""
    return form("M-48 0Q-40 -8 -32 0Q-24 -3 -17 3Q-8 -1 0 4Q9 -1 17 3Q25 -3 32 0Q41 -8 48 0Q58 12 42 17Q34 25 20 22"
                "Q10 28 0 23Q-12 28 -21 22Q-35 25 -42 17Q-58 12 -48 0Z", SOIL) + clods()


def bump():
    """The earth that it pushes up as it burrows."""
    return (shadow(0, 12, 44, 10) + form("M-38 10Q-42 -2 -28 -6Q-24 -20 -9 -19Q0 -28 11 -19Q26 -20 28 -6Q42 -2 38 10Q0 22 -38 10Z", SOIL)
            + group(clods(), at=(0, -10), scale=0.75))


def clod():
    return flat(puff(0, 0, 6, 5, 5), SOIL)


def mole_figure(mood="calm"):
    return hole() + clipped(box(-50, -100, 100, 110, 1), mole(mood)) + rim()


def shovel():
    return (stroke("M0 -10V-84", INK, 13) + stroke("M0 -10V-84", "#D9A866", 6.5) + form(box(-13, -92, 26, 11, 5), "#E8584B", 2)
            + form("M-16 -28H16V-8Q12 8 0 12Q-12 8 -16 -8Z", "#BCC7D4"))
