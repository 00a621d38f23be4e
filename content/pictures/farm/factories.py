"""The five factories, each with a wheel that turns, and the pipe, hopper and manager's post that go with them."""

from artkit import (CREAM, GOLD, INK, RED, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, shadow, solid,
                    svg)
from pictures.farm.pens import STEEL, plus_badge, wool_ball
from pictures.farm.plants import BARK, GLOW, SNOW, block, bush, flower, glow, rod, stroke
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS

GLASS = "#A9E2F7"
BRASS = "#F0B24A"
# The first farm's barn; the interface's factory icon wears the same colours.
BARN_WALL, BARN_ROOF = "#E2594A", "#6B7FA3"
# Where each factory's wheel turns and where its smoke rises, from the middle of its foot (y down).
HUBS = {MEADOW: (100, -176), HIGHLAND: (108, -66), OASIS: (104, -186), FJORD: (108, -184), BLOSSOM: (112, -70)}
CHIMNEYS = {MEADOW: (8, -228), HIGHLAND: (22, -244), OASIS: (22, -190), FJORD: (12, -222), BLOSSOM: (92, -196)}


def window(x, y, glass=GLASS, frame=CREAM):
    return (rect(x - 15, y - 17, 30, 34, 6, frame, 3.5) + rect(x - 10, y - 12, 20, 24, 3, glass, 0)
            + stroke(f"M{x} {y - 12}v24M{x - 10} {y}h20", frame, 3))


def arch(x, foot, half, height, colour, line=3.5):
    return path(f"M{x - half} {foot}V{foot - height + half}A{half} {half} 0 0 1 {x + half} {foot - height + half}V{foot}Z", colour, line)


def emblem(x, y, backing):
    """The sheep's face that every factory wears."""
    face = (ellipse(-15, 1, 7, 4, "#F3CDA8", 2.5) + ellipse(15, 1, 7, 4, "#F3CDA8", 2.5) + ellipse(0, 4, 11, 12, "#FBE0C2", 2.5)
            + path(puff(0, -8, 11, 5, 6), WHITE, 2.5) + circle(-4.5, 5, 1.8, INK, 0) + circle(4.5, 5, 1.8, INK, 0) + stroke("M-2 10q2 2 4 0", INK, 1.5))
    return group(circle(0, 0, 26, backing, 3.5), face, at=(x, y))


def chimney(theme, colour, height):
    x, top = CHIMNEYS[theme]
    return block(x - 13, top + 6, 26, height, 3, colour, 3.5, 4) + block(x - 17, top, 34, 13, 4, light(colour, 0.2), 3.5, 3)


def masonry(spots, colour):
    return "".join(rect(x, y, 20, 10, 4, colour, 0) for x, y in spots)


def barn():
    wall, roof = BARN_WALL, BARN_ROOF
    tower = (solid("M56 0L72-168H128L146 0Z", "#FBEBCB", depth=8) + masonry(((74, -40), (112, -24), (108, -128), (84, -20)), "#E6CFA5")
             + window(102, -76) + solid("M62-164Q66-212 100-216Q134-212 138-164Z", roof))
    body = (solid("M-146 0V-112L-112-172L-42-206L28-172L62-112V0Z", wall, depth=8)
            + stroke("".join(f"M{x}-6V{top}" for x, top in ((-122, -148), (-96, -174), (-69, -186), (-15, -186), (12, -174), (38, -148))), shade(wall, 0.14), 2.5)
            + rod("M-153-106L-116-176L-42-212L32-176L69-106", roof, 15, 4) + stroke("M-151-114L-117-179L-42-215L33-179", light(roof), 3))
    door = rect(-80, -72, 76, 72, 3, shade(wall, 0.2), 3.5) + stroke("M-74-66H-10V-6H-74ZM-42-66V-6M-74-66L-10-6M-10-66L-74-6", CREAM, 5)
    boxes = "".join(window(x, -52) + rect(x - 18, -36, 36, 10, 3, WOOD, 3) + group(flower("#FFD84D"), at=(x - 8, -32)) + group(flower(WHITE), at=(x + 8, -32))
                    for x in (-112, 28))
    return tower + chimney(MEADOW, "#C9805A", 50) + body + door + boxes + emblem(-42, -160, GLASS)


