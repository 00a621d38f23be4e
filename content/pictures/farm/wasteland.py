"""The plot that is yet to be cleared: its thicket, its building site and its wolf."""

import random

from artkit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, shadow, solid, svg
from pictures.farm.pens import SOIL, STEEL, wool_ball
from pictures.farm.plants import BARK, block, bush, flower, log, pebbles, rock, rod, standing, stroke, stump, tree, tuft, weeds
from pictures.farm.terrain import dappled, scatter

WIDTH = 610
HEIGHT = 390
FUR = "#8C93AB"
PLANK = "#E4B877"


def plot(colour, *children):
    """Centred on (0, 0)."""
    edge = "M-250-140Q0-160 250-140Q292-136 290-80Q300 20 290 130Q288 176 240 176Q0 190-240 176Q-288 176-290 130Q-300 20-290-80Q-292-136-250-140Z"
    return svg(WIDTH, HEIGHT + 40, path(edge, colour, 8, stroke=shade(colour, 0.16)), *children, origin=(WIDTH / 2, HEIGHT / 2 + 40))


def thicket(theme):
    things = [(tree(theme, index), x, y, scale) for index, (x, y, scale) in
              enumerate(((-236, -62, 1), (-130, -104, 0.8), (-10, -110, 0.76), (116, -104, 0.8), (236, -66, 1)))]
    things += [(weeds(theme), x, y, 0.9) for x, y in ((-254, 30), (250, 20), (-110, 168), (170, 170), (60, 60))]
    things += [(rock(theme), -190, 172, 0.9), (stump(), 30, 172, 0.9), (log(), -120, 62, 0.9), (bush(theme, 1), 250, 172, 0.8)]
    return plot(theme.overgrown, dappled(theme, random.Random(theme.number), theme.overgrown, (-275, -130, 550, 300), 52), standing(things))


def barrier():
    stripes = "".join(path(f"M{x}-27l10-16h12l-10 16Z", RED, 0) for x in (-40, -12, 16))
    return shadow(0, 0, 46, 7) + rod("M-30-36V-2M30-36V-2", WOOD, 6, 3) + rect(-45, -44, 90, 18, 4, CREAM, 0) + stripes + rect(-45, -44, 90, 18, 4, None, 3.5)


def planks():
    return shadow(0, 0, 58, 8) + "".join(block(-50 + shift, y, 100, 14, 3, PLANK, 3, 3) for shift, y in ((0, -13), (6, -26), (-4, -39))) + stroke("M-24-38V0M26-38V0", BARK, 4)


def scaffold():
    return shadow(0, 0, 50, 8) + rod("M-36-2V-128M36-2V-128M-36-20L36-70M-36-70L36-116", WOOD, 6, 3) + block(-48, -78, 96, 12, 3, PLANK, 3, 3) + path("M38-130l28 9l-28 10Z", RED, 3)


def building_site():
    chance = random.Random(2)
    stakes = "".join(block(x - 5, -146, 10, 34, 3, PLANK, 3, 3) for x in range(-180, 200, 90))
    things = [(scaffold(), -232, -20, 1), (scaffold(), 226, -20, 1), (planks(), -196, 140, 1), (barrier(), 214, 160, 1), (log(), -60, 166, 0.9), (stump(), 80, 140, 1)]
    return plot(SOIL, *(group(pebbles(SOIL), at=spot) for spot in scatter(chance, -260, -110, 520, 270, 70)), stroke("M-180-134H180", CREAM, 3), stakes, standing(things))


def finished_site(theme):
    chance = random.Random(theme.number)
    growth = "".join(group(chance.choice((flower(chance.choice(theme.blooms)), tuft(shade(theme.pasture, 0.17)))), at=spot, scale=1.2)
                     for spot in scatter(chance, -265, -115, 530, 280, 56))
    colours = (RED, GOLD, "#3FA9F5", "#6CC24A", "#B061E0")
    flags = "".join(path(f"M{x - 15} {-122 - x * x / 1100:.0f}h30l-15 30Z", colours[index % 5], 3) for index, x in enumerate(range(-200, 201, 40)))
    gate = stroke("M-240-174Q0-70 240-174", INK, 3) + flags + "".join(shadow(x, -20, 20, 6) + rod(f"M{x}-22V-176", WOOD, 9, 3) + circle(x, -182, 10, GOLD, 3) for x in (-240, 240))
    return plot(theme.pasture, growth, gate, standing([(bush(theme, 1), -230, 150, 1), (bush(theme, 0), 230, 150, 1)]))


