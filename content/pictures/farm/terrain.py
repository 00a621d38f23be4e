"""The tiles that a farm's land and water are laid from, and what floats on the water."""

import random

from artkit import (CREAM, GOLD, INK, RED, WHITE, circle, element, ellipse, group, light, mix, path, puff, rect, ring, shade,
                    solid, star, svg)
from pictures.farm.plants import SNOW, bush, glow, leaf, litter, ornament, pebbles, rock, rod, standing, stroke, tree
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS

TILE = 400
BLEED = 2  # Tiles overlap by this much, so that no seam shows at any zoom.
LANE_X = 105
LANE_HALF = 50
SHORE_Y = 35


def tile(*children):
    return svg(TILE + 2 * BLEED, TILE + 2 * BLEED, *children, origin=(BLEED, BLEED))


def fill(colour):
    return rect(-BLEED, -BLEED, TILE + 2 * BLEED, TILE + 2 * BLEED, 0, colour, 0)


def scatter(chance, left, top, width, height, cell):
    """One point in each cell of a grid, so that things are spread evenly without lining up."""
    columns, rows = max(1, round(width / cell)), max(1, round(height / cell))
    return [(left + (column + chance.uniform(0.15, 0.85)) * width / columns, top + (row + chance.uniform(0.15, 0.85)) * height / rows)
            for row in range(rows) for column in range(columns)]


def dappled(theme, chance, colour, area, cell=62):
    """Soft patches and litter over an area (left, top, width, height) of ground."""
    left, top, width, height = area
    patches = "".join(path(puff(x, y, chance.uniform(26, 44), chance.uniform(11, 18), 7, 0.8),
                           chance.choice((light(colour, 0.1), shade(colour, 0.045))), 0)
                      for x, y in scatter(chance, left + 34, top + 14, width - 68, height - 28, cell * 1.9))
    return patches + "".join(group(litter(theme, chance, colour), at=spot)
                             for spot in scatter(chance, left + 12, top + 12, width - 24, height - 18, cell))


def paving(theme, chance, area):
    """What the lane and the yard are surfaced with: pebbles on the wilder farms, flagstones on the others."""
    spots = scatter(chance, *area, 42)
    if theme in (MEADOW, FJORD):
        return "".join(group(pebbles(theme.lane), at=spot, scale=chance.uniform(0.6, 1)) for spot in spots[::3])
    slabs = ""
    for x, y in spots:
        width, height = chance.uniform(20, 30), chance.uniform(13, 18)
        slabs += rect(x - width / 2, y - height / 2 + 2.5, width, height, 7, shade(theme.lane, 0.14), 0)
        slabs += rect(x - width / 2, y - height / 2, width, height, 7, light(theme.lane, chance.uniform(0.1, 0.28)), 0)
    return slabs


def lane_outline(half, top):
    """Path data for the lane from `top` down; its wavy edges repeat with the tiles."""
    waves = (TILE - top) // 100 + 1
    return (f"M{LANE_X - half} {top}" + "q-6 25 0 50t0 50" * waves + f"h{2 * half}" + "q-6-25 0-50t0-50" * waves + "Z")


def lane(theme, top):
    ruts = stroke(f"M{LANE_X - 24} {top}V{TILE + 9}M{LANE_X + 24} {top}V{TILE + 9}", shade(theme.lane, 0.07), 9)
    return path(lane_outline(LANE_HALF, top), theme.lane, 0) + (ruts if theme in (MEADOW, FJORD) else "")


def lane_verge(theme, top):
    return path(lane_outline(LANE_HALF + 5, top), shade(mix(theme.lane, theme.ground, 0.5), 0.2), 0)


def ground_tile(theme, with_lane):
    chance = random.Random(theme.number + with_lane * 10)
    drawing = fill(theme.ground) + dappled(theme, chance, theme.ground, (0, 0, TILE, TILE))
    if with_lane:
        drawing += lane_verge(theme, -100) + lane(theme, -100) + paving(theme, chance, (LANE_X - 38, 6, 76, TILE - 14))
    return tile(drawing)


def wood_tile(theme):
    """The woods on either side, which a wide window shows."""
    chance = random.Random(theme.number + 20)
    trees = [(tree(theme, variant), x, y, 1) for variant, (x, y) in
             enumerate(((72, 170), (205, 215), (330, 172), (96, 378), (318, 384)))]
    small = [(bush(theme, 0), 208, 60, 1), (bush(theme, 1), 205, 350, 1), (rock(theme), 330, 225, 0.8)]
    return tile(fill(theme.ground), dappled(theme, chance, theme.ground, (0, 0, TILE, TILE)), standing(trees + small))


