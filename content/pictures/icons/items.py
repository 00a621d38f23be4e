"""Boost bottles, time tickets, grade medals and research emblems, each drawn round (0, 0) to fit 128 units."""

from artkit import BLUE, CREAM, GOLD, GREEN, RED, VIOLET, WHITE, WOOD, circle, element, group, light, path, rect, shade, solid
from artkit.paths import box, cord, disc, stroke
from pictures.icons import symbols, wealth
from pictures.icons.symbols import lettering, sparkle

GLASS = "#E9F7FF"
MILK_BOTTLE = "M-14-42H14V-30C14-20 33-18 33 0V44Q33 58 19 58H-19Q-33 58-33 44V0C-33-18-14-20-14-30Z"
ROUND_FLASK = "M-14-42H14V-25A43 43 0 1 1-14-25Z"
CONE_FLASK = "M-14-42H14V-22L47 38Q56 58 34 58H-34Q-56 58-47 38L-14-22Z"
JAR = "M-14-42H14V-28H26Q45-28 45-8V40Q45 58 27 58H-27Q-45 58-45 40V-8Q-45-28-26-28H-14Z"
HEART_FLASK = "M-14-42H14V-26C60-42 72 22 0 60C-72 22-60-42-14-26Z"
CUT_FLASK = "M-14-42H14V-28H32L55 4L26 58H-26L-55 4L-32-28H-14Z"
BOTTLES = {2: (MILK_BOTTLE, GREEN), 3: (ROUND_FLASK, BLUE), 4: (CONE_FLASK, "#FF9A3C"), 5: (JAR, wealth.TEAL),
           10: (HEART_FLASK, "#FF6F91"), 50: (CUT_FLASK, VIOLET), 100: (ROUND_FLASK, GOLD)}


def bottle(outline, colour, label):
    level = element("clipPath", path("M-70-6Q-30-16 0-8T70-10V70H-70Z", WHITE, 0), id="level")
    liquid = group(solid(outline, colour, 0, 10), clip_path="url(#level)")
    return (solid(box(-11, -60, 22, 20, 5), WOOD, depth=3) + path(outline, GLASS, 0) + level + liquid + path(outline, None, 4.5)
            + rect(-20, -47, 40, 12, 6, GLASS) + circle(6, -20, 4, light(colour, 0.2), 0) + group(label, at=(0, 20)))


def wings():
    wing = solid("M-30 4C-34-22-50-34-61-34C-64-22-60-16-56-13C-62-6-56 2-50 3C-52 12-40 16-30 12Z", WHITE, depth=4)
    return wing + group(wing, flip=True)


def boost(multiple):
    outline, colour = BOTTLES[multiple]
    drawing = bottle(outline, colour, group(lettering(f"x{multiple}"), scale=1.3 if multiple < 10 else 1.05))
    if multiple >= 50:
        drawing += sparkle(42, -42, 12) + sparkle(-38, -48, 7)
    return wings() + drawing if multiple == 100 else drawing


def medallion(colour, emblem):
    return solid(disc(0, 0, 56), colour, depth=8) + circle(0, -1, 43, light(colour, 0.6), 3, stroke=shade(colour)) + emblem


def ticket():
    """Blank: the time is written across it."""
    outline = "M-62-44H62Q72-44 72-34V-13A13 13 0 0 0 72 13V34Q72 44 62 44H-62Q-72 44-72 34V13A13 13 0 0 0-72-13V-34Q-72-44-62-44Z"
    return (solid(outline, "#FF9A3C", depth=7) + rect(-50, -29, 100, 57, 10, CREAM, 3, stroke=shade("#FF9A3C"))
            + group(symbols.clock(), at=(-56, -35), scale=0.5))


def ticket_icon():
    outline = "M-36-27H36Q43-27 43-20V-8A8 8 0 0 0 43 8V20Q43 27 36 27H-36Q-43 27-43 20V8A8 8 0 0 0-43-8V-20Q-43-27-36-27Z"
    return group(solid(outline, "#FF9A3C", depth=5), circle(0, 0, 18, CREAM, 3.5), stroke("M0-10V0L8 5", WOOD, 4.5), rotate=-14)


def grade(colour, stars):
    shield = solid("M0-40Q18-30 36-30V4Q36 30 0 43Q-36 30-36 4V-30Q-18-30 0-40Z", colour)
    places = {1: [(0, 0)], 2: [(-14, -1), (14, -1)], 3: [(0, -14), (-14, 10), (14, 10)]}[stars]
    emblem = path(symbols.SOFT_STAR, WHITE, 8, stroke=shade(colour, 0.6))
    return shield + "".join(group(emblem, at=place, scale=0.5 if stars == 1 else 0.32) for place in places)


def research(colour, subject, change):
    return (solid(box(-56, -56, 112, 112, 26), colour, depth=7) + rect(-46, -45, 92, 87, 18, light(colour, 0.6), 0)
            + group(subject, at=(-3, -3), scale=0.85) + group(change, at=(35, 33), scale=0.54))


CHEAPER = wealth.coin() + group(symbols.arrow(RED, 180), at=(14, 8), scale=0.8)
MORE = symbols.arrow(GREEN)
LONGER = symbols.clock()
RESEARCH = [research(GREEN, wealth.wool(), MORE), research(GOLD, symbols.fence(), CHEAPER), research(BLUE, symbols.factory(), CHEAPER),
            research("#FF8FA8", symbols.sheep_face(), CHEAPER), research("#FF9A3C", symbols.paw(), LONGER),
            research(wealth.TEAL, symbols.bowler_hat(), LONGER), research(VIOLET, symbols.bolt(), LONGER),
            research("#6F82C8", symbols.moon(), MORE)]
BOOSTS = {f"icon_{number}": boost(multiple) for number, multiple in enumerate(BOTTLES, 1)} | {
    "icon_ad": medallion(BLUE, group(symbols.video(), scale=0.78)),
    "icon_unlimited": medallion(VIOLET, cord("M0 0C-14-22-32-14-32 0C-32 14-14 22 0 0C14-22 32-14 32 0C32 14 14 22 0 0Z", GOLD, 8)),
    "icon_reset": medallion(GREEN, group(symbols.refresh(GOLD), scale=0.85) + group(symbols.star(), at=(-1, 1), scale=0.3)),
}
GRADES = {"low": grade("#D08A55", 1), "middle": grade("#A9BED6", 2), "high": grade(GOLD, 3)}
