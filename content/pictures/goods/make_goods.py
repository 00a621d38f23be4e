"""The 24 woollen products of the collection book, in six sets of four. Each is centred in a square of 128."""

import zlib

from artkit import (BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, element, ellipse, group, light, path,
                    puff, rect, shade, solid)
from artkit.paths import box, cord, disc, oval, stroke
from pictures.icons import symbols
from pictures.icons.make_icons import square

PINK, TEAL, ORANGE, INDIGO, TAN, PEACH = "#FF8FA8", "#3CC4B4", "#FF9A3C", "#6F82C8", "#C98B4E", "#FFD8B5"


def knit(outline, colour, *pattern):
    """A shaded shape with a pattern that ends at its edge."""
    name = f"knit{zlib.crc32(outline.encode()):x}"
    return (solid(outline, colour, 0, 5) + element("clipPath", path(outline), id=name)
            + group(*pattern, clip_path=f"url(#{name})") + path(outline))


def bands(colour, width, *heights):
    return "".join(stroke(f"M-70 {y}H70", colour, width) for y in heights)


def columns(colour, width, *places):
    return "".join(stroke(f"M{x}-70V70", colour, width) for x in places)


def zigzag(y, colour):
    return stroke(f"M-66 {y}" + "l6-6l6 6" * 11, colour, 3.5)


def diamond(x, y, size, colour):
    return path(f"M{x} {y - size}l{size * 0.8} {size}l{-size * 0.8} {size}l{-size * 0.8} {-size}Z", colour, 0)


def ribbing(x, y, width, height, colour):
    ribs = (stroke(f"M{x + step} {y + 4}v{height - 8}", shade(colour), 2) for step in range(7, width - 3, 7))
    return rect(x, y, width, height, 4, colour) + "".join(ribs)


def fringe(y, colour, *places):
    return "".join(cord(f"M{x} {y}v9", colour, 3, 2.5) for x in places)


def bobble(x, y, radius, colour):
    return solid(puff(x, y, radius, radius, 8), colour, 3.5, 3)


def pair(drawing, gap):
    return group(drawing, at=(-gap, 0), flip=True) + group(drawing, at=(gap, 0))


def face(y, gap=9):
    eyes = circle(-gap, y, 2.8, INK, 0) + circle(gap, y, 2.8, INK, 0)
    return eyes + ellipse(0, y + 7, 3.5, 2.5, INK, 0) + stroke(f"M-5 {y + 12}q5 4 10 0", INK, 2)


def scarf():
    tail = fringe(58, CREAM, -9, 0, 9) + knit(box(-14, -10, 28, 68, 4), RED, bands(CREAM, 6, 18, 32, 46))
    return (solid(oval(0, -36, 40, 16), shade(RED, 0.35)) + group(tail, at=(-8, -10), rotate=20) + group(tail, at=(16, -12), rotate=-8)
            + knit("M-42-38Q0-14 42-38Q52-20 40-10Q0 10-40-10Q-52-20-42-38Z", RED, columns(CREAM, 6, -26, 0, 26)))


def mittens():
    hand = "M-17 24V-22Q-17-44 2-44Q20-44 20-22V-10Q28-22 33-12Q35 2 18 16V24Z"
    mitten = knit(hand, BLUE, zigzag(14, WHITE), diamond(1, -18, 10, WHITE)) + ribbing(-20, 22, 42, 20, CREAM)
    return pair(group(mitten, rotate=8), 25)


def bobble_hat():
    return (knit("M-42 28Q-46-34 0-34Q46-34 42 28Z", GREEN, zigzag(-8, WHITE), zigzag(14, WHITE), bands(GOLD, 5, 0))
            + ribbing(-49, 24, 98, 26, light(GREEN)) + bobble(0, -42, 13, WHITE))


def socks():
    sock = (knit("M-12-38H18V18Q18 34 2 40L-20 48Q-38 50-38 36Q-38 28-26 22L-12 14Z", ORANGE, bands(CREAM, 6, -20, -6),
                 circle(18, 30, 15, TEAL, 0), circle(-38, 42, 16, TEAL, 0)) + ribbing(-15, -50, 36, 16, TEAL))
    return group(sock, at=(30, -4), rotate=-6) + group(sock, at=(-16, 4), rotate=4)