def mill():
    stone, roof, plaster = "#B4AFA8", "#C4532F", "#FBEBCB"
    shed = block(40, -112, 84, 112, 3, shade(stone, 0.1)) + solid("M40-148H104L136-106H40Z", shade(roof, 0.1))
    walls = (block(-144, -84, 204, 84, 3, stone) + masonry(((-134, -22), (-100, -16), (-92, -76), (2, -20), (32, -28), (-8, -76), (-136, -78)), shade(stone, 0.16))
             + rect(-150, -146, 216, 66, 3, plaster) + stroke("M-146-84H62M-116-144v60M32-144v60M-146-88l30-52M62-88l-30-52", BARK, 6))
    tiles = stroke("".join(f"M{left} {y}" + "q10 11 20 0" * count for left, y, count in ((-132, -196, 9), (-142, -176, 10), (-152, -157, 11))), shade(roof, 0.25), 2.5)
    top = solid("M-128-214H44L80-140H-164Z", roof, depth=8) + tiles + path("M-88-138L-42-208L4-138Z", plaster) + rod("M-94-136L-42-213L10-136", BARK, 8)
    door = arch(-42, 0, 28, 70, BARK) + stroke("M-52-64V-3M-32-64V-3", shade(BARK, 0.35), 2.5) + circle(-24, -30, 3, GOLD, 0)
    pond = ellipse(108, -2, 54, 11, HIGHLAND.water, 3.5) + stroke("M72-2h16M124 1h18", WHITE, 3)
    return shed + chimney(HIGHLAND, stone, 44) + walls + top + door + window(-110, -46, GLOW, BARK) + window(26, -52, GLOW, BARK) + emblem(-42, -156, "#8FC06A") + pond


def caravanserai():
    clay, dome = "#F6D9A8", "#2FB9C0"
    tower = (block(74, -196, 60, 196, 4, "#EDBE88") + block(66, -208, 76, 18, 5, clay) + arch(104, -70, 11, 38, "#7A4A3A")
             + stroke("M78-40l9-8l9 8l8-8l9 8l9-8l8 8", dome, 4) + solid("M80-208Q78-232 104-244Q130-232 128-208Z", GOLD))
    onion = (rod("M-52-236V-256", GOLD, 4, 3) + solid("M-106-134Q-130-192-76-218Q-58-226-52-240Q-46-226-28-218Q26-192 2-134Z", dome, depth=10)
             + stroke("M-80-140Q-96-190-58-222M-24-140Q-8-190-46-222", light(dome), 3))
    battlements = "".join(rect(x, -144, 22, 22, 5, clay, 3.5) for x in range(-148, 70, 40))
    body = block(-148, -130, 222, 130, 4, clay, depth=8) + masonry(((-138, -112), (40, -110), (44, -22), (-136, -20)), "#E8BF88")
    awning = "".join(path(f"M{x}-76h18v14q-9 12-18 0Z", (RED, CREAM)[index % 2], 3) for index, x in enumerate(range(-87, 0, 18)))
    openings = arch(-42, 0, 30, 76, dome) + arch(-42, 0, 21, 64, "#7A4A3A", 3) + "".join(arch(x, -36, 13, 44, dome) + arch(x, -41, 7, 32, "#7A4A3A", 0) for x in (-116, 34))
    return tower + chimney(OASIS, "#D9744A", 56) + onion + battlements + body + openings + awning + emblem(-46, -166, GOLD)