def coast(theme, chance):
    """Land from the shore line down; what is above stays clear for the water."""

    def below(y, colour, **attributes):
        return path(f"M-100 {y}" + "q25-9 50 0t50 0" * 6 + f"V{TILE + 9}H-100Z", colour, **attributes)

    return (below(SHORE_Y - 20, light(theme.water, 0.3), line=0) + below(SHORE_Y - 8, light(theme.water, 0.85), line=0)
            + below(SHORE_Y, theme.bank, line=3.5) + below(SHORE_Y + 24, shade(theme.ground, 0.14), line=0)
            + below(SHORE_Y + 29, theme.ground, line=0)
            + "".join(group(pebbles(theme.bank), at=(x, SHORE_Y + 11), scale=0.7) for x in (40, 170, 310))
            + dappled(theme, chance, theme.ground, (0, 80, TILE, TILE - 80)))


def shore_tile(theme):
    trees = [(tree(theme, 1), 90, 215, 1), (tree(theme, 0), 300, 260, 1), (tree(theme, 2), 140, 385, 1),
             (rock(theme), 220, 110, 1), (bush(theme, 1), 320, 370, 1)]
    return tile(coast(theme, random.Random(theme.number + 30)), standing(trees))


def yard_tile(theme, is_left):
    """Half of the factory yard, where the lane begins. Both halves draw the same yard, each its own part of it."""
    chance = random.Random(theme.number + 40)
    yard = "M90 205H600Q660 205 664 255Q668 318 600 322Q520 330 470 362Q440 374 380 370H200Q158 370 155 400H55V245Q55 205 90 205Z"
    verge = shade(mix(theme.lane, theme.ground, 0.5), 0.2)
    surface = (lane_verge(theme, 300) + path(yard, verge, 10, stroke=verge) + lane(theme, 300) + path(yard, theme.lane, 0)
               + paving(theme, chance, (72, 222, 570, 88)) + paving(theme, chance, (70, 312, 390, 48))
               + paving(theme, chance, (LANE_X - 38, 362, 76, 32)))
    things = [(tree(theme, 1), 82, 178, 0.92), (tree(theme, 0), 738, 190, 0.95), (bush(theme, 1), 700, 222, 0.8),
              (bush(theme, 0), 22, 235, 0.7), (ornament(theme), 738, 285, 0.95), (rock(theme), 470, 92, 0.7),
              (bush(theme, 1), 560, 372, 0.7)]
    land = coast(theme, random.Random(theme.number + 50 + is_left))
    return tile(land, group(surface, standing(things), at=(0 if is_left else -TILE, 0)))


def water_tile(theme, is_far):
    chance = random.Random(theme.number + 60 + is_far)
    deep = mix(theme.water, "#1F4FA0" if theme is not BLOSSOM else "#171B4A", 0.35)
    bands = "" if is_far else "".join(
        path(f"M-200 {y}" + "q50-16 100 0t100 0" * 4 + f"V{TILE + 9}H-200Z", mix(deep, theme.water, share), 0)
        for y, share in ((90, 0.33), (200, 0.66), (300, 1)))
    glint = path(star(0, 0, 6, 2, 4), "#FFF3C0", 0) if theme is BLOSSOM else stroke("M-14 0h18M11 0h4", light(theme.water, 0.3), 3.5)
    glints = "".join(group(glint, at=spot, scale=chance.uniform(0.6, 1.1)) for spot in scatter(chance, 16, 10, 368, 380, 85))
    return tile(fill(deep), bands, glints)


def islet(theme):
    foam = ellipse(0, 4, 92, 22, light(theme.water, 0.55), 0, fill_opacity=0.7)
    if theme is FJORD:
        berg = solid("M-74 4L-52-44L-30-34L-4-104L26-56L44-66L76 4Q0 20-74 4Z", "#DDF3FC", depth=9)
        return foam + berg + path("M-4-100L4-30L-14 8L30 8L25-54Z", "#AFD9F0", 0)
    land = solid("M-78 2Q-60-26 0-26Q60-26 78 2Q0 26-78 2Z", theme.bank) + ellipse(0, -12, 52, 11, theme.ground, 0)
    if theme is MEADOW:
        tower = (solid("M-17 0L-11-72H11L17 0Q0 6-17 0Z", CREAM, 3.5) + path("M-15-22L-13-44H13L15-22Z", RED, 3)
                 + rect(-9, -88, 18, 16, 2, GOLD, 3) + path("M-15-87L0-102L15-87Z", RED, 3))
        return foam + land + group(tower, at=(-14, -10)) + group(bush(theme), at=(28, -6), scale=0.6)
    return foam + land + standing([(tree(theme, 0), -14, -10, 0.62), (ornament(theme), 34, -4, 0.55)])


