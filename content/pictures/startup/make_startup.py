"""The pictures of the screens before the farm, of the tip screen, and the window's icon."""

import math

from artkit import CREAM, GOLD, WHITE, circle, group, light, path, puff, rect, ring, scallops, shade, solid, svg
from artkit.paths import box, cord, disc, oval, stroke, twinkle

from pictures.creatures.strokes import clipped, flower, leaf, mirrored
from pictures.farm import plants
from pictures.farm.factories import HUBS, barn
from pictures.farm.themes import MEADOW
from pictures.icons.symbols import clover
from pictures.startup import actors, countryside, lettering
from pictures.story.cast import CAST

WINKING = 2
GLOBE_RADIUS = 215


def fleece_sign():
    """The cloud of wool that the game's name is written on."""
    # A ring pushed out towards the corners, so that the first and the last letter lie on wool too.
    corners = [(math.copysign(326 * abs(x) ** 0.72, x), math.copysign(98 * abs(y) ** 0.6, y)) for x, y in ring(0, 0, 1, 1, 22, 0.5)]
    outline = scallops(corners)
    curls = stroke("".join(f"M{x} {y}a10 10 0 0 0 20 0" for x, y in ((-120, 66), (-50, 76), (30, 72), (100, 68), (-150, -76), (-40, -72), (150, -78))),
                   shade(WHITE, 0.2), 4)
    sprigs = mirrored(leaf(206, 104, 74, 104), leaf(206, 104, 60, 150), leaf(206, 104, 56, 232), flower(206, 104, 24, "#FF9DB8", line=3))
    return svg(720, 330, path(outline, "#1F5C9A", 0, opacity=0.2, transform="translate(0 16)"), solid(outline, "#FFFDF6", 6, 18), curls, sprigs,
               origin=(360, 165))


def maker_badge():
    """The maker's mark: a robin on a twig before the morning sun."""
    window = disc(0, 0, 138)
    view = (rect(-140, -140, 280, 280, 0, "#BFE9FF", 0), circle(20, 10, 104, "#FFF1A8", 0), circle(20, 10, 78, "#FFDE59", 0),
            path(oval(90, 150, 150, 70), "#A9DC86", 0), path(oval(-70, 176, 170, 80), "#6CC24A", 0))
    twig = cord("M-140 78Q-40 56 74 66", plants.BARK, 10) + leaf(72, 66, 46, 62) + leaf(-84, 66, 40, -24) + leaf(50, 66, 36, 138)
    return svg(330, 330, solid(disc(0, 0, 158), CREAM, 6, 8), clipped(window, *view, twig), path(window, None, 5), origin=(165, 165))


def robin():
    body = "M-52 -52Q-50 -118 4 -120Q52 -120 54 -66Q54 -14 0 -14Q-44 -14 -52 -52Z"
    breast = clipped(body, path(oval(34, -52, 42, 56), "#F2784B", 0), path(oval(14, -12, 40, 22), CREAM, 0))
    return svg(190, 140, stroke("M-8 -16V0M14 -16V0", shade(plants.BARK, 0.6), 5), solid("M-44 -66L-88 -88Q-90 -56 -44 -36Z", plants.BARK),
               path("M50 -94L76 -86L52 -76Z", GOLD), solid(body, "#B98556", 0), breast, path(body, None, 5),
               solid("M-2 -68Q4 -30 -46 -40Q-34 -72 -2 -68Z", plants.BARK), circle(28, -92, 6.5, "#33221A", 0), circle(26, -94, 2.2, WHITE, 0),
               origin=(95, 130))


def tip_pattern():
    """A white tile, to be tinted."""
    lamb = path(puff(0, 0, 30, 21, 9), WHITE, 0) + path(oval(36, -12, 14, 12), WHITE, 0) + stroke("M-14 18v16M14 18v16", WHITE, 8)
    return svg(240, 240, group(clover(WHITE, 0), at=(60, 60), rotate=15), group(lamb, at=(174, 176), rotate=-12),
               path(twinkle(180, 60, 18), WHITE, 0), path(twinkle(60, 180, 18), WHITE, 0))


def globe():
    """A little world for the tip screen's sheep to run round."""
    sails = group(*(group(rect(-3, -76, 24, 60, 3, CREAM), rotate=angle) for angle in (45, 135, 225, 315)), circle(0, 0, 11, GOLD), at=HUBS[MEADOW])
    sights = ((group(barn() + sails, scale=0.5, at=(0, 12)), 40), (plants.tree(MEADOW, 0), 84), (plants.bush(MEADOW), 112), (plants.hay_bale(), 140),
              (plants.pine("#3E9A58", False), 172), (plants.tree(MEADOW, 1), 202), (plants.rock(MEADOW), 236),
              (countryside.fence([(-36, 8), (0, 4), (36, 8)]), 270), (plants.tree(MEADOW, 1), 310), (plants.bush(MEADOW, 1), 345))
    rim = (group(group(art, at=(0, 8 - GLOBE_RADIUS), scale=1), rotate=angle) for art, angle in sights)
    ball = disc(0, 0, GLOBE_RADIUS)
    flowers = group(*countryside.strewn(2, "#92D45E", -220, 220, 130, (1.3, 1.3)))
    pond = circle(0, 0, 84, MEADOW.bank, 0) + circle(0, 0, 70, light(MEADOW.water, 0.1)) + group(clover(), scale=1.15)
    return svg(720, 720, *rim, path(ball, "#92D45E", 0), clipped(ball, flowers, stroke(ball, countryside.LANE, 44)), path(ball, None, 5), pond,
               origin=(360, 360))


def app_icon():
    tile = box(6, 6, 244, 244, 54)
    scene = rect(0, 0, 256, 256, 0, "#86D3FA", 0), solid(oval(128, 260, 190, 90), "#92D45E")
    return svg(256, 256, clipped(tile, *scene, group(CAST["Sheep"].whole_head(), at=(128, 146), scale=0.72)), path(tile, None, 6))


def generate():
    pictures = {"fleece_sign": fleece_sign(), "maker_badge": maker_badge(), "robin": robin(), "tip_pattern": tip_pattern(), "globe": globe(),
                "barn": svg(340, 280, plants.shadow(0, 0, 166, 12), barn(), origin=(170, 266)),
                "app_icon": app_icon(), "mascot": svg(360, 300, CAST["Sheep"].whole_head(WINKING), origin=(180, 170))}
    for name, picture in (*pictures.items(), *countryside.pictures(), *actors.pictures()):
        yield f"Startup/{name}.svg", picture
    yield from lettering.game_name()
    yield from lettering.maker_name()
    yield from actors.models()
