"""The view of the farm from the meadow, in layers. All layers share one origin, the middle of the screen (y down)."""

import random

from artkit import GOLD, INK, WHITE, circle, element, ellipse, group, light, mix, path, puff, rect, shade, solid, svg
from artkit.paths import cord, stroke

from pictures.creatures.strokes import clipped, flower, leaf
from pictures.farm import plants
from pictures.farm.themes import MEADOW
from pictures.icons.symbols import clover

HALF_WIDTH = 520
LANE = "#F3DCA4"


def layer(top, bottom, *art):
    return svg(2 * HALF_WIDTH, bottom - top, *art, origin=(HALF_WIDTH, -top))


def ramp(name, *stops):
    """A vertical gradient through (share, colour) pairs, to be used as the fill `url(#name)`."""
    return element("linearGradient", *(element("stop", offset=share, stop_color=colour) for share, colour in stops), id=name, x2=0, y2=1)


def sky():
    stops = ramp("sky", (0, "#3FA4EE"), (0.45, "#86D3FA"), (0.8, "#D9F4FA"), (1, "#FFF3CF"))
    return svg(64, 256, stops, rect(-8, -8, 80, 272, 0, "url(#sky)", 0))


def cloud():
    outline = "M38 104A32 32 0 0 1 42 42A42 42 0 0 1 112 26A36 36 0 0 1 176 44A26 26 0 0 1 212 60A23 23 0 0 1 212 104Z"
    return svg(244, 108, path(outline, "#DDF0FC", 0), clipped(outline, path(outline, WHITE, 0, transform="translate(-5 -13)")))


def sun():
    return svg(200, 200, circle(0, 0, 98, "#FFF6C4", 0, opacity=0.35), circle(0, 0, 78, "#FFF1A8", 0, opacity=0.6),
               circle(0, 0, 60, "#FFDE59", 0), circle(-6, -7, 48, "#FFE985", 0), origin=(100, 100))


def distance():
    """The sea, and the mountains across it."""
    peaks = "M-40 -150Q60 -172 130 -226Q156 -244 182 -222L240 -184Q300 -232 350 -290Q372 -310 396 -288Q460 -226 540 -210V-140H-40Z"
    snow = path("M300 -244l30 6l18 -16l24 22l22 -20l26 10l30 -4V-330H300Z", WHITE, 0, opacity=0.85)
    chance = random.Random(3)
    glints = "".join(f"M{chance.randint(-510, 60)} {chance.randint(-140, -40)}h{chance.randint(10, 38)}" for _ in range(34))
    return layer(-310, 30, path(peaks, "#A5CFE8", 0), clipped(peaks, snow), ramp("sea", (0, "#8FDDF3"), (1, "#3FB2E6")),
                 rect(-530, -152, 1060, 190, 0, "url(#sea)", 0), stroke(glints, WHITE, 3, opacity=0.7),
                 path("M-540 -150Q-470 -196 -410 -168Q-370 -176 -330 -150Z", "#9AD3C6", 0))


def hill(outline, colour, *markings):
    return path(outline, colour, 0) + clipped(outline, *markings, stroke(outline, light(colour, 0.35), 18)) + stroke(outline, mix(colour, INK, 0.55), 3.5)


def furrows(colour, left, count):
    return stroke("".join(f"M{left + 30 * row} -220q-30 90 -130 190" for row in range(count)), colour, 9)


def strewn(seed, colour, top, bottom, count, scale):
    """Tufts and flowers, which grow with nearness from scale[0] at the top to scale[1] at the bottom."""
    chance = random.Random(seed)
    for _ in range(count):
        nearness = chance.random()
        yield group(plants.litter(MEADOW, chance, colour), at=(chance.uniform(-HALF_WIDTH, HALF_WIDTH), top + (bottom - top) * nearness),
                    scale=scale[0] + (scale[1] - scale[0]) * nearness)


def hills():
    """Fields behind, and the farm's own hill with the lane that climbs it."""
    wheat = path("M250 -220H420Q390 -110 290 -20H100Q220 -110 250 -220Z", "#F3DB7C", 0) + furrows("#E6C55C", 268, 5)
    fields = hill("M-60 0Q120 -150 330 -170Q450 -178 540 -140V160H-60Z", "#A9DC86", wheat, furrows("#97D074", 450, 7))
    lane = path("M-22 -30Q-70 10 -10 36Q50 62 -60 150H110Q170 60 70 26Q10 4 34 -30Z", LANE, 3, stroke=shade(LANE, 0.2))
    home = hill("M-540 20Q-400 -34 -270 -22Q-140 -96 40 -92Q240 -90 380 -20Q460 -30 540 -50V170H-540Z", "#92D45E",
                *strewn(5, "#92D45E", -60, 120, 90, (0.55, 0.95)), lane)
    trees = [(plants.tree(MEADOW, index), x, y, size) for index, (x, y, size) in enumerate(
        ((440, -158, 0.36), (478, -148, 0.42), (-178, -36, 0.66), (262, -34, 0.72), (326, 4, 0.86), (-430, 30, 0.8), (470, 14, 0.95)))]
    props = [(plants.hay_bale(), 196, 14, 0.62), (plants.hay_bale(), 160, 26, 0.55), (plants.bush(MEADOW), -128, -14, 0.62),
             (plants.bush(MEADOW, 1), -330, 22, 0.8)]
    return layer(-240, 160, fields, home, plants.standing(trees + props))


