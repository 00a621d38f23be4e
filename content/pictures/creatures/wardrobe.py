"""Hats, horns and other things to wear, drawn for a head of radius 20 centred on the origin."""

from artkit import GOLD, INK, RED, WHITE, circle, ellipse, group, light, path, puff, rect, shade, star
from artkit.paths import box, oval

from pictures.creatures.strokes import FINE, LEAF, bow, flat, flower, form, leaf, marked, mirrored, stroke, tube

STRAW = "#F2CD6B"
HORN = "#F1D9A6"
STEEL = "#BCC7D4"
BARK = "#9A6238"


def straw_hat(colour=STRAW, band=RED):
    return (form(oval(0, -17, 27, 7), colour, 3)
            + marked("M-14 -18Q-15 -35 0 -35Q15 -35 14 -18Q0 -13 -14 -18Z", colour, stroke("M-15 -20Q0 -15 15 -20", band, 7)))


def cowboy_hat(colour="#A9683A"):
    return (form("M-14 -18L-12 -36Q-6 -40 0 -35Q6 -40 12 -36L14 -18Z", colour)
            + form("M-29 -25Q-20 -18 0 -21Q20 -18 29 -25Q28 -10 0 -12Q-28 -10 -29 -25Z", colour, 3)
            + flat(star(0, -27, 5.5, 2.6), GOLD, 1.2))


def top_hat(colour="#4C4660", band=RED):
    return (form(oval(0, -18, 20, 5), colour, 2)
            + marked("M-12 -19L-14 -40Q0 -44 14 -40L12 -19Q0 -16 -12 -19Z", colour, stroke("M-14 -23Q0 -19 14 -23", band, 6)))


def bowler(colour="#5B4A44"):
    return form("M-14 -18Q-15 -36 0 -36Q15 -36 14 -18Z", colour) + form(box(-20, -21, 40, 7, 3.5), colour, 2)


def pith_helmet(colour="#EAD9A8"):
    return (circle(0, -35, 3, colour, FINE) + form("M-17 -17Q-18 -34 0 -34Q18 -34 17 -17Z", colour)
            + form("M-25 -11L-17 -20Q0 -17 17 -20L25 -11Q0 -15 -25 -11Z", shade(colour, 0.1), 2))


def beanie(colour, trim=WHITE):
    return (form(puff(0, -37, 5, 5, 6), trim, 2) + form("M-18 -16Q-18 -34 0 -34Q18 -34 18 -16Z", colour)
            + form(box(-20, -20, 40, 9, 4), trim, 2))


def beret(colour, bobble=None):
    top = circle(4, -32, 4.5, bobble, FINE) if bobble else tube("M4 -28l2 -5", colour, 2)
    return top + form("M-17 -14Q-26 -22 -10 -28Q8 -33 23 -23Q29 -13 15 -13Q0 -18 -17 -14Z", colour)


def cap(colour, peak=None):
    return (form("M-19 -11Q-20 -30 0 -30Q20 -30 19 -11Q0 -16 -19 -11Z", colour)
            + form("M-27 -9Q-18 -21 8 -14Q-6 -7 -27 -9Z", peak or shade(colour), 2))


def sailor_hat(band="#3F6FC4"):
    return marked("M-15 -14L-21 -27Q0 -37 21 -27L15 -14Q0 -17 -15 -14Z", WHITE,
                  stroke("M-18 -16Q0 -20 18 -16", band, 7)) + circle(0, -26, 3, GOLD, 1.5)


def pirate_hat():
    return (form("M-28 -14Q-22 -22 -16 -24Q-12 -38 0 -38Q12 -38 16 -24Q22 -22 28 -14Q0 -18 -28 -14Z", "#4C4660")
            + stroke("M-5 -31l10 9M5 -31l-10 9", WHITE, 3))


def pointed_hat(colour, band=GOLD):
    return (form(oval(0, -16, 26, 6), colour, 2)
            + marked("M-14 -18Q-8 -42 6 -46Q16 -47 20 -38Q11 -41 9 -35L14 -18Q0 -14 -14 -18Z", colour,
                     stroke("M-15 -20Q0 -15 15 -20", band, 6), path(star(0, -31, 4.5, 2), band, 0)))


def nightcap(colour):
    stripes = stroke("M-14 -32L10 -16M0 -38L18 -22M18 -38L20 -20", WHITE, 4)
    return (marked("M-17 -16Q-12 -39 8 -37Q25 -35 29 -16Q21 -25 16 -24L17 -16Z", colour, stripes)
            + form(box(-19, -20, 38, 8, 4), WHITE, 2) + circle(29, -13, 5, GOLD, FINE))


