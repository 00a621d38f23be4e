"""Signs and small objects of the interface, each drawn round (0, 0) to fit 96 units."""

from artkit import (BLUE, CREAM, GOLD, GREEN, INK, LINE, RED, WHITE, WOOD, circle, ellipse, group, light, path, polygon, puff,
                    rect, ring, shade, solid)
from artkit.paths import box, cord, disc, stroke, twinkle
from pictures.farm.factories import BARN_ROOF, BARN_WALL
from pictures.farm.factories import GLASS as BARN_GLASS

STEEL = "#C5D0DA"
PINK = "#FF6F91"
HEART = "M0 38C-22 22-41 8-41-13C-41-38-10-43 0-20C10-43 41-38 41-13C41 8 22 22 0 38Z"
SOFT_STAR = ("M-5-39Q0-47 5-39L15-20L37-16Q46-14 40-7L25 9L28 32Q29 41 20 37L0 28L-20 37Q-29 41-28 32L-25 9L-40-7"
             "Q-46-14-37-16L-15-20Z")
GLYPHS = {"x": "M-5-1L5 11M5-1L-5 11", "0": "M0-11C-9-11-9 11 0 11C9 11 9-11 0-11Z", "1": "M-4-7L2-11V11",
          "2": "M-6-6C-5-14 8-12 6-3C5 1-1 6-6 11H7", "3": "M-6-9C4-15 11-3 0-1C12 0 6 16-6 9", "4": "M3 11V-11L-8 5H8",
          "5": "M6-11H-4L-5-2C10-6 10 16-6 10"}


def glint(data, width=5):
    return stroke(data, WHITE, width, opacity=0.8)


def sparkle(x, y, radius):
    return path(twinkle(x, y, radius), WHITE, 2, stroke=WHITE)


def lettering(text, colour=WHITE):
    """A multiple such as "x50", centred, 22 units high."""
    advance = 18
    glyphs = [(GLYPHS[letter], f"translate({(i - (len(text) - 1) / 2) * advance} 0)") for i, letter in enumerate(text)]
    return "".join(stroke(data, paint, width, transform=place) for paint, width in ((INK, 12), (colour, 5.5)) for data, place in glyphs)


def clover(colour=GREEN, line=LINE):
    leaf = "M0 0C-10-8-22-16-20-29C-18-42-3-41 0-32C3-41 18-42 20-29C22-16 10-8 0 0Z"
    if not line:
        return "".join(group(path(leaf, colour, 0, transform="translate(0 -5) scale(0.9)"), rotate=45 + 90 * i) for i in range(4))
    leaves = [group(path(leaf, colour, line), stroke("M0-9V-23", light(colour), 3), rotate=45 + 90 * i) for i in range(4)]
    return cord("M0 0Q-2 28 8 41", shade(colour), 4) + "".join(leaves)


def heart(colour=PINK):
    return solid(HEART, colour, depth=8) + glint("M-30-14Q-29-24-20-25")


def star(colour=GOLD):
    return solid(SOFT_STAR, colour, depth=8) + glint("M-24-10L-10-12L-3-25", 4)


def empty_star():
    return path(SOFT_STAR, "#D9C6A2", stroke="#B39A72")


def video():
    stripes = "".join(path(f"M{x} -8h10l-7 16h-10Z", WHITE, 0) for x in (-24, -2, 20))
    clapper = group(rect(-38, -8, 76, 16, 4, "#5B6B8C", 0), stripes, rect(-38, -8, 76, 16, 4, None), at=(-1, -26), rotate=-11)
    return solid(box(-38, -14, 76, 52, 9), WHITE) + clapper + path("M-9-2L15 11L-9 24Z", BLUE, 3.5)


def clock(colour=BLUE):
    ticks = "".join(circle(x, y, 2.2, shade(CREAM, 0.5), 0) for x, y in ring(0, 0, 22, 22, 4))
    return solid(disc(0, 0, 41), colour) + circle(0, 0, 29, CREAM, 3) + ticks + stroke("M0-16V0L12 8", INK, 5.5)


def hourglass():
    glass = "M-22-32H22C22-10 6-8 6 0C6 8 22 10 22 32H-22C-22 10-6 8-6 0C-6-8-22-10-22-32Z"
    sand = path("M-15-16H15L2-2V14L18 30H-18L-2 14V-2Z", GOLD, 0)
    return path(glass, "#DDF3FF", 0) + sand + path(glass) + "".join(solid(box(-30, y, 60, 13, 6), WOOD, depth=3) for y in (-42, 29))


def lock():
    return (cord("M-18-4V-18A18 18 0 0 1 18-18V-4", STEEL, 8) + solid(box(-32, -9, 64, 50, 12), GOLD)
            + circle(0, 10, 7, INK, 0) + stroke("M0 12V25", INK, 7))