def pullover(colour, *pattern):
    sleeve = knit("M26-40Q44-36 50-12L58 28L40 32L28-8Z", colour) + group(ribbing(-11, 0, 22, 12, light(colour)), at=(49, 28), rotate=-12)
    return pair(sleeve, 0) + knit("M-32-38L-14-44H14L32-38V40H-32Z", colour, *pattern) + ribbing(-35, 36, 70, 14, light(colour))


def sweater():
    return (pullover(RED, zigzag(-18, WHITE), zigzag(28, WHITE), group(symbols.clover(WHITE, 0), at=(0, 2), scale=0.36))
            + ribbing(-18, -51, 35, 14, light(RED)))


def cardigan():
    pockets = rect(-26, 12, 15, 15, 3, light(TEAL), 3) + rect(11, 12, 15, 15, 3, light(TEAL), 3)
    return (pullover(TEAL, pockets) + path("M-15-44L0-14L15-44Z", CREAM) + stroke("M0-14V50", INK, 3)
            + "".join(circle(0, y, 4, GOLD, 2.5) for y in (-6, 10, 26)))


def poncho():
    stripes = (stroke(f"M-70 {y - 38}L0 {y}L70 {y - 38}", colour, 7) for y, colour in ((2, CREAM), (16, TEAL), (30, RED)))
    tassels = "".join(fringe(46 - abs(x) * 0.55, GOLD, x) for x in range(-52, 53, 13))
    return tassels + knit("M-18-46H18Q36-36 58 14L0 48L-58 14Q-36-36-18-46Z", ORANGE, *stripes) + solid(oval(0, -44, 21, 9), RED, depth=3)


def vest():
    argyle = (diamond(x, y, 15, colour) for y, colour in ((2, GOLD), (32, CREAM)) for x in (-24, 0, 24))
    return (knit("M-32-50H-16L0-18L16-50H32Q30-18 42-12V42H-42V-12Q-30-18-32-50Z", VIOLET, *argyle)
            + cord("M-17-48L0-18L17-48", light(VIOLET), 5, 3) + ribbing(-45, 38, 91, 15, light(VIOLET)))


def blanket():
    tartan = group(bands(CREAM, 8, -24, 0), columns(CREAM, 8, -32, -4, 24), opacity=0.55) + columns(RED, 2.5, -18, 10, 38)
    return (solid(box(-52, 18, 104, 26, 13), shade(INDIGO, 0.15)) + solid(box(-54, 0, 108, 26, 13), INDIGO)
            + fringe(12, CREAM, *range(-36, 43, 13)) + knit("M-36-40H44Q52-40 52-30V14H-46Q-58-14-50-30Q-46-40-36-40Z", INDIGO, tartan))


def cushion():
    tassels = "".join(bobble(x, y, 7, GOLD) for x in (-47, 47) for y in (-45, 45))
    return (tassels + solid("M-46-44Q0-54 46-44Q54 0 46 44Q0 54-46 44Q-54 0-46-44Z", PINK, depth=8)
            + rect(-35, -35, 70, 68, 12, None, 2.5, stroke=WHITE, stroke_dasharray="5 6") + group(symbols.heart(RED), scale=0.55))


def rug():
    tassels = group(fringe(47, CREAM, *range(-28, 29, 11)), rotate=90)
    motif = diamond(0, 0, 24, GOLD) + diamond(0, 0, 12, TEAL) + diamond(-29, 0, 9, CREAM) + diamond(29, 0, 9, CREAM)
    return group(pair(tassels, 0), knit(box(-49, -36, 98, 72, 5), RED, rect(-41, -28, 82, 56, 2, None, 4, stroke=GOLD), motif), rotate=-10)


def slippers():
    slipper = (solid(oval(0, 0, 23, 48), light(BLUE)) + ellipse(0, -18, 14, 22, CREAM, 0)
               + solid("M-24 0Q0-10 24 0Q28 50 0 50Q-28 50-24 0Z", BLUE) + cord("M-21 0Q0-9 21 0", WHITE, 8, 3) + bobble(0, 22, 8, PINK))
    return pair(group(slipper, rotate=-6), 28)