def crown(colour=GOLD, jewel=RED):
    tips = "".join(circle(x, y, 2.8, colour, FINE) for x, y in ((-16, -35), (0, -40), (16, -35)))
    return form("M-13 -19L-16 -35L-7 -28L0 -39L7 -28L16 -35L13 -19Q0 -16 -13 -19Z", colour, 3) + tips + circle(0, -25, 3, jewel, 1.4)


def mortarboard():
    return (form(box(-13, -27, 26, 12, 3), "#4C4660", 2) + form("M-25 -29L0 -38L25 -29L0 -21Z", "#5C5675", 2)
            + stroke("M0 -30L20 -27v9", GOLD) + circle(20, -16, 2.6, GOLD, 1.2))


def helmet(colour=STEEL):
    rivets = "".join(circle(x, -15, 1.2, INK, 0) for x in (-12, -4, 4, 12))
    return form("M-19 -15Q-19 -34 0 -34Q19 -34 19 -15Z", colour) + form(box(-21, -19, 42, 8, 3), shade(colour, 0.15), 2) + rivets


def plume(colour=RED):
    return form("M-2 -32Q-4 -47 10 -46Q22 -44 23 -30Q14 -39 5 -31Z", colour, 3)


def toadstool():
    spots = (circle(x, y, r, WHITE, 0) for x, y, r in ((-14, -22, 4), (0, -31, 5), (14, -22, 4.5), (0, -19, 2.4)))
    return marked("M-26 -15Q-24 -38 0 -38Q24 -38 26 -15Q0 -10 -26 -15Z", RED, *spots)


def acorn_cap():
    scales = stroke("M-16 -22q4 5 8 0q4 5 8 0q4 5 8 0q4 5 8 0M-8 -28q4 5 8 0q4 5 8 0", shade(BARK, 0.4), 1.6)
    return tube("M0 -30q0 -7 5 -9", BARK, 3) + marked("M-21 -14Q-20 -33 0 -33Q20 -33 21 -14Q0 -10 -21 -14Z", BARK, scales)


def headdress():
    stripes = stroke("M-30 -22h60M-30 -12h60M-30 -2h60M-30 8h60M-30 18h60", "#3F6FC4", 4.5)
    return marked("M-22 20L-30 6Q-26 -31 0 -31Q26 -31 30 6L22 20Z", GOLD, stripes)


def diadem(jewel="#3FD0C9"):
    return form("M-18 -10Q0 -18 18 -10L16 -18Q0 -25 -16 -18Z", GOLD, 2) + flat("M0 -29l5 8l-5 7l-5 -7Z", jewel)


def earmuffs(colour):
    return tube("M-21 -4Q-22 -29 0 -29Q22 -29 21 -4", shade(colour), 3) + mirrored(form(puff(21, -2, 6, 8, 7), colour, 3))


def space_bubble():
    return (circle(0, -4, 29, "#BFE9FF", 0, opacity=0.3) + circle(0, -4, 29, None, 2.6) + stroke("M-22 -14Q-18 -24 -8 -27", WHITE, 3)
            + tube("M10 -32l3 -7", STEEL, 1.5) + circle(14, -41, 3.4, RED, FINE) + form(box(-17, 19, 34, 8, 4), STEEL, 2))


def sprout():
    return tube("M0 -22v-7", LEAF, 2) + leaf(0, -28, 16, -58) + leaf(0, -28, 18, 50)


def calyx():
    return tube("M0 -24q0 -8 4 -11", LEAF, 2.5) + "".join(leaf(0, -25, 17, angle) for angle in (-100, 100, -145, 145))


def fronds():
    return "".join(leaf(0, -19, length, angle) for length, angle in ((20, -58), (20, 58), (24, -27), (24, 27), (27, 0)))


def maple_leaf(colour=RED):
    data = "M0 0L-11 -3L-8 -7L-13 -14L-6 -13L-5 -17L0 -24L5 -17L6 -13L13 -14L8 -7L11 -3Z"
    return group(flat(data, colour), stroke("M0 3v-17", INK, 1.5), at=(3, -21), rotate=18)


def fruit(colour=RED, x=0, y=-31):
    return stroke(f"M{x} {y - 5}q0 -7 5 -9") + form(oval(x, y, 7.5, 7), colour, 3) + leaf(x + 2, y - 9, 9, 80)


def garland(colour):
    return "".join(flower(x, y, 7, colour) for x, y in ((-15, -17), (15, -17), (0, -23)))


def antennae(tip=INK):
    return mirrored(stroke("M6 -22Q7 -33 13 -36", INK, 2.6), circle(14, -37, 3.8, tip, FINE))


def unicorn_horn():
    return marked("M-6 -20L-2 -45L6 -20Q0 -17 -6 -20Z", GOLD, stroke("M-7 -24l13 -4M-6 -31l10 -4", WHITE, 2), depth=2)