def check(colour=GREEN):
    return cord("M-29 2L-9 23L30-23", colour, 16) + stroke("M-9 17L27-25", light(colour), 4)


def cross(colour=RED):
    return cord("M-24-24L24 24M24-24L-24 24", colour, 16)


def plus(colour=WHITE):
    return cord("M-27 0H27M0-27V27", colour, 18)


def arrow(colour, turn=0):
    """Points up, then turned clockwise."""
    return group(solid("M-4-38Q0-42 4-38L35-3Q38 3 31 3H17V32Q17 38 11 38H-11Q-17 38-17 32V3H-31Q-38 3-35-3Z", colour), rotate=turn)


def chevron(turn):
    return group(cord("M-11-27L15 0L-11 27", WHITE, 16), rotate=turn)


def token(colour, mark, dot_y):
    return solid(disc(0, 0, 40), colour) + stroke(mark, WHITE, 11) + circle(0, dot_y, 6.5, WHITE, 0)


def gear(colour=STEEL):
    outer, inner = ring(0, 0, 42, 42, 48), ring(0, 0, 31, 31, 48, 0.5)
    teeth = [point for i in range(0, 48, 6) for point in (inner[i - 2], outer[i - 1], outer[i + 1], inner[i + 1])]
    return solid(polygon(teeth), colour) + circle(0, 0, 13, shade(colour, 0.55))


def gift(colour=RED, band=GOLD):
    bow = solid("M0-20C-8-46-34-42-27-27C-24-20-10-19 0-20Z", band, depth=4)
    return (bow + group(bow, flip=True) + solid(box(-32, -6, 64, 46, 7), colour) + solid(box(-39, -21, 78, 21, 6), light(colour, 0.12), depth=4)
            + rect(-8, -21, 16, 61, 2, band))


def refresh(colour=WHITE):
    head = path("M36-32L35-2L7-12Z", colour)
    bend = "M28 12A30 30 0 1 1 22-19"
    return stroke(bend, INK, 20) + head + stroke(bend, colour, 12)


def sort():
    return group(arrow(WHITE), at=(-19, -6), scale=0.68) + group(arrow(WHITE, 180), at=(19, 6), scale=0.68)


def trophy():
    handles = cord("M-24-26H-37Q-38-4-18 0M24-26H37Q38-4 18 0", GOLD, 5, 3.5)
    return (handles + rect(-6, 6, 12, 22, 2, shade(GOLD)) + solid("M-27-38H27V-18C27 20-27 20-27-18Z", GOLD)
            + solid(box(-23, 26, 46, 15, 5), WOOD, depth=4) + group(path(SOFT_STAR, WHITE, 0), at=(0, -16), scale=0.28))


def scroll():
    lines = stroke("M-4-14H16M-4 1H16M-4 16H10", "#B39A72", 4.5) + stroke("M-20-15l3 3 5-7M-20 0l3 3 5-7", GREEN, 4)
    return (solid(box(-34, -36, 68, 78, 9), WOOD) + rect(-26, -27, 52, 59, 4, CREAM, 3) + lines + solid(box(-15, -43, 30, 16, 6), STEEL, depth=3))


def cloud():
    return solid("M-24 26C-48 26-48-6-26-7C-25-34 12-38 19-13C48-16 52 26 24 26Z", "#E6F5FF", depth=7)


def speaker():
    return solid("M-38-13H-22L0-33V33L-22 13H-38Z", GOLD) + cord("M14-13Q23 0 14 13M26-27Q45 0 26 27", WHITE, 5, 3.5)


def note():
    heads = ellipse(-22, 26, 15, 12, PINK) + ellipse(21, 18, 15, 12, PINK)
    return cord("M-11 24V-26M32 16V-34", PINK, 5) + heads + path("M-14-29L35-39V-20L-14-10Z", PINK)


def globe():
    return solid(disc(0, 0, 40), BLUE) + stroke("M-35-13H35M-35 13H35M0-37C-24-16-24 16 0 37C24 16 24-16 0-37", WHITE, 4) + circle(0, 0, 40, None)


def bell():
    return (circle(0, 31, 9, WOOD) + circle(0, -35, 6, GOLD)
            + solid("M-35 28Q-39 22-33 16C-20 2-32-33 0-33C32-33 20 2 33 16Q39 22 35 28Z", GOLD) + glint("M-15-4Q-16-20-7-23"))


def offline():
    return cord("M-36-12Q0-44 36-12M-21 7Q0-12 21 7", WHITE, 8) + circle(0, 26, 9, WHITE) + cord("M-28-32L28 32", RED, 7)


def bolt(colour=GOLD):
    return solid("M12-42L-28 8H-4L-12 42L28-10H4Z", colour, depth=5)