def floater(theme):
    """What bobs on the water: a duck, a lily, a floe or a paper lantern."""
    wake = ellipse(0, 2, 30, 7, light(theme.water, 0.5), 0, fill_opacity=0.7)
    if theme in (MEADOW, HIGHLAND):
        body, head = (WHITE, WHITE) if theme is MEADOW else ("#B98F6B", "#3E9B62")
        return (wake + solid("M-22-16Q-10-10 4-14Q20-14 18-3Q14 4-2 4Q-20 4-22-16Z", body, 3, 3) + path("M18-25l11 3l-11 4Z", "#F5A623", 2.5)
                + circle(11, -22, 9, head, 3) + circle(13, -24, 1.8, INK, 0) + stroke("M-10-7q6 5 13-1", INK, 2))
    if theme is OASIS:
        return wake + ellipse(0, 0, 24, 8, theme.leaves[1], 3) + path("M0-2Q-16-4-15-17L-6-12L0-24L6-12L15-17Q16-4 0-2Z", "#FF9DB8", 2.5)
    if theme is FJORD:
        return wake + solid("M-26-4L-14-14L14-13L27-3L16 5H-16Z", SNOW, 3, 4)
    return glow(0, -12, 30) + rect(-16, -3, 32, 7, 3, theme.timber, 2.5) + rect(-11, -26, 22, 23, 4, "#FFE58A", 2.5)


def drifter(theme):
    """What the air carries over the farm: a dandelion seed, a leaf, a petal, a snowflake or a firefly."""
    if theme is MEADOW:
        hairs = "".join(f"M0-3L{x:.1f} {y:.1f}" for x, y in ring(0, -5, 10, 8, 9))
        return circle(0, -5, 10, WHITE, 0, fill_opacity=0.35) + stroke(hairs + "M0-3V12", WHITE, 1.8)
    if theme is HIGHLAND:
        return group(leaf("#E2552B"), scale=1.7) + stroke("M-15 1L6-6", "#9C3A20", 1.5)
    if theme is OASIS:
        return leaf(theme.blooms[0])
    if theme is FJORD:
        return path(star(0, 0, 10, 4, 6), WHITE, 1.5, stroke="#9CC3E4")
    return glow(0, 0, 18) + glow(0, 0, 12) + circle(0, 0, 3.5, "#FFF7C2", 0)


def gull_wings():
    return rod("M-24-8Q-12-16 0 0Q12-16 24-8", WHITE, 4, 2)


def moon():
    """The moon's reflection."""
    return (glow(0, 0, 76) + circle(0, 0, 38, "#FFF3C0", 0) + circle(-12, -10, 8, "#F0DFA4", 0) + circle(14, 10, 6, "#F0DFA4", 0)
            + stroke("M-46 16h34M4 28h44M-30 48h60M-16 62h32", "#FFF3C0", 5) + stroke("M-40 23h40M10-20h30", BLOSSOM.water, 3))


def wave():
    return element("g", stroke("M-26 0q8 8 17-1q9 9 18 0q9 9 17 1", WHITE, 4), opacity=0.7)


def pictures(theme):
    yield "ground", ground_tile(theme, with_lane=False)
    yield "lane", ground_tile(theme, with_lane=True)
    yield "wood", wood_tile(theme)
    yield "shore", shore_tile(theme)
    yield "yard_left", yard_tile(theme, is_left=True)
    yield "yard_right", yard_tile(theme, is_left=False)
    yield "water_near", water_tile(theme, is_far=False)
    yield "water_far", water_tile(theme, is_far=True)
    yield "islet", svg(190, 150, islet(theme), origin=(95, 120))
    yield "floater", svg(68, 64, floater(theme), origin=(34, 44))
    yield "drifter", svg(40, 40, drifter(theme), origin=(20, 20))


def common_pictures():
    yield "wave", svg(60, 16, wave(), origin=(30, 6))
    yield "moon", svg(156, 156, moon(), origin=(78, 78))
    yield "gull", svg(60, 28, gull_wings(), origin=(30, 20))