def soft_toy(colour, paws, *head):
    limbs = solid(oval(27, 14, 10, 14), colour, depth=3)
    foot = solid(disc(23, 44, 13), colour, depth=3) + circle(23, 44, 6, paws, 0)
    return pair(limbs, 0) + solid(oval(0, 24, 25, 27), colour) + ellipse(0, 28, 13, 15, paws, 0) + pair(foot, 0) + "".join(head)


def toy_sheep():
    wheels = "".join(circle(x, 48, 9, RED) + circle(x, 48, 2.5, CREAM, 0) for x in (-26, 30))
    return (cord("M-10 14V36M24 14V36", PEACH, 7, 3) + solid(box(-44, 34, 92, 12, 5), WOOD, depth=3) + wheels
            + solid(puff(10, -8, 38, 28, 11), WHITE) + group(symbols.sheep_face(), at=(-26, -18), scale=0.7))


def teddy_bear():
    ear = solid(disc(23, -43, 12), TAN, depth=3) + circle(23, -43, 5, PEACH, 0)
    return soft_toy(TAN, PEACH, pair(ear, 0), solid(oval(0, -22, 31, 27), TAN), ellipse(0, -14, 12, 10, PEACH, 0), face(-25, 12),
                    path("M0 8L-14 1V15L14 1V15Z", RED, 3))


def toy_bunny():
    ear = group(solid(oval(0, 0, 9, 21), CREAM, depth=3), ellipse(0, 0, 3.5, 13, PINK, 0), at=(15, -46), rotate=14)
    cheek = ellipse(17, -5, 5, 3.5, PINK, 0)
    return group(soft_toy(CREAM, light(PINK), pair(ear, 0), solid(oval(0, -12, 28, 23), CREAM), pair(cheek, 0), face(-15, 11)), at=(0, 5), scale=0.92)


def toy_whale():
    body = "M-54 12Q-54-24-16-24Q14-24 26 4Q36 6 36-8Q22-16 26-32Q38-30 43-20Q50-28 58-26Q60-10 50-4Q50 44-10 44Q-54 44-54 12Z"
    return (cord("M-18-24V-38M-18-36Q-24-52-34-44M-18-36Q-12-52-2-44", light(BLUE), 4, 3)
            + knit(body, BLUE, ellipse(-18, 44, 48, 20, CREAM, 0)) + circle(-30, 4, 3.5, INK, 0) + ellipse(-20, 13, 6, 4, PINK, 0)
            + stroke("M-48 15q8 6 16 2", INK, 2.5) + solid("M-4 20Q14 18 14 36Q-2 36-4 20Z", shade(BLUE, 0.1), 3, 2))


def yarn(colour):
    turns = "M-44-10Q-10-14 14-42M-42 6Q0 2 28-34M-36 22Q10 16 38-22M-6 12Q4 30 0 44M8 5Q20 24 16 42M21-4Q34 12 31 32"
    return knit(disc(0, 0, 42), colour, stroke(turns, shade(colour, 0.35), 3))


def needles():
    return pair(cord("M0 10L34-48", light(WOOD), 4, 3) + circle(35, -50, 6, GOLD, 3), 0)


def yarn_ball():
    return needles() + cord("M10 48Q34 60 44 46T56 44", PINK, 3, 2.5) + group(yarn(PINK), at=(0, 10))


def knitting_basket():
    balls = (group(yarn(colour), at=place, scale=0.56) for colour, place in ((GOLD, (0, -18)), (TEAL, (-24, -2)), (RED, (24, -2))))
    weave = bands(shade(WOOD), 2.5, 28, 40) + columns(shade(WOOD), 2.5, -30, -15, 0, 15, 30)
    return (cord("M-46 10Q-48-54 0-54Q48-54 46 10", WOOD, 6, 3.5) + "".join(balls)
            + knit("M-48 12H48L40 46Q38 54 28 54H-28Q-38 54-40 46Z", light(WOOD, 0.2), weave) + solid(box(-54, 6, 108, 14, 7), WOOD, depth=3))


