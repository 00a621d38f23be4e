"""The sea of the world map, and what floats and flies over it."""

import random

from artkit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, ellipse, group, path, rect, shade, solid, star, svg
from artkit.paths import box, cord, stroke, twinkle
from pictures.farm.terrain import floater, islet, moon
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS
from pictures.voyage.islands import gradient

WIDTH = 720
#: The sea is cut into strips, so that only those in view are ever drawn. They overlap to hide the seams.
STRIPS = 5
STRIP_HEIGHT = 500
BLEED = 2
TOP = -STRIPS * STRIP_HEIGHT // 2
WATERS = ("#232A66", "#2F4C9A", "#3579BE", "#35AFCF", "#3CC3D6", "#44B2DE", "#56C3EC", "#62D0EE")
#: From each farm to the sign of the next, which the farms' pins place.
ROUTES = ((760, "M96 850C230 850 290 740 230 620"), (360, "M-84 450C-250 440-300 360-236 275"),
          (-130, "M96 85C240 85 300-120 244-350"), (-630, "M-84-500C-230-500-290-620-230-760"))
CLOUD_SHADE = "#D3E4F7"


def ripples(x, y):
    return stroke(f"M{x - 20} {y}q7 7 14-1q7 8 14 0q7 8 14 1", WHITE, 3, opacity=0.3)


def whale():
    spout = stroke("M-20-46V-66M-20-62q-4-16-18-10M-20-62q4-16 18-10", "#E6F8FF", 5)
    body = solid("M-58 0Q-62-44-18-44Q16-44 28-16Q42-14 44-32Q32-38 34-52Q46-50 51-41Q58-50 70-48Q68-34 57-31Q58-6 40 0Z", "#6F8FE0", 3.5)
    face = circle(-34, -20, 3.4, INK, 0) + stroke("M-54-11q10 7 20 1", INK, 2.5) + circle(-22, -13, 4.5, "#FF9DB8", 0)
    return ellipse(-4, 1, 74, 12, WHITE, 0, opacity=0.45) + spout + body + face


def serpent():
    green = "#62C98A"
    coils = cord("M-6 0Q-6-34 16-34T38 0M58 0Q58-24 72-24T86 0", green, 15, 3.5) + cord("M-40 0Q-34-30-40-52", green, 17, 3.5)
    head = (path("M-40-72l6-14l7 16l11-4l-4 16Z", GOLD, 2.5) + solid("M-72-56Q-70-74-44-74Q-24-72-26-56Q-30-42-52-44Q-72-44-72-56Z", green, 3.5, 4)
            + circle(-48, -62, 3.2, INK, 0) + stroke("M-67-53q8 5 15 1", INK, 2.2))
    foam = "".join(ellipse(x, 7, 19, 7, "#E6F8FF", 0) for x in (-40, -6, 38, 58, 86))
    return coils + head + foam


def compass():
    return group(circle(0, 0, 52, None, 3, stroke=WHITE), circle(0, 0, 43, None, 5, stroke=WHITE, stroke_dasharray="1 10.3"),
                 group(path(star(0, 0, 44, 11, 4), WHITE, 0), rotate=45), opacity=0.6) + path(
        star(0, 0, 70, 15, 4), CREAM, 3) + path("M0-70L10.6-10.6L0 0L-10.6-10.6Z", RED, 3) + circle(0, 0, 8, GOLD, 3)


def shoal():
    fish = path("M-12 0Q0-9 10-1L18-6V6L10 1Q0 9-12 0Z", "#17548C", 0)
    return group(*(group(fish, at=spot) for spot in ((0, 0), (30, -14), (34, 14), (62, 0), (68, 26))), opacity=0.3)


