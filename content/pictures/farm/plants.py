"""Trees, bushes, stones and the small things that break up the ground. Each stands on (0, 0)."""

from artkit import (CREAM, GOLD, INK, RED, WHITE, WOOD, circle, ellipse, group, light, mix, path, puff, rect, ring, shade,
                    shadow, solid)
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS

BARK = "#94603A"
SNOW = "#FBFEFF"
STRAW = "#F2C655"
GLOW = "#FFE58A"


def stroke(data, colour, width):
    """A line without an outline."""
    return path(data, None, width, stroke=colour)


def rod(data, colour, width, line=3.5):
    """A thick line with the house outline round it."""
    return path(data, None, width + 2 * line) + stroke(data, colour, width)


def block(x, y, width, height, radius, colour, line=4, depth=6):
    """A shaded box with rounded corners."""
    right, bottom = x + width, y + height
    return solid(f"M{x + radius} {y}H{right - radius}Q{right} {y} {right} {y + radius}V{bottom - radius}"
                 f"Q{right} {bottom} {right - radius} {bottom}H{x + radius}Q{x} {bottom} {x} {bottom - radius}"
                 f"V{y + radius}Q{x} {y} {x + radius} {y}Z", colour, line, depth)


def glow(x, y, radius):
    return "".join(circle(x, y, radius * share, GLOW, 0, fill_opacity=0.13) for share in (1, 0.75, 0.5))


def tuft(colour):
    return stroke("M-6 0Q-7-6-10-9M0 0Q0-8-1-13M6 0Q7-6 10-9", colour, 3)


def flower(colour, line=0):
    petals = "".join(circle(x, y, 3.6, colour, line) for x, y in ring(0, -5, 4.4, 4.4, 5))
    return petals + circle(0, -5, 2.6, "#F5A623", 0)


def clover(colour):
    return "".join(circle(x, y, 4, colour, 0) for x, y in ring(0, -5, 4.2, 4.2, 3)) + stroke("M0-4Q1 2 4 4", colour, 2)


def leaf(colour):
    return path("M-8 0Q-3-9 8-5Q4 4-8 0Z", colour, 0)


def pebbles(colour):
    return ellipse(0, 0, 7, 4.5, shade(colour, 0.18), 0) + ellipse(-1, -1.5, 6, 3.5, light(colour, 0.3), 0) + ellipse(
        11, 3, 3.5, 2.5, shade(colour, 0.15), 0)


def ripple(colour):
    return stroke("M-20 0Q-10-7 0-1T20-2M-6 9Q2 4 12 8", colour, 3)


def litter(theme, chance, under):
    """One small flat thing lying on ground of the colour `under`."""
    dark, bloom = shade(under, 0.16), chance.choice(theme.blooms)
    choices = {
        MEADOW: [tuft(dark), tuft(dark), tuft(light(under, 0.35)), clover(mix(under, "#2E8B3E", 0.4)), flower(bloom)],
        HIGHLAND: [tuft(dark), tuft(light(under, 0.35)), leaf(theme.leaves[0]), leaf("#C9492F"), flower(theme.blooms[0])],
        OASIS: [ripple(shade(under, 0.09)), ripple(light(under)), pebbles(theme.stone), tuft(dark)],
        FJORD: [ripple(mix(under, "#7FA9D6", 0.3)), ripple(SNOW), tuft(mix(under, "#4F7F9A", 0.45)), pebbles("#C4D5E6")],
        BLOSSOM: [tuft(light(under, 0.2)), tuft(shade(under, 0.4)), leaf(theme.leaves[0]), flower(bloom)],
    }
    return chance.choice(choices[theme])


def trunk(height, colour=BARK):
    return solid(f"M-16 0Q-8-10-9 {-height}H9Q8-10 16 0Q0 6-16 0Z", colour, depth=4)


def crown_tree(colour, dots, bark=BARK):
    marks = stroke("M-34-84q7 8 15 1M8-66q8 7 16-1M4-116q7 7 15 1", shade(colour, 0.2), 3)
    spots = ((-28, -106), (26, -96), (-8, -82), (36, -72), (-36, -66), (-4, -128))
    return (shadow(0, 0, 46, 12) + trunk(56, bark) + solid(puff(0, -92, 52, 44, 9), colour, depth=11) + marks
            + "".join(group(dots, at=spot) for spot in spots if dots))


