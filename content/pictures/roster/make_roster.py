"""The scenery of the unit screens: a backdrop for each family's portraits, and the workplace behind the unit on duty."""

from artkit import GOLD, RED, WHITE, WOOD, circle, element, group, light, path, rect, shade, svg
from artkit.paths import box, stroke
from pictures.farm import factories, pens, plants
from pictures.farm.themes import MEADOW
from pictures.shop.props import cloud, glints, panel, place, sunburst

PORTRAIT = 144
STAGE_WIDTH, STAGE_HEIGHT = 592, 276
HORIZON = 96
FOREST = "#4E9F6E"


def backdrop(sky, ground, rim, *scene):
    window = box(8, 8, PORTRAIT - 16, PORTRAIT - 16, 18)
    land = path("M0 104Q72 88 144 104V144H0Z", ground, 0)
    return svg(PORTRAIT, PORTRAIT, element("clipPath", path(window), id="window"),
               rect(2, 2, PORTRAIT - 4, PORTRAIT - 4, 24, rim),
               group(path(window, sky, 0), *scene, land, clip_path="url(#window)"),
               path(window, None, 2, stroke=shade(rim, 0.4)))


def fence(width, foot, colour=MEADOW.timber, scale=1):
    rails = "".join(rect(-10, y, width / scale + 20, 6, 2, shade(colour, 0.12), 2.5) for y in (-26, -14))
    posts = "".join(path(f"M{x} 0V-30l6-7l6 7V0Z", colour, 2.5) for x in range(8, int(width / scale), 34))
    return place(rails + posts, 0, foot, scale)


def firs(colour, *places):
    """Flat and pale, for the distance. Each place is x, the foot's y and a scale."""
    fir = path("M0-70L16-42H9L23-20H14L28 0H-28L-14-20H-23L-9-42H-16Z", colour, 0)
    return "".join(place(fir, *spot) for spot in places)


def bunting():
    colours = (RED, GOLD, MEADOW.water, WHITE)
    flags = "".join(path(f"M{x} 8h24l-12 20Z", colours[index % len(colours)], 2)
                    for index, x in enumerate(range(14, STAGE_WIDTH, 36)))
    return stroke(f"M0 9H{STAGE_WIDTH}", shade(WOOD), 3) + flags


def stage(sky, ground, *scene):
    hills = path(f"M0 62Q90 30 200 64T400 58T{STAGE_WIDTH} 50V140H0Z", light(shade(MEADOW.ground, 0.1), 0.3), 0)
    land = rect(0, HORIZON - 14, STAGE_WIDTH, STAGE_HEIGHT, 0, ground, 0)
    tufts = "".join(place(plants.tuft(shade(ground, 0.15)), x, y) for x, y in ((50, 150), (150, 236), (430, 128), (540, 200)))
    flowers = "".join(place(plants.flower(MEADOW.blooms[index % 3]), x, y)
                      for index, (x, y) in enumerate(((36, 232), (250, 246), (556, 140), (490, 244), (110, 122))))
    return panel(STAGE_WIDTH, STAGE_HEIGHT, sky, light(sky, 0.8), WOOD,
                 cloud(150, 34, 84), cloud(452, 28, 64), hills, land, tufts, flowers, *scene)


def backdrops():
    yield "low", backdrop("#BFE9FF", MEADOW.pasture, "#7FC65A", cloud(38, 32, 44), cloud(112, 46, 34),
                          fence(PORTRAIT, 104, scale=0.9))
    yield "middle", backdrop("#DCCBF7", "#8FCB8B", "#A98AE0", circle(110, 34, 13, "#FFF6C8", 0),
                             firs("#9DB4D8", (50, 104, 0.8), (96, 104, 0.7)), firs("#78AFA6", (16, 108, 1.1), (130, 108, 0.9)))
    yield "high", backdrop("#FFE9A8", MEADOW.lane, GOLD, sunburst(72, 76, opacity=0.5), glints((26, 44, 8), (118, 30, 10)))


def stages():
    yield "factory", stage("#8FD3FA", MEADOW.lane, bunting(), place(factories.barn(), 520, 96, 0.36),
                           place(pens.crate(), 48, 96, 0.6), pens.wool_ball(92, 80, 13))
    yield "pen", stage("#8FD3FA", MEADOW.pasture, fence(STAGE_WIDTH, HORIZON - 6), place(plants.tree(MEADOW, 0), 52, 100, 0.56),
                       place(plants.hay_bale(), 536, 98, 0.85))
    yield "wild", stage("#C9B4F2", "#9BD37F", firs("#7DB79A", *((x, 88, 0.6) for x in range(20, STAGE_WIDTH, 46))),
                        place(plants.pine(FOREST, False), 44, 102, 0.56), place(plants.pine(FOREST, False), 552, 102, 0.56),
                        place(plants.rock(MEADOW), 100, 96, 0.6))


def generate():
    for name, picture in backdrops():
        yield f"Icons/UnitGrade/icon_{name}.svg", picture
    for name, picture in stages():
        yield f"Image/Units/stage_{name}.svg", picture