def sights():
    """(y, drawing) for everything that is painted on the sea."""
    chance = random.Random(4)
    for row, y in enumerate(range(TOP, -TOP, 62)):
        for x in range(-330 + row % 2 * 70, 360, 140):
            place = (x + chance.randint(-30, 30), y + chance.randint(-16, 16))
            is_starlit = y < -720 and chance.random() < 0.7
            yield y, path(twinkle(*place, chance.randint(4, 9)), "#FFF3C0", 0, opacity=0.7) if is_starlit else ripples(*place)
    for y, route in ROUTES:
        yield y, stroke(route, WHITE, 7, stroke_dasharray="2 17", opacity=0.9)
    for drawing, x, y, scale in (
            (islet(MEADOW), 282, 930, 0.72), (floater(MEADOW), 170, 750, 0.8), (floater(MEADOW), 140, 728, 0.5),
            (compass(), -292, 456, 0.7), (shoal(), 10, 1090, 1), (whale(), -200, 560, 0.85), (shoal(), -300, 1090, 0.8),
            (islet(HIGHLAND), -170, 330, 0.55), (islet(OASIS), 250, 50, 0.72), (serpent(), 196, -150, 0.7),
            (islet(FJORD), -280, -360, 0.66), (islet(FJORD), -180, -540, 0.45), (floater(FJORD), -170, -400, 0.9),
            (floater(FJORD), -320, -500, 0.7), (moon(), 250, -1040, 0.9), (islet(BLOSSOM), 262, -850, 0.7),
            (floater(BLOSSOM), 170, -770, 0.8), (floater(BLOSSOM), 310, -750, 0.65), (floater(BLOSSOM), 180, -940, 0.6)):
        yield y, group(drawing, at=(x, y), scale=scale)


def sea_strip(index):
    top = TOP + index * STRIP_HEIGHT - BLEED
    height = STRIP_HEIGHT + 2 * BLEED
    margin = 180
    nearby = (drawing for y, drawing in sights() if top - margin < y < top + height + margin)
    return svg(WIDTH, height, gradient("sea", TOP, -TOP, *WATERS), rect(-WIDTH / 2, top, WIDTH, height, 0, "url(#sea)", 0), *nearby,
               origin=(WIDTH // 2, -top))


def cloud():
    outline = "M-104 44Q-142 44-140 12Q-138-14-108-16Q-106-52-66-46Q-52-82-8-76Q30-74 40-42Q76-58 94-24Q138-26 140 12Q140 44 104 44Q80 62 50 50Q14 68-22 52Q-66 66-104 44Z"
    return svg(296, 160, path(outline, CLOUD_SHADE, 0, transform="translate(0 9)"), path(outline, WHITE, 0),
               stroke("M-84 6q14 16 36 8M18 16q20 14 42-2M-34-30q10-18 32-14", CLOUD_SHADE, 5), origin=(148, 84))


def gull_body():
    return svg(76, 40, path("M-24-6l-12 5l13 3Z", "#F5A623", 2.2),
               solid("M-26-3Q-26-15-14-14Q-6-13-2-7H20L34-12L30 0Q16 14-6 12Q-22 10-26-3Z", WHITE, 2.8, 3), circle(-17, -6, 2, INK, 0),
               origin=(38, 20))


def gull_wing():
    return svg(52, 44, path("M-12 0Q-14-26 6-34L30-38Q14-24 12 0Z", "#E4ECF5", 0), path("M12-35L30-38Q24-32 20-25Z", "#6B7590", 0),
               path("M-12 0Q-14-26 6-34L30-38Q14-24 12 0", None, 2.8), origin=(18, 41))


def sign(face, frame):
    return svg(96, 96, rect(3, 9, 90, 85, 24, INK, 0, opacity=0.25), solid(box(3, 3, 90, 84, 24), frame, 3.5, 5),
               rect(11, 11, 74, 65, 17, face, 2.5, stroke=shade(frame, 0.4)), border="32 32 32 36")


def marker():
    return svg(60, 76, solid("M0 0Q-26-28-26-44A26 26 0 0 1 26-44Q26-28 0 0Z", RED, 3.5), circle(0, -45, 11, WHITE, 3), origin=(30, 73))


def glint():
    return svg(60, 20, stroke("M-24-3q8 9 16-1q8 10 16 0q8 10 16 1", WHITE, 3.5), origin=(30, 10))


def pictures():
    for index in range(STRIPS):
        yield f"sea_{index + 1}", sea_strip(index)
    yield "cloud", cloud()
    yield "gull_body", gull_body()
    yield "gull_wing", gull_wing()
    yield "sign", sign(CREAM, WOOD)
    yield "sign_complete", sign("#FFF2B8", GOLD)
    yield "sign_locked", sign("#E9E9EE", "#9A9CAD")
    yield "marker", marker()
    yield "glint", glint()