def pine(colour, snowy):
    drawing = shadow(0, 0, 42, 11) + trunk(30)
    for foot, half in ((-24, 52), (-62, 41), (-97, 29)):
        top = foot - 58
        drawing += solid(f"M0 {top}Q{half * 0.4} {foot - 22} {half} {foot}Q0 {foot + 16} {-half} {foot}"
                         f"Q{-half * 0.4} {foot - 22} 0 {top}Z", colour, depth=7)
        if snowy:
            edge = half * 0.66
            drawing += path(f"M0 {top}L{edge} {foot - 17}q{-edge / 3} 12 {-edge * 2 / 3} 1q{-edge / 3} 13 {-edge * 2 / 3} 0"
                            f"q{-edge / 3} 11 {-edge * 2 / 3}-1Z", SNOW, 3)
    return drawing


def palm(colour):
    frond = solid("M0 0Q26-30 64 2L50-1L46 6L34-1L28 6L18 0Z", colour, 3.5, 4)
    fronds = "".join(group(group(frond, rotate=angle), flip=flip) for angle in (-58, 28, -14) for flip in (False, True))
    return (shadow(0, 0, 38, 10) + rod("M0-4Q-6-56 10-104", "#C28A50", 15)
            + stroke("M-7-20h11M-7-40h11M-5-60h11M-1-80h11", BARK, 3)
            + group(fronds, circle(-7, 7, 8, BARK, 3), circle(8, 9, 8, BARK, 3), at=(10, -108)))


def cactus(theme):
    colour = theme.leaves[1]
    return (shadow(0, 0, 28, 8) + rod("M-4-26H-14Q-24-26-24-38V-46M4-20H14Q24-20 24-32V-36", colour, 12)
            + block(-12, -68, 24, 70, 12, colour) + stroke("M-3-54v10M4-36v10M-3-20v8", shade(colour), 2.5)
            + group(flower(theme.blooms[0]), at=(0, -63), scale=1.3))


def tree(theme, variant):
    """About 120 wide and 155 high."""
    colour = theme.leaves[variant % 2]
    if theme is OASIS:
        return palm(colour)
    if theme is FJORD:
        return pine(colour, snowy=True)
    if theme is HIGHLAND:
        return pine("#5C8A4A", snowy=False) if variant % 3 == 2 else crown_tree(colour, leaf(light(colour)))
    if theme is BLOSSOM:
        return crown_tree(colour, flower(WHITE), bark="#6B4660")
    return crown_tree(colour, circle(0, 0, 6, RED, 2.5) if variant % 2 else flower(WHITE))


def bush(theme, variant=0):
    if theme is OASIS and variant % 2 == 0:
        return cactus(theme)
    colour = "#A66BC4" if theme is HIGHLAND and variant % 2 else theme.leaves[variant % 2]
    drawing = shadow(0, 0, 40, 9) + solid(puff(0, -21, 33, 18, 8), colour, 3.5, 7)
    if theme is FJORD:
        return drawing + path(puff(0, -33, 24, 8, 7), SNOW, 3) + circle(-14, -13, 4, RED, 0) + circle(12, -11, 4, RED, 0)
    bloom = flower(theme.blooms[(variant + 2) % 3])
    return drawing + "".join(group(bloom, at=spot, scale=0.85) for spot in ((-17, -17), (3, -27), (17, -11)))


def rock(theme):
    cap = SNOW if theme is FJORD else mix(theme.stone, theme.pasture, 0.7)
    return (shadow(2, 0, 36, 8) + solid("M-28 0Q-34-18-18-32Q0-42 18-30Q30-18 26 0Q0 7-28 0Z", theme.stone, 3.5)
            + path("M-19-28Q0-39 16-28Q8-20 0-25Q-9-19-19-28Z", cap, 0)
            + solid("M16 3Q14-12 27-13Q39-10 37 3Q27 7 16 3Z", theme.stone, 3, 4))


def stump():
    return (shadow(0, 0, 30, 8) + solid("M-27 1Q-18-8-19-28H19Q18-8 27 1Q14 4 8 1Q0 8-9 2Q-18 5-27 1Z", BARK, 3.5, 5)
            + ellipse(0, -28, 19, 8, "#EBC58C", 3.5) + ellipse(0, -28, 9, 3, None, 2, stroke=WOOD))


