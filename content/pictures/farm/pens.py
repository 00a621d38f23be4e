"""A pen: its floors and fences on each farm, and the fittings that all pens share."""

import random

from artkit import (CREAM, GOLD, INK, RED, WHITE, WOOD, circle, ellipse, group, light, mix, path, puff, rect, shade, shadow,
                    solid, star, svg)
from pictures.farm.plants import (GLOW, SNOW, STRAW, block, bush, clover, flower, glow, log, ornament, pebbles, rock, rod, standing, stroke,
                    stump, tree, tuft, weeds)
from pictures.farm.terrain import dappled, scatter
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS

WIDTH = 580
HEIGHT = 262
SOIL = "#B98A5A"
STEEL = "#CFDAE3"


def floor(colour, *children):
    base = rect(0, 3, WIDTH, HEIGHT - 6, 18, shade(colour, 0.16), 0) + rect(4, 13, WIDTH - 8, HEIGHT - 19, 16, colour, 0)
    return svg(WIDTH, HEIGHT, base, *children, origin=(0, 0))


def pasture(theme):
    """Mown stripes, a boarded shearing floor on the left and trodden earth by the trough."""
    chance = random.Random(theme.number)
    colour = theme.pasture
    stripes = "".join(rect(x, 16, 44, HEIGHT - 26, 14, light(colour, 0.11), 0) for x in range(190, 520, 88))
    growth = (tuft(shade(colour, 0.17)), tuft(shade(colour, 0.17)), tuft(light(colour)), clover(shade(colour, 0.13)))
    plants = "".join(group(flower(chance.choice(theme.blooms)) if chance.random() < 0.22 else chance.choice(growth), at=spot)
                     for spot in scatter(chance, 175, 40, 330, 205, 52))
    earth = path(puff(520, 170, 44, 72, 9, 0.9), mix(colour, theme.lane, 0.65), 0)
    boards = mix("#E4BC82", theme.lane, 0.3)
    deck = (rect(12, 88, 148, 164, 10, shade(boards, 0.3), 0) + rect(12, 84, 148, 161, 10, boards, 3, stroke=shade(boards, 0.45))
            + stroke("".join(f"M14 {y}H158" for y in range(107, 240, 23)) + "M60 86v21M116 107v23M48 130v23M104 176v23M70 222v22",
                     shade(boards, 0.16), 2))
    drifts = "".join(path(puff(x, y, rx, 9, 7, 0.8), SNOW, 0, fill_opacity=0.85)
                     for x, y, rx in ((70, 52, 46), (250, 238, 40), (400, 44, 52), (340, 150, 20))) if theme is FJORD else ""
    return floor(colour, stripes, earth, drifts, plants, deck)


def overgrowth(theme):
    return floor(theme.overgrown, dappled(theme, random.Random(theme.number), theme.overgrown, (10, 20, WIDTH - 20, HEIGHT - 30), 46))


def bare_soil():
    furrows = stroke("".join(f"M30 {y}" + "q32-7 65 0t65 0" * 4 for y in range(44, 250, 32)), shade(SOIL, 0.12), 5)
    return floor(SOIL, furrows, *(group(pebbles(SOIL), at=spot) for spot in scatter(random.Random(1), 30, 30, 520, 210, 110)))


def post(theme):
    """A fence post, standing on (0, 0)."""
    if theme is MEADOW:
        return solid("M-8 0V-36L0-46L8-36V0Z", theme.timber, 3, 4)
    if theme is HIGHLAND:
        return block(-13, -24, 26, 25, 6, theme.stone, 3, 4) + block(-11, -41, 22, 19, 7, light(theme.stone, 0.15), 3, 4)
    if theme is OASIS:
        return solid("M-11 0V-32Q-11-44 0-48Q11-44 11-32V0Z", "#F0BE86", 3, 4) + path("M0-33l5 7l-5 7l-5-7Z", theme.water, 0)
    if theme is FJORD:
        return block(-9, -38, 18, 39, 4, theme.timber, 3, 4) + path("M-12-35Q-12-48 0-48Q12-48 12-35Q6-30 0-34Q-6-29-12-35Z", SNOW, 3)
    return block(-7, -38, 14, 39, 3, theme.timber, 3, 4) + path("M-7-37Q-10-46 0-52Q10-46 7-37Z", GOLD, 3)