def tea_cosy():
    return (cord("M34-10Q58-16 55 8Q52 26 36 26", WHITE, 6, 3.5) + solid("M-32 30Q-54 24-58-14L-46-16Q-44 2-32 2Z", WHITE, depth=3)
            + knit("M-40 38Q-46-32 0-32Q46-32 40 38Z", GOLD, bands(CREAM, 7, -14, 26), group(symbols.heart(RED), at=(0, 6), scale=0.34))
            + ribbing(-42, 34, 84, 14, ORANGE) + bobble(0, -39, 10, RED))


def handbag():
    return (cord("M-24-10Q-26-50 0-50Q26-50 24-10", WOOD, 6, 3.5)
            + knit("M-40-16H40L52 38Q52 50 40 50H-40Q-52 50-52 38Z", TEAL, zigzag(30, WHITE), zigzag(41, WHITE))
            + solid("M-41-16H41L44 2Q0 30-44 2Z", light(TEAL, 0.3), depth=4) + circle(0, 14, 8, GOLD, 3))


def ermine(outline, *spots):
    return knit(outline, WHITE, *(diamond(x, y, 3.5, INK) for x, y in spots))


def royal_cape():
    return (solid("M-24-36H24Q46 0 54 44H-54Q-46 0-24-36Z", RED) + path("M0-28L20 44H-20Z", shade(RED, 0.45)) + cord("M-20 42L0-26L20 42", GOLD, 4, 2.5)
            + ermine(box(-58, 38, 116, 16, 8), (-42, 46), (-21, 46), (0, 46), (21, 46), (42, 46))
            + ermine("M-24-50Q0-40 24-50Q42-34 36-18Q14-10 0-26Q-14-10-36-18Q-42-34-24-50Z", (-24, -28), (24, -28), (-13, -36), (13, -36))
            + circle(0, -24, 7, BLUE, 3))


def tapestry():
    view = circle(22, -24, 8, GOLD, 0) + ellipse(0, 46, 70, 36, GREEN, 0) + group(symbols.sheep_face(), at=(-2, 4), scale=0.55)
    cloth = "M-40-42H40V34L0 52L-40 34Z"
    return (stroke("M-30-44L0-59L30-44", INK, 3) + fringe(34, GOLD, -38, 38) + knit(cloth, INDIGO, view, stroke(cloth, GOLD, 14))
            + cord("M-50-43H50", WOOD, 6, 3.5) + pair(circle(52, -43, 6, GOLD, 3), 0))


def felt_crown():
    stitches = stroke("M-36 18L-41-12L-21 4L0-26L21 4L41-12L36 18", WHITE, 2.5, stroke_dasharray="4 6")
    return (knit("M-42 34L-50-28L-23-8L0-42L23-8L50-28L42 34Z", VIOLET, stitches) + solid(box(-47, 24, 94, 22, 9), GOLD, depth=4)
            + "".join(circle(x, 34, 5.5, colour, 3) for x, colour in ((-26, TEAL), (0, RED), (26, TEAL)))
            + bobble(-49, -31, 7, PINK) + bobble(49, -31, 7, PINK) + bobble(0, -45, 9, GOLD))


def golden_fleece():
    curls = (stroke(f"M{x} {y}a7 7 0 1 1 8 8", shade(GOLD, 0.3), 3) for x, y in ((-32, -8), (-8, -20), (18, -10), (-18, 14), (10, 16)))
    corners = (bobble(x, y, 11, shade(GOLD, 0.1)) for x in (-38, 38) for y in (-32, 38))
    return ("".join(corners) + solid(puff(0, 3, 46, 40, 12), GOLD, depth=8) + "".join(curls)
            + symbols.sparkle(26, -30, 14) + symbols.sparkle(-34, 22, 10))


GOODS = (scarf, mittens, bobble_hat, socks, sweater, cardigan, poncho, vest, blanket, cushion, rug, slippers,
         toy_sheep, teddy_bear, toy_bunny, toy_whale, yarn_ball, knitting_basket, tea_cosy, handbag,
         royal_cape, tapestry, felt_crown, golden_fleece)


def generate():
    for number, product in enumerate(GOODS, 1):
        yield f"Icons/Item/Goods/item_goods_{number:02}.svg", square(128, product())