def fence(posts):
    rails = "".join(cord("M" + "L".join(f"{x} {y - height}" for x, y in posts), "#FFF3DA", 8, 3.5) for height in (20, 46))
    return rails + "".join(plants.shadow(x, y, 16, 5) + solid(f"M{x - 9} {y}v-58l9 -13l9 13v58Z", "#FFF3DA", 3.5, 4) for x, y in posts)


def meadow():
    grass = "#A6DE62"
    chance = random.Random(8)
    dapples = (ellipse(chance.uniform(-500, 500), chance.uniform(170, 780), chance.uniform(60, 130), chance.uniform(14, 28),
                       light(grass, 0.3), 0, opacity=0.4) for _ in range(26))
    outline = "M-540 70Q-300 60 -60 108Q200 140 540 80V840H-540Z"
    lane = path("M-30 96Q-64 150 -46 196Q-20 236 56 234Q140 230 142 186Q124 150 130 104Z", LANE, 3, stroke=shade(LANE, 0.2))
    ground = (ramp("grass", (0, "#B9E76F"), (0.5, "#93D554"), (1, "#62B845")) + path(outline, "url(#grass)", 0)
              + clipped(outline, *dapples, *strewn(11, grass, 130, 800, 190, (0.9, 2.1)), lane)
              + stroke("M-540 70Q-300 60 -60 108M127 123Q320 118 540 80", mix(grass, INK, 0.55), 3.5))
    left = fence([(-520, 106), (-446, 104), (-372, 106), (-298, 110), (-224, 118), (-150, 128), (-80, 140)])
    right = fence([(160, 158), (234, 154), (308, 148), (382, 140), (456, 130), (530, 120)])
    return layer(20, 820, ground, left, right)


def verge():
    """The tall plants nearest to the eye, for the lower left corner."""
    blades = "".join(leaf(x, 20, length, angle, colour) for x, length, angle, colour in (
        (10, 230, 4, "#3E9A48"), (60, 180, 22, "#4FAE4A"), (130, 130, 30, "#3E9A48"), (0, 150, 30, "#6CC24A"), (200, 90, 42, "#4FAE4A")))
    stems = cord("M50 10Q40 -90 74 -168M150 10Q150 -40 176 -74", "#4FAE4A", 5, 3)
    blooms = flower(74, -170, 34, WHITE, petals=8, line=3) + flower(178, -76, 25, "#FF9DB8", GOLD, line=3)
    return svg(290, 250, blades, stems, blooms, group(clover(), at=(92, -58), scale=1.25, rotate=14),
               solid(puff(30, 22, 110, 34, 12), "#3E9A48"), origin=(10, 230))


def woods(seed):
    """The left half of the wood that hides the farm; its inner edge is at x = 0."""
    chance = random.Random(seed)
    far_pine, pine = (plants.pine(colour, False).replace(INK, shade(colour, 0.3)) for colour in ("#6DBBA0", "#3F9C72"))
    back = ([(far_pine, x, -110, chance.uniform(2, 2.4)) for x in (-470, -350, -230, -110)]
            + [(pine, x, -30 + chance.uniform(-14, 14), chance.uniform(2.1, 2.4)) for x in (-530, -400, -270, -130)])
    middle = [(plants.tree(MEADOW, seed + index), x, 104 + chance.uniform(-8, 16), size)
              for index, (x, size) in enumerate(((-470, 2), (-290, 1.8), (-76, 2.45)))]
    thicket = [(plants.bush(MEADOW), x, 30, 2.6) for x in (-500, -350, -200, -60)]
    front = [(plants.bush(MEADOW, index), x, 176 + chance.uniform(-8, 14), chance.uniform(1.7, 2.1))
             for index, x in enumerate((-500, -390, -270, -160, -40))]
    return svg(680, 740, plants.standing(back + thicket + middle + front), origin=(560, 520))


def butterfly():
    return svg(56, 48, *(group(solid("M0 0Q4 -24 20 -20Q30 -10 14 0Q24 10 14 18Q2 18 0 0Z", WHITE, 3, 3), flip=flip) for flip in (False, True)),
               stroke("M0 -9V11", INK, 5), origin=(28, 25))


def pictures():
    yield from {"sky": sky(), "cloud": cloud(), "sun": sun(), "distance": distance(), "hills": hills(), "meadow": meadow(),
                "verge": verge(), "woods_left": woods(1), "woods_right": woods(4), "butterfly": butterfly()}.items()