def span(theme, width, index):
    """What stands between two posts, from x = 0 to `width`."""
    if theme is MEADOW:
        pickets = "".join(path(f"M{x - 6} 0V-27l6-7l6 7V0Z", theme.timber, 2.5) for x in (width / 3, width * 2 / 3))
        return rod(f"M0-21H{width}M0-9H{width}", shade(theme.timber, 0.15), 4, 2.5) + pickets
    if theme is HIGHLAND:
        chance = random.Random(index)
        return "".join(rect(x, y, width / 3 + 2, 15, 6, mix(theme.stone, chance.choice((CREAM, "#7C7488")), chance.uniform(0, 0.4)), 2.5)
                       for y, start in ((-15, 0), (-28, 5)) for x in (start + step * width / 3 for step in range(3)))
    if theme is OASIS:
        flag = path(f"M{width / 2 - 9}-26h18l-9 16Z", (RED, theme.water, GOLD)[index % 3], 2)
        return block(0, -14, width, 14, 2, "#F0BE86", 3, 3) + stroke(f"M0-34Q{width / 2}-20 {width}-34", INK, 2.5) + flag
    if theme is FJORD:
        return rod(f"M0-25H{width}M0-10H{width}", theme.timber, 7, 2.5) + rod(f"M14-30H{width - 16}", SNOW, 4, 1.5)
    lantern = glow(width / 2, -17, 24) + ellipse(width / 2, -17, 8, 9, GLOW, 2.5) if index % 2 else ""
    return rod(f"M0-30H{width}M0-8H{width}", theme.timber, 4, 2.5) + lantern


def fence_row(theme):
    count = 10
    width = WIDTH / count
    spans = "".join(group(span(theme, width, index), at=(index * width, 0)) for index in range(count))
    posts = "".join(group(post(theme), at=(index * width, 1)) for index in range(count + 1))
    return svg(WIDTH + 32, 68, rect(-8, -3, WIDTH + 16, 11, 5, INK, 0, fill_opacity=0.16), spans, posts, origin=(16, 56))


def fence_side(theme):
    """The fence along one side, from the pen's top corner down to just before the next pen's."""
    rail = {HIGHLAND: (theme.stone, 15), OASIS: ("#F0BE86", 12)}.get(theme, (shade(theme.timber, 0.12), 5))
    posts = "".join(group(post(theme), at=(0, step * HEIGHT / 4)) for step in range(5))
    return svg(32, HEIGHT + 62, rod(f"M0-20V{HEIGHT - 20}", *rail, 2.5), posts, origin=(16, 56))


def edging(theme):
    """A low row of stones or shrubs between two pens that have no fence between them."""
    chance = random.Random(theme.number)
    colour = {HIGHLAND: theme.stone, OASIS: theme.stone, FJORD: SNOW}.get(theme, "#4E8A8F")
    lumps = "".join(solid(puff(x, -7, 17, chance.uniform(6, 8), 5, 0.75), colour, 2.5, 4) for x in range(24, WIDTH - 10, 38))
    return svg(WIDTH, 36, lumps, origin=(0, 26))


def garden(theme):
    """The strip of planting below a group of pens."""
    blooms = [(flower(theme.blooms[index % 3], 0), x, y, 1.2) for index, (x, y) in enumerate(((100, 84), (222, 80), (240, 62), (470, 78)))]
    things = [(tree(theme, 1), 44, 92, 0.62), (bush(theme, 0), 150, 72, 0.85), (ornament(theme), 300, 76, 0.85),
              (bush(theme, 1), 400, 62, 0.75), (rock(theme), 528, 62, 0.7)]
    return svg(WIDTH, 116, standing(blooms + things), origin=(0, 14))


def sign(width, height, legs):
    """A cream board in a wooden frame on two legs, standing on (0, 0)."""
    left, top = -width / 2, -legs - height
    stilts = "".join(block(x - 6, -legs - 8, 12, legs + 8, 3, shade(WOOD, 0.15), 3.5, 3) for x in (-width * 0.3, width * 0.3))
    return (shadow(0, 0, width * 0.48, 7) + stilts + block(left, top, width, height, 13, WOOD, depth=5)
            + rect(left + 9, top + 8, width - 18, height - 19, 8, CREAM, 2.5, stroke=shade(WOOD, 0.4)))


def padlock():
    return (rod("M-11-6V-15Q-11-27 0-27Q11-27 11-15V-6", STEEL, 6, 3) + block(-19, -9, 38, 31, 7, GOLD, 3.5, 5)
            + circle(0, 3, 4, INK, 0) + stroke("M0 4v8", INK, 4))


def crate():
    return (shadow(0, 0, 42, 8) + path("M-35-38L-29-52H29L35-38Z", shade(WOOD, 0.55), 3.5) + block(-36, -39, 72, 40, 5, "#D69A56", 3.5, 5)
            + stroke("M-33-26H33M-33-14H33", shade(WOOD, 0.2), 2) + rect(-36, -39, 11, 40, 3, WOOD, 3) + rect(25, -39, 11, 40, 3, WOOD, 3))


