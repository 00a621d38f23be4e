"""The pictures at the heart of the ad boost, the daily ads and the cloud save."""

from artkit import (BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, element, ellipse, group, light,
                    path, puff, ring, shade, shadow, solid, svg)
from artkit.paths import box, cord, disc, stroke
from pictures.creatures.sheep import sheep_figure
from pictures.icons import symbols, wealth
from pictures.interface.make_mascots import SHEEP

SKY = "#BFE8FF"


def programme():
    """What is on: a happy sheep in a rain of coins."""
    screen = box(-112, -176, 176, 136, 26)
    coins = [group(wealth.coin(), at=place, scale=size, rotate=turn)
             for place, size, turn in (((-88, -152), 0.3, -15), ((-30, -160), 0.24, 10), ((40, -150), 0.34, 20))]
    picture = group(path(screen, SKY, 0), ellipse(-24, -34, 130, 36, "#A9D977", 0), *coins,
                    group(sheep_figure(SHEEP, "Happy"), at=(-22, -52), scale=1.08), clip_path="url(#screen)")
    return element("clipPath", path(screen, WHITE, 0), id="screen") + picture + path(screen)


def television():
    aerials = (cord("M0-196L-44-232M0-196L52-236", "#C9D2DC", 4, 3) + circle(-44, -232, 8, RED) + circle(52, -236, 8, RED)
               + solid(disc(0, -192, 20), shade(WOOD)))
    legs = cord("M-84-24L-96-6M84-24L96-6", shade(WOOD), 12)
    knobs = "".join(solid(disc(96, y, 15), colour, depth=3) + stroke(f"M96 {y}l6-7", INK, 4)
                    for y, colour in ((-152, GOLD), (-112, CREAM)))
    grille = stroke("M82-80H110M82-67H110M82-54H110", shade(WOOD, 0.5), 5)
    return svg(280, 256, shadow(0, -2, 122, 7), aerials, legs, solid(box(-130, -194, 260, 172, 32), WOOD, depth=9),
               programme(), knobs, grille, origin=(140, 249))


def clock():
    bells = "".join(solid(disc(x, -33, 14), GOLD, depth=3) for x in (-26, 26))
    hours = "".join(circle(x, y, 2.2, shade(BLUE), 0) for x, y in ring(0, 4, 24, 24, 12))
    return svg(100, 100, bells, cord("M-22 36L-28 43M22 36L28 43", GOLD, 5), solid(disc(0, 4, 40), BLUE),
               circle(0, 4, 30, WHITE, 3), hours, stroke("M0 4L12 10", INK, 5), origin=(50, 50))


def presents():
    gifts = [group(symbols.gift(colour, band), at=place, scale=size, rotate=turn) for colour, band, place, size, turn in (
        (VIOLET, GOLD, (128, -50), 1.15, 6), (BLUE, WHITE, (-128, -40), 0.92, -6), (RED, GOLD, (-122, -108), 0.66, 8))]
    gems = group(wealth.gem(), at=(84, -12), scale=0.42, rotate=14) + group(wealth.gem(), at=(-74, -8), scale=0.32, rotate=-18)
    return svg(380, 200, ellipse(0, -2, 184, 20, light(GREEN), 0), *gifts,
               group(sheep_figure(SHEEP, "Happy"), at=(2, 0), scale=1.55), gems, origin=(190, 178))


def cloud_sheep():
    cloud = solid(puff(0, 14, 96, 26, 11), "#F2FAFF", depth=9)
    return svg(240, 210, group(sheep_figure(SHEEP, "Content"), at=(2, 4), scale=1.5), cloud,
               symbols.sparkle(92, -118, 14), symbols.sparkle(-100, -30, 9), origin=(120, 150))


def generate():
    yield "Image/ADBoost/television.svg", television()
    yield "Image/ADBoost/clock.svg", clock()
    yield "Image/ADBoost/clock_hand.svg", svg(56, 56, stroke("M0 0V-21", RED, 4), circle(0, 0, 4, INK, 0), origin=(28, 28))
    yield "Image/DailyAd/presents.svg", presents()
    yield "Image/Settings/cloud_sheep.svg", cloud_sheep()
