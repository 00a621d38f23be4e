"""The random boost: its two cells, and the cauldron in which a wizard sheep brews it."""

from artkit import BLUE, GOLD, RED, VIOLET, WHITE, WOOD, circle, ellipse, light, path, puff, shade, shadow, solid, svg
from artkit.paths import box, cord, stroke
from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed
from pictures.creatures.strokes import marked
from pictures.icons import symbols
from pictures.shop.props import bottle, cloud, glints, halo, panel, place, question_mark, sunburst

WIZARD = Breed("#EFE4FF", on_head=wear.pointed_hat("#6A4FD0"), on_neck=wear.scarf(GOLD))
IRON = "#5B5682"
BREW = "#8DF08A"
CELL = (330, 450)


def cauldron(behind_rim=""):
    """Stands on the origin, 220 wide and 160 high. `behind_rim` rises out of the brew."""
    feet = "".join(solid(box(x, -24, 26, 24, 9), shade(IRON), depth=4) for x in (-66, 40))
    handles = "".join(cord(f"M{side * 88}-104c{side * 30} -4 {side * 30} 36 {side * 6} 36", GOLD, 6) for side in (-1, 1))
    belly = marked("M-78-128C-122-80-100-10 0-10S122-80 78-128Z", IRON, stroke("M-74-92Q-80-62-58-44", light(IRON), 7), depth=14)
    froth = solid(puff(0, -138, 72, 15, 11), BREW, depth=6)
    drip = solid("M34-134h28v26a7 7 0 0 1-14 0v-6a7 7 0 0 1-14 0Z", BREW, 3.5, 3)
    return (shadow(0, 0, 104, 13) + feet + handles + belly + place(symbols.clover(GOLD), 0, -66, 0.74) + behind_rim + froth
            + solid(box(-92, -138, 184, 24, 12), light(IRON, 0.15), depth=5) + drip)


def bubbles(*places):
    return "".join(circle(x, y, radius, BREW, 3) + circle(x - radius / 3, y - radius / 3, radius / 4, WHITE, 0) for x, y, radius in places)


def mystery_crate():
    """Stands on the origin."""
    crate = marked(box(-82, -104, 164, 104, 10), light(WOOD, 0.25), stroke("M-82-70H82M-82-36H82", shade(WOOD), 3), depth=9)
    posts = "".join(solid(box(x, -108, 22, 108, 6), WOOD, depth=4) for x in (-88, 66))
    straw = solid(puff(0, -106, 76, 13, 14), wear.STRAW, depth=5)
    return (shadow(0, 0, 104, 13) + bottle(2, -62, -150, 0.86, -20) + bottle(4, 62, -150, 0.86, 20) + bottle(3, 0, -178, 0.98) + straw
            + crate + posts + circle(0, -52, 40, RED) + place(question_mark(), 0, -53, 0.8))


def pictures():
    rare = bottle(10, -74, -176, 0.76, -24) + bottle(50, 74, -176, 0.76, 24) + bottle(100, 0, -208, 0.98)
    brewing = place(cauldron(rare) + bubbles((-112, -140, 8), (116, -128, 6)), 0, 0, 0.94)
    for name, drawing in (("ads", mystery_crate()), ("gem", brewing)):
        yield f"draw/icon_{name}", svg(260, 272, drawing, origin=(130, 256))

    yield "draw/pad_ads", panel(*CELL, "#3FA9F5", "#C9EFFF", BLUE, sunburst(165, 200), halo(165, 200, 150), cloud(40, 130, 90, 0.7),
                                cloud(304, 250, 100, 0.7), ellipse(165, 420, 260, 110, "#8CD162", 0))
    stars = glints((34, 120, 9), (296, 150, 7), (40, 270, 6), (292, 280, 10), colour="#FFF0B0")
    yield "draw/pad_gem", panel(*CELL, "#5B35B0", "#D88BF0", GOLD, sunburst(165, 190, GOLD, 0.2), halo(165, 180, 160, "#FFE27A"), stars,
                                ellipse(165, 420, 260, 110, shade(VIOLET, 0.45), 0))

    yield "draw/cauldron", svg(250, 184, cauldron(), origin=(125, 168))
    yield "draw/bubble", svg(28, 28, bubbles((14, 14, 11)))
    mound = ellipse(0, 0, 320, 62, "#4B3A86", 0) + ellipse(0, -8, 296, 48, "#614CA8", 0)
    toadstools = "".join(place(path(box(-5, -24, 10, 26, 4), WHITE, 3) + wear.toadstool(), *spot) for spot in ((-250, -8, 1), (-216, 12, 0.7), (262, 4, 0.8)))
    yield "draw/mound", svg(640, 128, mound, toadstools, origin=(320, 64))