def weeds(theme):
    colour = {OASIS: "#B39A4E", FJORD: "#7FA3AE", BLOSSOM: "#5E86A0", HIGHLAND: "#B9772F"}.get(theme, "#4E8F3C")
    return (shadow(0, 0, 30, 7)
            + solid("M-20 0Q-24-16-36-26Q-20-26-13-15Q-16-36-22-46Q-6-38-3-22Q0-44 9-54Q13-36 10-19Q18-34 33-36Q22-20 20 0"
                    "Q0 6-20 0Z", colour, 3.5, 5))


def log():
    return (shadow(0, 0, 46, 8) + block(-42, -25, 80, 26, 11, BARK, 3.5) + stroke("M-28-15h24M-12-8h26", shade(BARK, 0.4), 2.5)
            + ellipse(35, -12, 9, 13, "#EBC58C", 3.5) + ellipse(35, -12, 3, 5, None, 2, stroke=WOOD))


def hay_bale():
    return (shadow(0, 0, 36, 8) + block(-30, -38, 60, 39, 9, STRAW, 3.5)
            + stroke("M-22-26h8M-4-18h10M16-27h7M-22-11h6", shade(STRAW), 2.5) + stroke("M-11-36V-2M12-36V-2", RED, 3))


def pumpkins():
    pumpkin = (solid("M0-32Q28-40 27-14Q26 4 0 1Q-26 4-27-14Q-28-40 0-32Z", "#F58A2B", 3.5)
               + stroke("M-8-30Q-16-14-8-1M8-30Q16-14 8-1", "#C8621F", 2.5) + rod("M0-32q0-7 5-9", "#5C8A4A", 4, 2.5))
    return shadow(6, 0, 42, 8) + group(pumpkin, at=(-8, 0)) + group(pumpkin, at=(26, 5), scale=0.62)


def jars():
    jar = (solid("M-10-46H10L8-38Q26-28 18-10Q14 2 0 2Q-14 2-18-10Q-26-28-8-38Z", "#D9744A", 3.5)
           + stroke("M-17-22l6-5l6 5l5-5l6 5l6-5l5 5", CREAM, 3) + ellipse(0, -46, 12, 4, "#8A4630", 3))
    return shadow(6, 0, 36, 8) + group(jar, at=(-8, 0)) + group(jar, at=(21, 5), scale=0.68)


def snowman():
    return (shadow(0, 0, 30, 8) + stroke("M-18-30l-16-12M18-30l16-12", BARK, 4) + circle(0, -19, 22, SNOW, 3.5)
            + circle(0, -50, 16, SNOW, 3.5) + rod("M-13-37Q0-31 13-37M8-34l3 12", RED, 5, 2.5)
            + circle(-6, -53, 2.2, INK, 0) + circle(5, -53, 2.2, INK, 0) + path("M-1-50l13 3l-13 3Z", "#F58A2B", 0)
            + path("M-14-59Q0-82 14-59Z", "#3FA9F5", 3) + circle(0, -73, 4.5, WHITE, 2.5))


def stone_lantern(theme):
    return (glow(0, -44, 44) + shadow(0, 0, 22, 6) + block(-8, -32, 16, 33, 3, theme.stone, 3.5, 3)
            + rect(-14, -54, 28, 23, 4, GLOW, 3.5) + stroke("M0-52v19", "#E8A23C", 2.5)
            + solid("M-26-53Q-8-58 0-72Q8-58 26-53Q0-47-26-53Z", theme.stone, 3.5, 3) + circle(0, -74, 4, GOLD, 2.5))


def ornament(theme):
    """The one homely thing that says which farm this is."""
    return {MEADOW: hay_bale(), HIGHLAND: pumpkins(), OASIS: jars(), FJORD: snowman(), BLOSSOM: stone_lantern(theme)}[theme]


def standing(things):
    """Draws (drawing, x, y, scale) entries from the back to the front."""
    return "".join(group(drawing, at=(x, y), scale=scale) for drawing, x, y, scale in sorted(things, key=lambda thing: thing[2]))