def hammer():
    """Swings about the end of its handle, at (0, 0)."""
    return rod("M0 0V-52", WOOD, 7, 3) + block(-22, -72, 44, 24, 6, STEEL, 3.5, 5)


def wolf():
    """Leans out to the left, more hopeful than fierce."""
    body = solid("M-22 0Q-30-50 0-60Q34-52 30 0Z", FUR, 3.5) + path("M-14-2Q-20-36-6-44Q8-30 6-2Z", light(FUR, 0.7), 0)
    ears = "".join(path(f"M{x - 13}-92L{x + lean}-126L{x + 14}-92Z", FUR, 3.5) + path(f"M{x - 5}-98L{x + lean}-114L{x + 6}-98Z", "#F2B3BC", 0) for x, lean in ((-24, -6), (12, 7)))
    head = solid("M-40-78Q-38-104-6-104Q26-104 28-78L38-68L27-65L32-55Q-6-38-38-56Z", FUR, 3.5)
    muzzle = (path("M-34-52q-1 15 7 14q7-1 5-14Z", "#FF8FA3", 2.5) + solid("M-16-72Q-40-78-62-72Q-66-52-36-50Q-14-50-10-60Z", light(FUR, 0.7), 3.5, 3)
              + ellipse(-62, -71, 8, 6.5, INK, 0) + path("M-46-52l3 8l4-7Z", WHITE, 2))
    eyes = "".join(ellipse(x, -83, 7, 8, WHITE, 2.5) + circle(x - 2.5, -82, 3.5, INK, 0) for x in (-25, -4)) + stroke("M-33-96l13 4M4-97l-13 5", INK, 3.5)
    return body + ears + head + muzzle + eyes


def daydream():
    """What the wolf is thinking of. The trail of bubbles starts at (0, 0)."""
    sheep = (stroke("M-6 8v10M8 8v10", INK, 4) + wool_ball(2, 0, 17) + ellipse(-17, -1, 8, 9, "#FBE0C2", 2.5) + circle(-19, -2, 1.6, INK, 0)
             + path("M27-8q-10-7-6-12q4-3 6 2q2-5 6-2q4 5-6 12Z", RED, 0))
    return circle(-4, -5, 4, WHITE, 2.5) + circle(-13, -17, 6.5, WHITE, 2.5) + path(puff(-44, -58, 43, 29, 9), "#EAF6FF", 3) + group(sheep, at=(-47, -58))


def wild_clearing():
    """Where wild visitors stop. It lies on any of the five grounds."""
    moss = "#A9D47A"
    toadstool = rect(-4, -12, 8, 13, 3, CREAM, 2.5) + path("M-13-10Q0-32 13-10Z", RED, 2.5) + circle(-3, -16, 2, WHITE, 0) + circle(5, -14, 1.6, WHITE, 0)
    growth = "".join(group(tuft(shade(moss, 0.18)) if index % 3 else flower(WHITE), at=spot) for index, spot in enumerate(scatter(random.Random(4), -200, -60, 400, 140, 52)))
    pond = ellipse(-110, 52, 58, 23, "#6CCBEE", 3.5) + stroke("M-140 48h24M-104 58h26", WHITE, 3) + ellipse(-84, 46, 11, 5, "#55B948", 2)
    things = [(log(), 190, -52, 0.9), (stump(), -40, -66, 0.8), (toadstool, 226, 44, 1.2), (toadstool, 204, 60, 0.9), (toadstool, -6, -60, 0.9)]
    return svg(560, 250, path(puff(0, 4, 258, 100, 16, 0.95), moss, 6, stroke=shade(moss, 0.18)), growth, pond, standing(things), origin=(280, 125))


def pictures(theme):
    yield "thicket", thicket(theme)
    yield "finished_site", finished_site(theme)
    yield "bush", svg(92, 88, bush(theme, 1), origin=(46, 76))


def common_pictures():
    yield "building_site", building_site()
    yield "hammer", svg(52, 86, hammer(), origin=(26, 77))
    yield "wolf", svg(120, 136, wolf(), origin=(76, 131))
    yield "daydream", svg(104, 102, daydream(), origin=(98, 99))
    yield "wild_clearing", wild_clearing()