def lodge():
    logs, roof = "#B5583F", "#3F5F86"
    mast = rod("M84-2L104-180M134-2L112-180M90-50H128L96-100H122L101-140", BARK, 7, 3)
    store = block(50, -74, 92, 74, 3, "#E0A94F") + window(104, -36, GLOW) + path("M44-70Q44-98 70-98H124Q150-98 150-70Q136-60 124-69Q108-58 94-69Q70-58 44-70Z", SNOW)
    body = (solid("M-144 0V-92L-42-212L60-92V0Z", logs, depth=8)
            + stroke("".join(f"M{-42 - half} {y}h{2 * half}" for y, half in ((-20, 99), (-42, 99), (-64, 99), (-86, 99), (-108, 84), (-130, 66))), shade(logs, 0.25), 3))
    icicles = "".join(path(f"M{x - 6} {y}l6 24l6-24Z", "#D3EEF8", 2.5) for x, y in ((-146, -86), (-122, -112), (38, -112), (62, -86)))
    top = (rod("M-62-246L-42-218L-22-246", BARK, 7, 3) + icicles + rod("M-156-82L-42-214L72-82", roof, 15, 4)
           + path("M-168-86Q-166-104-150-116L-58-224Q-42-238-26-224L66-116Q82-104 82-86Q66-82 58-102Q40-106 30-132Q10-140 0-166Q-22-176-42-206"
                  "Q-62-176-84-166Q-94-140-114-132Q-124-106-142-102Q-150-82-168-86Z", SNOW))
    door = arch(-42, 0, 28, 70, roof) + circle(-42, -42, 11, None, 6, stroke="#45A083") + circle(-42, -32, 3.5, RED, 0)
    drifts = path(puff(-128, -4, 24, 7, 6), SNOW, 3) + path(puff(52, -3, 28, 7, 6), SNOW, 3)
    return mast + store + chimney(FJORD, FJORD.stone, 80) + body + top + door + window(-108, -50, GLOW) + window(24, -50, GLOW) + emblem(-42, -152, GLASS) + drifts


def pagoda():
    paper, beams, roof = "#FFEDC2", BLOSSOM.timber, "#5B4E9E"

    def eaves(y, half, rise):
        ribs = stroke("".join(f"M{-42 + step * half * 0.17} {y - rise + 7}L{-42 + step * half * 0.24} {y - 4}" for step in range(-3, 4)), light(roof, 0.22), 2.5)
        return solid(f"M{-42 - half} {y - 16}Q{-42 - half * 0.7} {y - 12} {-42 - half * 0.58} {y - rise}h{half * 1.16}"
                     f"Q{-42 + half * 0.7} {y - 12} {-42 + half} {y - 16}Q{-48 + half} {y + 2} {-66 + half} {y + 2}H{-18 - half}Q{-36 - half} {y + 2} {-42 - half} {y - 16}Z", roof) + ribs

    def lantern(x, y):
        return glow(x, y, 30) + stroke(f"M{x} {y - 24}v14", INK, 2.5) + ellipse(x, y, 11, 13, "#FF9A5C", 3) + ellipse(x, y, 4, 11, GLOW, 0)

    annex = chimney(BLOSSOM, BLOSSOM.stone, 70) + block(50, -112, 74, 112, 3, "#C9B8DE") + solid("M50-140H108Q118-118 142-120Q138-104 120-104H50Z", roof)
    lower = (rect(-140, -112, 196, 112, 2, paper) + stroke("M-136-56H52M-136-32H52M-110-108V-4M26-108V-4", "#E3B877", 2.5)
             + "".join(rect(x, -112, 12, 112, 2, beams, 3) for x in (-144, -86, -10, 48)) + circle(-42, -38, 28, GLOW, 3.5)
             + stroke("M-42-64v52M-68-38h52", beams, 4) + block(-152, -10, 220, 12, 4, BLOSSOM.stone, 3.5, 3))
    upper = rect(-100, -200, 116, 62, 2, paper) + "".join(rect(x, -200, 10, 62, 2, beams, 3) for x in (-104, 10))
    spire = rod("M-42-230V-256", GOLD, 5, 3) + circle(-42, -258, 7, GOLD, 3)
    return (annex + lower + upper + eaves(-112, 126, 36) + spire + eaves(-198, 92, 38) + emblem(-42, -166, "#F7A3C9") + lantern(-152, -86) + lantern(-120, -172)
            + lantern(36, -172) + ellipse(112, -4, 50, 10, "#6F8FE0", 3.5))


BUILDINGS = {MEADOW: barn, HIGHLAND: mill, OASIS: caravanserai, FJORD: lodge, BLOSSOM: pagoda}


def around(count, *drawing):
    return "".join(group(*drawing, rotate=step * 360 / count) for step in range(count))


