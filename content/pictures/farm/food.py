"""The five foods: as a long trough in the pen, and as a tub on the warehouse's cards."""

import random

from artkit import CREAM, GOLD, RED, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, shadow, solid, svg
from pictures.farm.plants import STRAW, block, flower, stroke


def hay():
    straws = stroke("M-11 1l7-5M-2 4l9-6M3-7l8 2", shade(STRAW), 2) + stroke("M12-7l8-6M-12-6l-7-5", light(STRAW), 2.5)
    return solid(puff(0, -2, 16, 10, 7, 0.85), STRAW, 2, 4) + straws


def clover():
    return solid(puff(0, -2, 15, 10, 6), "#55B948", 2.5, 4) + group(flower("#FF9DB8"), at=(3, 0), scale=0.8)


def carrot():
    return (path("M5-8L4-20L10-14L17-19L16-11L22-7L10-3Z", "#55B948", 2.5) + solid("M-18 9Q-8-10 4-11Q14-8 12 1Q2 10-18 9Z", "#F58A2B", 2.5, 3)
            + stroke("M-5-2l3 4M2-5l3 4", "#C8621F", 2))


def apple():
    return (solid("M0-10Q14-17 14-2Q12 12 0 10Q-12 12-14-2Q-14-17 0-10Z", RED, 2.5, 4) + path("M0-10Q2-20 11-18Q9-10 0-10Z", "#6CC24A", 2)
            + ellipse(-6, -4, 2, 3, WHITE, 0))


def cupcake():
    return (path("M-12-1L-9 11H9L12-1Z", GOLD, 2.5) + solid(puff(0, -5, 12, 6, 6), "#FFC2DA", 2.5, 3) + circle(0, -14, 4, RED, 2))


FOODS = ((hay, WOOD), (clover, "#E9DCC0"), (carrot, "#6FB0D9"), (apple, "#7DB85A"), (cupcake, GOLD))


def trough(morsel, colour):
    """Runs down the pen's right side, along all three rows of sheep."""
    chance = random.Random(3)
    heap = "".join(group(morsel(), at=(chance.uniform(-4, 4), y), flip=index % 2 == 1) for index, y in enumerate(range(-140, -30, 18)))
    return svg(64, 180, rect(-29, -140, 60, 146, 14, "#4A3426", 0, fill_opacity=0.18), rect(-21, -12, 9, 14, 2, shade(colour, 0.4), 3),
               rect(12, -12, 9, 14, 2, shade(colour, 0.4), 3), block(-26, -156, 52, 150, 9, colour, 3.5),
               rect(-18, -148, 36, 122, 6, shade(colour, 0.6), 2.5), heap, block(-26, -26, 52, 21, 5, colour, 3.5, 4),
               circle(-16, -16, 2, CREAM, 0), circle(16, -16, 2, CREAM, 0), origin=(32, 170))


def tub(morsel, colour):
    spots = ((0, -76), (-20, -62), (20, -62), (-36, -46), (36, -46), (-12, -44), (13, -44))
    heap = "".join(group(morsel(), at=spot, scale=1.3, flip=index % 2 == 1) for index, spot in enumerate(spots))
    return svg(140, 120, shadow(0, 0, 58, 9), heap, solid("M-56-36H56L47 0Q0 8-47 0Z", colour),
               stroke("M-26-28l3 27M0-28V1M26-28l-3 27", shade(colour, 0.3), 2.5), block(-61, -41, 122, 15, 6, colour, depth=3), origin=(70, 108))


def pictures():
    for number, (morsel, colour) in enumerate(FOODS, 1):
        yield f"Icons/Skin/Food/food_{number:02}", trough(morsel, colour)
        yield f"Icons/SkinIcon/Food/food_{number:02}", tub(morsel, colour)
