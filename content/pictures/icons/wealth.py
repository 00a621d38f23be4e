"""Currencies, alone (to fit 96 units) and in heaps (to fit 192), each drawn round (0, 0)."""

from artkit import (GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, shadow,
                    solid)
from artkit.paths import box, cord, stroke
from pictures.icons.symbols import clover, glint, sparkle

DEEP_GOLD = "#E8961E"
TEAL = "#3CC8B4"


def coin():
    return (circle(0, 2, 40, DEEP_GOLD, 0) + ellipse(0, -2, 38, 36, GOLD, 0) + circle(0, 2, 40, None, 4.5)
            + circle(0, -1, 27, "#FFB52E", 3, stroke=DEEP_GOLD) + group(clover("#FFF0B0", 0), at=(0, -1), scale=0.53)
            + glint("M-31-10Q-27-25-13-31", 4))


def gem(colour="#CC78FA"):
    outline = "M-22-31H22L42-7L0 39L-42-7Z"
    facets = (("M-22-31L-15-7H-42Z", light(colour, 0.3)), ("M-22-31H22L15-7H-15Z", light(colour, 0.55)),
              ("M-15-7H15L0 39Z", light(colour, 0.15)), ("M15-7H42L0 39Z", shade(colour, 0.35)))
    return path(outline, colour, 0) + "".join(path(data, fill, 0) for data, fill in facets) + path(outline, None, 4.5) + sparkle(-12, -19, 8)


def shard():
    outline = "M0-38L17-14L11 30L-7 34L-17-8Z"
    return (path(outline, VIOLET, 0) + path("M0-38L2-8L-7 34L-17-8Z", light(VIOLET, 0.5), 0)
            + path("M2-8L17-14L11 30L-7 34Z", shade(VIOLET, 0.2), 0) + path(outline, None, 4.5))


def gem_pieces():
    return (group(shard(), at=(-24, 14), scale=0.68, rotate=-28) + group(shard(), at=(27, 18), scale=0.58, rotate=34)
            + group(shard(), at=(1, 0), scale=1.08, rotate=6) + sparkle(-3, -14, 7))


def wool():
    curls = stroke("M-19-6a8 8 0 1 1 10 7M7-13a7 7 0 1 1 10 7M-2 14a7 7 0 1 0 12-4", "#D8C7B8", 3.5)
    return solid(puff(0, 0, 35, 30, 9), "#FFFDF6", depth=8) + curls


def research_point():
    flask = "M-11-33H11V-12L34 25Q41 39 25 39H-25Q-41 39-34 25L-11-12Z"
    liquid = solid("M-21 4H21L34 25Q41 39 25 39H-25Q-41 39-34 25Z", TEAL, 0)
    return (path(flask, "#E6F7FF", 0) + liquid + circle(-8, 22, 5, WHITE, 0) + circle(9, 15, 3.5, WHITE, 0) + circle(2, -6, 3.5, TEAL, 0)
            + path(flask) + rect(-17, -41, 34, 11, 5, "#E6F7FF"))


def production_point():
    """A spool of thread."""
    thread = "#FF8A4C"
    turns = stroke("M-22-12L22-18M-22 0L22-6M-22 12L22 6M-22 23L22 17", shade(thread, 0.3), 3)
    ends = "".join(solid(box(-32, y, 64, 14, 7), "#E9BE7E", depth=4) for y in (-39, 25))
    return group(solid(box(-24, -28, 48, 56, 5), thread), turns, ends, rotate=14)


def seed():
    leaves = solid("M2-18C-2-38-20-42-29-37C-26-22-12-16 2-18Z", GREEN, depth=3) + solid("M2-18C4-38 22-45 33-39C30-23 16-16 2-18Z", GREEN, depth=3)
    return leaves + solid("M2-19C22-6 30 8 27 21C22 48-24 48-27 21C-29 8-18-6 2-19Z", "#D9984E") + glint("M-16 19Q-16 9-8 2", 4)


def heap(piece, rows, size, base):
    """Rows of pieces, the longest at the bottom and in front."""
    step = 74 * size
    pieces = []
    for level, count in reversed(list(enumerate(rows))):
        for i in range(count):
            place = ((i - (count - 1) / 2) * step, base - level * step * 0.62 + i % 2 * 4)
            pieces.append(group(piece, at=place, scale=size, rotate=(i * 37 + level * 23) % 50 - 25))
    return "".join(pieces)


def pile(piece, rows, size):
    return shadow(0, 66, 22 + 34 * size * rows[0], 13) + heap(piece, rows, size, 66 - 36 * size) + sparkle(52, -34, 11) + sparkle(-58, -12, 7)


def sack(piece, cloth):
    body = solid("M-36-26C-84 14-80 76-30 76H30C80 76 84 14 36-26Z", cloth, depth=12)
    collar = solid("M-36-22L-55-48Q0-32 55-48L36-22Z", light(cloth, 0.2), depth=4)
    return (shadow(0, 76, 76, 12) + heap(piece, (3, 2), 0.42, -50) + body + collar + cord("M-37-22Q0-12 37-22", GOLD, 6)
            + group(piece, at=(0, 28), scale=0.68) + sparkle(68, -58, 11))


def chest(contents=None, wood=WOOD):
    """Shut, or open on a heap of `contents`."""
    straps = "".join(rect(x, 6, 16, 68, 3, GOLD) for x in (-58, 42))
    body = solid(box(-72, 6, 144, 68, 10), wood, depth=9) + stroke("M-68 40H68", shade(wood, 0.4), 3) + straps + rect(-76, 0, 152, 15, 6, GOLD)
    if contents:
        top = solid("M-66 4L-74-52Q-74-74-50-74H50Q74-74 74-52L66 4Z", shade(wood, 0.4)) + heap(contents, (4, 3, 2), 0.48, -6) + sparkle(60, -50, 13)
    else:
        top = solid("M-72 4V-14Q-72-54-36-54H36Q72-54 72-14V4Z", wood) + "".join(rect(x, -52, 16, 56, 5, GOLD) for x in (-58, 42))
    clasp = solid(box(-16, -2, 32, 38, 10), GOLD, depth=4) + circle(0, 13, 5, INK, 0) + stroke("M0 14V24", INK, 5)
    return shadow(0, 75, 86, 12) + top + body + clasp


CURRENCIES = {"gold": coin(), "gem": gem(), "gem_piece": gem_pieces(), "wool": wool(), "research_point": research_point(),
              "production_point": production_point(), "seed": seed()}
HEAPS = {"chest": chest()}
for currency, unit, sackcloth, timber in (("gold", coin(), "#D9A866", WOOD), ("gem", gem(), "#6F82C8", shade(RED, 0.2))):
    HEAPS |= {f"{currency}_pile_1": pile(unit, (2, 1), 0.8), f"{currency}_pile_2": pile(unit, (3, 2, 1), 0.68),
              f"{currency}_pile_3": pile(unit, (4, 3, 2, 1), 0.58), f"{currency}_sack": sack(unit, sackcloth),
              f"{currency}_chest": chest(unit, timber)}