def wheel_figure(theme):
    if theme is MEADOW:
        blades = around(4, rect(0, -80, 26, 58, 3, CREAM, 3), stroke("M2-61h22M2-42h22M13-78v54", "#D9BC8E", 2), rod("M0 0V-82", WOOD, 5, 2.5))
    elif theme is HIGHLAND:
        blades = (around(12, rect(-8, -62, 16, 16, 2, shade(WOOD), 3)) + around(6, rod("M0 0V-44", WOOD, 6, 2.5))
                  + circle(0, 0, 46, None, 17) + circle(0, 0, 46, None, 10, stroke=WOOD))
    elif theme is OASIS:
        blades = around(3, *(group(path("M0-14V-68L32-50Z", colour, 3), rod("M0 0V-70", WOOD, 3, 2), rotate=angle) for colour, angle in ((RED, 0), (CREAM, 60))))
    elif theme is FJORD:
        blades = around(6, rod("M0 0V-62M-14-54L0-40L14-54", "#DDF3FC", 7, 3)) + circle(0, 0, 18, "#DDF3FC", 0)
    else:
        blades = around(5, solid("M0 0Q-36-30-14-58L0-49L14-58Q36-30 0 0Z", theme.leaves[0], 3.5, 4), stroke("M0-12V-30", WHITE, 3))
    return blades + circle(0, 0, 11, GOLD, 3.5)


def wheel(theme):
    return svg(180, 180, wheel_figure(theme), origin=(90, 90))


def pipe():
    """Rises from a jetty behind the factory and bends over the ships. Its mouth is at (0, 0)."""
    jetty = ("".join(rect(x, 112, 12, 26, 4, BARK, 3) for x in (-104, -14)) + block(-100, 122, 94, 62, 4, "#D69A56", 3.5)
             + stroke("M-97 137h88M-97 152h88M-97 167h88", shade(WOOD, 0.15), 2))
    tube = "M-58 270V-8Q-58-36-30-36Q0-36 0-14"
    collars = "".join(rect(-74, y, 32, 11, 4, STEEL, 3) for y in (14, 84, 150, 220))
    valve = circle(-58, 54, 12, None, 10) + circle(-58, 54, 12, None, 4.5, stroke=RED) + stroke("M-68 54h20M-58 44v20", RED, 3)
    return jetty + rod(tube, BRASS, 18) + stroke("M-62 266V-8Q-62-39-32-40", light(BRASS, 0.55), 4) + collars + valve + solid("M-13-18H13L20 2H-20Z", STEEL, 3.5, 4)


def hopper():
    return (shadow(0, 0, 30, 7) + rod("M-16-26V-2M16-26V-2", BARK, 5, 3) + rod("M0-26Q0-14 14-14H28", BRASS, 12, 3) + wool_ball(-9, -62, 13) + wool_ball(11, -63, 12)
            + solid("M-30-58H30L14-26H-14Z", STEEL, 3.5, 5) + rect(-33, -62, 66, 10, 4, light(STEEL), 3))


def manager_post():
    """An empty stool with a hat on it: the place of a manager who is yet to be hired."""
    hat = solid("M-17-44Q-18-70 0-70Q18-70 17-44Z", "#5B7FC4", 3.5, 4) + rect(-17, -53, 34, 8, 1, RED, 2.5) + ellipse(0, -43, 28, 6, "#5B7FC4", 3.5)
    return shadow(0, 0, 32, 7) + rod("M-14-30L-20-2M14-30L20-2M-16-14H16", WOOD, 5, 3) + block(-25, -39, 50, 12, 5, "#D69A56", 3.5, 3) + hat + plus_badge(30, -14)


def factory(theme):
    shrub = group(bush(theme, 1), at=(62, 8), scale=0.5) if theme in (MEADOW, OASIS) else ""
    return svg(350, 290, rect(-158, -14, 316, 26, 13, INK, 0, fill_opacity=0.2), BUILDINGS[theme](), shrub, origin=(180, 272))


def pictures(theme):
    yield "wheel", wheel(theme)


def common_pictures():
    yield "pipe", svg(136, 340, pipe(), origin=(110, 54))
    yield "hopper", svg(80, 92, hopper(), origin=(38, 82))
    yield "manager_post", svg(92, 86, manager_post(), origin=(46, 76))
    yield "smoke", svg(52, 44, solid(puff(0, 0, 18, 14, 6), WHITE, 0, 4), origin=(26, 22))
    yield "bulge", svg(48, 48, solid("M-19 0A19 19 0 0 1 19 0A19 19 0 0 1-19 0Z", BRASS, 3.5), origin=(24, 24))