def crescent():
    return form("M4 -44A12 12 0 1 0 13 -27A10 10 0 0 1 4 -44Z", "#FFE27A", 2)


def flame():
    return (form("M-10 -20Q-16 -30 -7 -37Q-6 -32 -3 -32Q-4 -42 4 -46Q4 -38 10 -33Q15 -24 8 -19Z", "#FF8A3C", 2)
            + path("M-4 -21Q-6 -28 2 -33Q8 -25 4 -21Z", "#FFE27A", 0))


def bolt():
    return flat("M6 -46L-8 -30L-1 -29L-4 -17L10 -34L3 -35Z", "#FFE24A")


def ram_horns(colour=HORN, scale=1):
    horn = marked("M8 -19Q22 -32 33 -19Q41 -6 31 4Q22 9 18 1Q17 -5 23 -5Q27 -6 25 -11Q21 -15 14 -9Z", colour,
                  stroke("M21 -26l-2 12M33 -20l-9 8M38 -6l-12 -1", shade(colour, 0.4), 1.6), depth=3)
    return group(mirrored(horn), scale=scale)


def short_horns(colour=HORN):
    return mirrored(form("M8 -20Q13 -26 12 -35Q23 -28 18 -15Z", colour, 2))


def long_horns(colour=HORN):
    return mirrored(form("M13 -21Q28 -20 31 -36Q41 -13 16 -11Z", colour, 3))


def antlers(colour=BARK):
    return mirrored(tube("M9 -19Q18 -28 17 -42M16 -29Q25 -29 28 -37M17 -34L10 -39", colour, 3.6))


def mane(colour):
    return form(puff(0, -2, 27, 26, 11), colour)


def rays(colour=GOLD):
    return form(star(0, -3, 37, 25, 11), colour, 3)


def glasses(rim=INK):
    lenses = (circle(x, 0, 7, WHITE, 0, opacity=0.25) + circle(x, 0, 7, None, 2, stroke=rim) for x in (-11, 6))
    return "".join(lenses) + stroke("M-4 -1h3M13 -1l6 -2", rim, 2)


def sunglasses():
    lenses = (flat(f"M{x} -5h15q0 11 -7.5 11t-7.5 -11Z", "#3A3350") + stroke(f"M{x + 4} 0l3 -3", WHITE, 1.5) for x in (-19, -1))
    return stroke("M-19 -4h38") + "".join(lenses)


def eye_patch():
    return stroke("M-6 -12L19 5", INK, 2) + ellipse(6, 0, 6, 6.5, "#3A3350", 0)


def moustache(colour=BARK):
    return group(mirrored(flat("M0 0Q6 -3 9 1Q12 3 14 0Q13 8 5 6Q1 5 0 2Z", colour, 1.5)), at=(-3, 8))


def brows(colour=INK):
    return stroke("M-16 -8l9 3M11 -8l-9 3", colour, 2.8)


def nose(colour):
    return circle(-3, 7, 4.6, colour, 1.8) + circle(-4.5, 5.5, 1.3, WHITE, 0)


def carrot_nose():
    return flat("M-1 3Q3 7 -1 11L-20 9Z", "#FF8A3C", 1.8)


def dummy():
    return ellipse(-3, 12, 6.5, 4.5, "#7CCBFF", 1.8) + circle(-3, 15, 3.2, None, 2, stroke=GOLD)


def bell(collar=RED):
    return (tube("M-12 17Q2 25 15 14", collar, 3.5) + form("M-6 31Q-6 21 0 21Q6 21 6 31Z", GOLD, 2) + circle(0, 32, 1.8, INK, 0))


def scarf(colour):
    end = marked("M7 18l10 -2l4 16l-10 2Z", colour, stroke("M8 28l14 -3", light(colour, 0.8), 3), depth=2)
    return end + tube("M-14 16Q0 26 17 13", colour, 6)


def bandana(colour=RED):
    return flat("M-16 13Q0 22 17 11Q12 27 -2 31Q-12 25 -16 13Z", colour) + circle(-2, 25, 1.4, WHITE, 0) + circle(5, 22, 1.4, WHITE, 0)


def bow_tie(colour):
    return bow(-1, 23, colour)


def beads(colour=WHITE):
    return "".join(circle(x, y, 3, colour, 1.6) for x, y in ((-13, 18), (14, 17), (-7, 22), (9, 21), (1, 23)))


def lantern():
    return (stroke("M0 -22Q-2 -44 -20 -42Q-29 -40 -29 -33") + circle(-29, -24, 12, "#FFE27A", 0, opacity=0.4)
            + form(oval(-29, -24, 7.5, 8), "#FF7A59", 2) + rect(-33, -34, 8, 3.5, 1, GOLD, 1.5) + ellipse(-29, -24, 3, 6, "#FFE27A", 0))
