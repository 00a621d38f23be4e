"""The collection pen: its paddock on each farm, the clover that grows there, and the bucket of seeds."""

import random

from artkit import (CREAM, GOLD, GREEN, INK, RED, WHITE, WOOD, circle, ellipse, group, light, mix, path, puff, rect, shade,
                    shadow, solid, svg)
from artkit.paths import box, cord, oval, stroke, twinkle
from pictures.farm.pens import SOIL, STEEL, post, span
from pictures.farm.plants import SNOW, bush, ornament, rock, standing, tree
from pictures.farm.terrain import dappled, scatter
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS, THEMES
from pictures.icons.symbols import clover as clover_leaf
from pictures.icons.wealth import seed

# The scenery's origin is at the back of the field.
WIDTH, HEIGHT = 960, 1400
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2
HORIZON, BACK_FENCE, FRONT_FENCE = -110, -48, 396
FENCE_SPAN = 60
SKIES = {MEADOW: "#A9E2FA", HIGHLAND: "#FBDDB0", OASIS: "#B4ECEB", FJORD: "#C5DDF5", BLOSSOM: "#343B7A"}
GRAIN = "#D9984E"


def sky(theme, chance):
    colour = SKIES[theme]
    haze = "".join(ellipse(0, HORIZON, WIDTH, height, CREAM, 0, opacity=0.06) for height in (240, 190, 140, 90))
    if theme is BLOSSOM:
        ornaments = (path(twinkle(x, y, chance.uniform(4, 9)), CREAM, 0) for x, y in scatter(chance, LEFT, -560, WIDTH, 400, 90))
    else:
        ornaments = (path(puff(x, y, width, 14, 8, 0.7), WHITE, 0, opacity=0.85)
                     for x, y, width in ((-400, -260, 60), (-70, -186, 44), (120, -200, 34), (390, -300, 64), (-180, -400, 70)))
    return rect(LEFT, TOP, WIDTH, HEIGHT // 2, 0, colour, 0) + haze + "".join(ornaments)


def hills(theme):
    far = mix(theme.ground, SKIES[theme], 0.5)
    return (path(f"M{LEFT} {HORIZON}q130-110 300-30q150-70 300-10q190-90 360 20V0H{LEFT}Z", far, 0)
            + path(f"M{LEFT} {HORIZON}q240-36 480 0t480-14V{-TOP}H{LEFT}Z", theme.ground, 0))


def shed(theme):
    """The sheep's shelter. It stands on (0, 0)."""
    wall = {OASIS: "#F0BE86", BLOSSOM: "#E9D3C4"}.get(theme, "#E8705C")
    roof = {MEADOW: "#6F86B5", OASIS: theme.water, FJORD: SNOW, BLOSSOM: theme.timber}.get(theme, WOOD)
    return (shadow(0, 0, 92, 10) + solid("M-76 0V-74L0-122L76-74V0Z", wall)
            + stroke("M-54-80V-5M54-80V-5", shade(wall, 0.18), 3)
            + path("M-32 0V-36Q-32-64 0-64Q32-64 32-36V0Z", "#6B4636") + path(puff(0, -7, 24, 5, 7), GOLD, 2.5)
            + cord("M-88-68L0-124L88-68", roof, 13) + circle(0, -88, 12, CREAM, 3.5))


def fence(theme, y):
    places = list(enumerate(range(LEFT, -LEFT + 1, FENCE_SPAN)))
    return (rect(LEFT, y - 3, WIDTH, 11, 0, INK, 0, fill_opacity=0.16)
            + "".join(group(span(theme, FENCE_SPAN, index), at=(x, y)) for index, x in places)
            + "".join(group(post(theme), at=(x, y + 1)) for _, x in places))


def scenery(theme):
    chance = random.Random(theme.number)
    depth = FRONT_FENCE - BACK_FENCE
    paddock = (rect(LEFT, BACK_FENCE, WIDTH, depth, 0, theme.pasture, 0)
               + "".join(rect(LEFT, y, WIDTH, 56, 0, light(theme.pasture, 0.1), 0) for y in range(BACK_FENCE + 56, FRONT_FENCE, 112))
               + dappled(theme, chance, theme.pasture, (LEFT, BACK_FENCE + 20, WIDTH, depth - 60), 84))
    behind = [(shed(theme), -215, -66, 1), (tree(theme, 0), -345, -62, 0.9), (tree(theme, 1), -440, -70, 1),
              (ornament(theme), -84, -72, 0.9), (bush(theme, 1), 40, -84, 0.8), (tree(theme, 2), 170, -80, 0.72),
              (tree(theme, 1), 280, -64, 0.92), (bush(theme, 0), 350, -66, 0.9), (tree(theme, 0), 430, -68, 1)]
    in_front = [(bush(theme, 0), -310, 480, 1.15), (rock(theme), -225, 492, 0.8), (bush(theme, 1), -420, 500, 1),
                (bush(theme, 1), 425, 486, 1), (ornament(theme), -60, 600, 1), (bush(theme, 0), 200, 620, 1)]
    return svg(WIDTH, HEIGHT, sky(theme, chance), hills(theme), standing(behind), paddock, fence(theme, BACK_FENCE),
               dappled(theme, chance, theme.ground, (LEFT, FRONT_FENCE + 10, WIDTH, 300), 90), fence(theme, FRONT_FENCE),
               standing(in_front), origin=(-LEFT, -TOP))


def frame():
    """Lies over the scenery's edges, and hides its square corners under the page's colour."""
    return svg(96, 96, path("M0 0H96V96H0Z" + box(8, 8, 80, 80, 20), CREAM, 0, fill_rule="evenodd"),
               cord(box(8, 8, 80, 80, 20), WOOD, 6, 3), border="36 36 36 36")


def soil():
    return svg(64, 28, solid(oval(0, 0, 27, 10), SOIL, 2.5, 4), circle(-13, 0, 2, shade(SOIL), 0), origin=(32, 14))


def plant(*parts):
    return svg(76, 76, *parts, origin=(38, 72))


def sprout():
    leaf = path("M0-20Q4-38 22-34Q20-16 0-20Z", light(GREEN, 0.2), 3)
    return plant(cord("M0-2V-20", GREEN, 3, 2.5), leaf, group(leaf, flip=True))


def clover():
    leaves = ((-19, -23, -35, 0.36), (19, -25, 35, 0.36), (0, -44, 0, 0.52))
    return plant(cord("M0-2Q-4-14-15-19M0-2Q4-14 15-21M0-2V-34", GREEN, 3, 2.5),
                 *(group(clover_leaf("#45B058", 2.8 / size), at=(x, y), rotate=turn, scale=size) for x, y, turn, size in leaves))


def bucket(level):
    """From 0, empty, to 3, heaped."""
    rows = ((5, -19), (4, -29), (3, -39))[:level]
    grains = "".join(group(ellipse(0, 0, 7, 9.5, mix(GRAIN, GOLD, index % 3 * 0.25), 2.5),
                           at=((index - (count - 1) / 2) * 15, y), rotate=index * 47 % 70 - 35)
                     for count, y in reversed(rows) for index in range(count))
    return svg(130, 130, shadow(0, 53, 48, 9), cord("M-44-20C-48-72 48-72 44-20", STEEL, 4, 3),
               ellipse(0, -22, 46, 14, shade(WOOD, 0.55)), grains,
               solid("M-46-22C-40-4 40-4 46-22L37 44C28 59-28 59-37 44Z", WOOD),
               cord("M-38 36C-26 49 26 49 38 36", STEEL, 5, 2.5), ellipse(0, 16, 19, 19, CREAM, 3),
               group(seed(), at=(0, 16), scale=0.34), origin=(65, 65))


def seed_box():
    return svg(96, 96, solid(box(-38, -26, 76, 68, 8), WOOD, 5), solid(box(-43, -40, 86, 20, 6), RED, 5, 4),
               rect(-24, -12, 48, 44, 8, CREAM, 0), group(seed(), at=(0, 10), scale=0.44), origin=(48, 48))


def generate():
    pictures = {drawing.__name__: drawing() for drawing in (frame, soil, sprout, clover, seed_box)}
    pictures |= {f"bucket_{level}": bucket(level) for level in range(4)}
    pictures |= {f"scenery_{theme.number:02}": scenery(theme) for theme in THEMES}
    for name, picture in pictures.items():
        yield f"Image/CollectionPen/{name}.svg", picture