def wool_ball(x, y, radius=15):
    return solid(puff(x, y, radius, radius * 0.82, 7), WHITE, 3, 4) + stroke(f"M{x - 5} {y}q2-6 7-3q3 4-2 6", "#D9CFD2", 2)


def wool_pile(step):
    """White, so that the pen can tint it. All four steps share one canvas."""
    balls = ((-13, -9), (13, -8), (-22, -17), (22, -18), (0, -23), (-14, -37), (14, -38), (-2, -55), (15, -62))
    shown = sorted(balls[:(2, 5, 7, 9)[step]], key=lambda ball: ball[1])
    return svg(88, 92, *(wool_ball(x, y) for x, y in shown), origin=(44, 82))


def shear_half():
    """One blade with its handle; the pivot is at (0, 0) and the tip points right."""
    return (path("M-6-5Q18-10 36 0Q14 4-6 4Z", STEEL, 3) + rod("M-3 0L-12 5", RED, 4, 2.5)
            + ellipse(-19, 8, 8, 6, None, 9) + ellipse(-19, 8, 8, 6, None, 4, stroke=RED) + circle(0, 0, 2.5, GOLD, 1.5))


def plus_badge(x, y):
    return circle(x, y, 13, "#6CC24A", 3) + stroke(f"M{x - 6} {y}h12M{x} {y - 6}v12", WHITE, 4)


def kennel():
    paw = ellipse(0, -14, 6, 5, CREAM, 0) + "".join(circle(x, y, 2.6, CREAM, 0) for x, y in ((-7, -21), (0, -24), (7, -21)))
    return (shadow(0, 0, 38, 8) + solid("M-28 0V-36L0-58L28-36V0Z", "#E8B56C", 3.5, 5) + path("M-14 0V-22Q0-44 14-22V0Z", shade(WOOD, 0.6), 3)
            + paw + rod("M-34-33L0-61L34-33", RED, 8, 3) + plus_badge(30, -10))


def arrow():
    return solid("M-10-40H10V-22H21L0 0L-21-22H-10Z", GOLD, 3.5, 4)


def broom():
    return (rod("M0-34V-112", WOOD, 7, 3) + solid("M-11-38H11Q24-18 28 0L16-4L10 2L0-3L-10 2L-16-4L-28 0Q-24-18-11-38Z", STRAW, 3.5, 5)
            + stroke("M-8-24l-4 14M8-24l4 14M0-24v13", shade(STRAW), 2) + rect(-14, -42, 28, 11, 4, RED, 3))


def pictures(theme):
    yield "pasture", pasture(theme)
    yield "overgrowth", overgrowth(theme)
    yield "fence_row", fence_row(theme)
    yield "fence_side", fence_side(theme)
    yield "garden", garden(theme)
    yield "weeds", svg(80, 70, weeds(theme), origin=(40, 60))
    yield "rock", svg(84, 56, rock(theme), origin=(40, 44))
    if theme is not MEADOW:
        yield "edging", edging(theme)


def common_pictures():
    yield "soil", bare_soil()
    yield "stump", svg(68, 52, stump(), origin=(34, 40))
    yield "log", svg(100, 40, log(), origin=(50, 30))
    yield "number_sign", svg(68, 80, sign(60, 52, 16), origin=(34, 72))
    yield "closed_sign", svg(108, 124, sign(98, 82, 28), group(padlock(), at=(0, -68)), origin=(54, 114))
    yield "open_sign", svg(108, 124, sign(98, 82, 28), rod("M-18-70l12 13l24-26", "#6CC24A", 9, 3), origin=(54, 114))
    yield "price_sign", svg(420, 200, sign(410, 160, 26), origin=(210, 190))
    yield "board", svg(200, 170, sign(184, 116, 45), origin=(100, 164))
    yield "crate", svg(88, 66, crate(), origin=(44, 56))
    yield "shear", svg(76, 40, shear_half(), origin=(36, 20))
    yield "fleece", svg(32, 28, wool_ball(0, 0, 10), origin=(16, 14))
    yield "kennel", svg(92, 80, kennel(), origin=(46, 70))
    yield "arrow", svg(50, 48, arrow(), origin=(25, 44))
    yield "broom", svg(64, 126, broom(), origin=(32, 120))
    yield "dust", svg(80, 64, solid(puff(0, 0, 29, 21, 7), "#F6E8CC", 0, 7), origin=(40, 32))
    yield "sparkle", svg(44, 44, path(star(0, 0, 19, 6, 4), "#FFF3A8", 2, stroke=GOLD), origin=(22, 22))
    for step in range(4):
        yield f"wool_{step + 1}", wool_pile(step)