def sheep_face():
    ear = group(ellipse(0, 0, 13, 8, "#E9B99A"), at=(-32, 2), rotate=-20)
    eyes = "".join(circle(x, 7, 3.8, INK, 0) + ellipse(x * 1.5, 17, 4.5, 3, "#FF9C9C", 0) for x in (-10, 10))
    return (solid(puff(0, 0, 34, 33, 10), WHITE) + ear + group(ear, flip=True) + ellipse(0, 9, 23, 23, "#FBD9BC") + eyes
            + stroke("M-4 17L0 20L4 17M0 20V24", INK, 3) + path(puff(0, -15, 18, 8, 6), WHITE, 3.5))


def paw(colour="#C98B4E"):
    toes = "".join(ellipse(x, y, 9.5, 12.5, colour) for x, y in ((-31, -4), (-12, -25), (12, -25), (31, -4)))
    return toes + solid("M0-5C14-5 16 7 25 16C35 32 18 39 0 33C-18 39-35 32-25 16C-16 7-14-5 0-5Z", colour)


def bowler_hat():
    return (ellipse(0, 20, 43, 13, "#5B6B8C") + solid("M-27 16C-34-42 34-42 27 16Q0 27-27 16Z", "#6F82A8")
            + path("M-27 3Q0 13 27 3V16Q0 27-27 16Z", RED, 3.5))


def fence():
    posts = "".join(solid(f"M{x - 9} 36V-22L{x}-35L{x + 9}-22V36Z", "#DDA564", depth=4) for x in (-27, 0, 27))
    return rect(-43, -13, 86, 11, 3, WOOD) + rect(-43, 12, 86, 11, 3, WOOD) + posts


def factory():
    """The farm's barn, as the interface shows the factory."""
    wall, roof = BARN_WALL, BARN_ROOF
    planks = stroke("M-25 34V-12M-16 34V-19M16 34V-19M25 34V-12", shade(wall, 0.14), 2.5)
    door = rect(-15, 8, 30, 29, 2, shade(wall, 0.2), 3.5) + stroke("M-11 12H11V33H-11ZM-11 12L11 33M11 12L-11 33", CREAM, 3.5)
    loft = circle(0, -11, 8.5, CREAM, 3.5) + circle(0, -11, 4.5, BARN_GLASS, 0)
    eaves = "M-38 0L-24-25L0-37L24-25L38 0"
    return (solid("M-33 37V-5L-22-22L0-32L22-22L33-5V37Z", wall, depth=5) + planks + door + loft
            + path(eaves, None, 17) + stroke(eaves, roof, 9) + stroke("M-37-5L-24-29L0-40", light(roof), 2.5))


def moon():
    return solid("M6-39A39 39 0 1 0 38 14A31 31 0 0 1 6-39Z", "#FFE07A") + sparkle(27, -18, 11)


def ship():
    return (stroke("M-2-40V16", INK, 5) + solid("M3-38Q32-18 32 7H3Z", WHITE, depth=4) + path("M-8-26Q-26-10-28 7H-8Z", RED)
            + solid("M-42 15H42Q36 39 20 39H-20Q-36 39-42 15Z", WOOD))


def cart():
    return (solid(puff(3, -15, 25, 15, 8), WHITE) + cord("M-26-2L-41-16", WOOD, 4, 3.5) + solid("M-32-8H40L32 24H-24Z", "#DDA564")
            + circle(4, 25, 15, WOOD) + circle(4, 25, 4, GOLD, 3))


def magnifier():
    return cord("M12 12L33 33", WOOD, 11) + circle(-10, -10, 30, GOLD) + circle(-10, -10, 20, "#DDF3FF", 3) + glint("M-22-12Q-21-21-12-22", 4)


SYMBOLS = {
    "clover": clover(), "heart": heart(), "star": star(),
    "star_empty": empty_star(), "ad": video(), "clock": clock(), "hourglass": hourglass(), "lock": lock(), "check": check(),
    "plus": plus(), "plus_green": plus(GREEN),
    "arrow_up": arrow(GREEN), "arrow_down": arrow(RED, 180), "arrow_right": arrow(GOLD, 90),
    "upgrade": arrow(WHITE), "next": chevron(0), "down": chevron(90), "previous": chevron(180), "up": chevron(270),
    "info": token(BLUE, "M0-2V20", -20), "alert": token(RED, "M0-22V2", 20),
    "help": token(BLUE, "M-12-14C-10-30 18-26 12-9C10-3 0-3 0 5", 22), "gear": gear(), "gift": gift(), "refresh": refresh(),
    "sort": sort(), "trophy": trophy(), "quest": scroll(), "cloud": cloud(), "sound": speaker(), "music": note(), "globe": globe(),
    "bell": bell(), "offline": offline(), "bolt": bolt(), "sheep": sheep_face(), "paw": paw(), "manager": bowler_hat(),
    "pen": fence(), "factory": factory(), "ship": ship(), "cart": cart(), "search": magnifier(),
}
