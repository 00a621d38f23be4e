"""The old man's six paintings. Each is drawn on a canvas of WIDTH by HEIGHT with the origin at its upper left."""

import random

from artkit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, element, ellipse, group, light, mix, path, puff, rect, shade, shadow, solid, star
from artkit.paths import box, cord, oval, stroke, twinkle

from pictures.creatures import animals, people, sheep
from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed, sheep_figure
from pictures.creatures.strokes import clipped, flower, heart, leaf
from pictures.farm import plants
from pictures.icons import symbols

WIDTH, HEIGHT = 480, 340
FLEECE = "#FFFCF4"
PLAIN = Breed(FLEECE)


def put(drawing, x, y, scale=1, rotate=0, flip=False):
    return group(drawing, at=(x, y), scale=scale, rotate=rotate, flip=flip)


def wash(top, bottom, start=0, end=HEIGHT, slant=0):
    """A band that fades from one colour to another, in visible dabs of the brush."""
    name = f"wash{top[1:]}{bottom[1:]}"
    stops = element("stop", offset=0, stop_color=top), element("stop", offset=1, stop_color=bottom)
    chance = random.Random(name)
    dabs = []
    for _ in range((end - start) // 4):
        share, length = chance.random(), chance.randint(18, 46)
        colour = chance.choice((light, shade))(mix(top, bottom, share), 0.13)
        dab = f"M{chance.randint(-20, WIDTH)} {start + 4 + share * (end - start):.0f}q{length // 2} -5 {length} {slant}"
        dabs.append(stroke(dab, colour, chance.randint(4, 8), opacity=0.55))
    return (element("linearGradient", *stops, id=name, x2=0, y2=1)
            + rect(0, start, WIDTH, end - start, 0, f"url(#{name})", 0) + "".join(dabs))


def land(skyline, colour):
    """Everything below a line that runs from the left edge to the right."""
    data = f"{skyline}V{HEIGHT}H0Z"
    return clipped(data, wash(light(colour, 0.2), shade(colour, 0.12), 100)) + stroke(skyline, shade(colour, 0.3), 3)


def stars(count, bottom, colour):
    chance = random.Random(count)
    return "".join(path(twinkle(chance.randint(8, WIDTH - 8), chance.randint(8, bottom), chance.randint(3, 8)), colour, 0)
                   for _ in range(count))


def duchess():
    """A lady of rank, who has eaten most of the bouquet that she was to be painted with."""
    view = "M300 215V95a68 68 0 0 1 136 0V215Z"
    window = (clipped(view, wash("#8FD3F7", "#E6F7FF", 20, 220), path(puff(390, 80, 26, 9, 7), WHITE, 0),
                      land("M0 190Q330 130 480 170", "#8ED05E"), put(sheep_figure(PLAIN), 395, 195, 0.36))
              + cord(view, "#D8BD8A", 7, 3))
    curtain = (solid("M-10 -10H150Q130 130 40 200Q70 270 60 350H-10Z", "#B83A48")
               + stroke("M100 0Q90 110 28 192M50 0Q52 100 16 190M24 215Q40 280 26 340", "#8A2A3C", 5) + cord("M-4 208Q24 214 46 198", GOLD, 6, 3))
    gown = solid("M92 350Q96 226 215 222Q334 226 338 350Z", "#7A55B8", depth=12) + solid(puff(215, 300, 44, 62, 11), FLEECE)
    pearls = "".join(circle(215 + step * 13, 296 - step * step * 2.2, 6.5, "#FFE9F0", 2.5) for step in range(-4, 5))
    ruff = solid(puff(215, 222, 92, 30, 20, 0.54), WHITE) + stroke("".join(f"M{215 + n * 14} 228l{n * 3} {20 - abs(n) * 2}" for n in range(-5, 6)), "#C9BBD0", 3)
    wig = "".join(solid(puff(x, y, rx, ry, 9), FLEECE) for x, y, rx, ry in ((215, 44, 36, 22), (215, 78, 58, 28), (215, 128, 78, 46)))
    face = put(sheep.head(Breed(FLEECE), "content"), 217, 165, 2.9) + put(wear.diadem(RED), 215, 112, 1.9)
    mouthful = cord("M216 203Q246 214 272 198", "#62B84A", 4, 2) + flower(280, 192, 17, "#FF8FB0")
    stalks = "".join(cord(f"M392 280Q{392 + lean // 3} 250 {392 + lean} {top}", "#62B84A", 4, 2) for lean, top in ((-30, 232), (-12, 222), (8, 228)))
    last_flower = cord("M394 280Q410 226 440 246", "#62B84A", 4, 2) + flower(444, 254, 14, GOLD, RED)
    vase = (solid(box(330, 318, 160, 30, 6), WOOD) + stalks + last_flower
            + solid("M376 264H408Q400 276 414 290Q424 320 392 322Q360 320 370 290Q384 276 376 264Z", "#6FB0E8"))
    return wash("#2F5A4C", "#58866A", slant=-12) + window + curtain + gown + pearls + wig + ruff + face + mouthful + vase


def breeze():
    """A highland gale makes off with a fleece."""
    gusts = stroke("M-5 70Q90 40 170 66q44 10 40 -20q-8 -22 -30 -6M120 128Q190 104 262 116M250 196Q350 176 420 196q34 4 30 -18q-8 -14 -22 -4",
                   WHITE, 6, opacity=0.8)
    tree = (cord("M34 270Q28 190 84 150", plants.BARK, 16) + put(solid(puff(0, 0, 58, 27, 10), "#E8742E"), 112, 134, rotate=-18))
    chance = random.Random(4)
    leaves = "".join(leaf(chance.randint(150, 470), chance.randint(20, 300), chance.randint(16, 26), chance.randint(40, 130),
                          chance.choice((RED, GOLD, "#F08A30"))) for _ in range(18))
    yarn = cord("M254 232Q300 240 292 196T322 140", FLEECE, 3, 2)
    grass = stroke("".join(f"M{x} {y}q4 -14 18 -16m-9 16q4 -9 15 -10" for x, y in ((40, 322), (96, 300), (320, 318), (410, 326), (380, 290))), "#8A7A2A", 3)
    onlooker = put(sheep_figure(Breed("#C98B5A", "shaggy"), "Happy"), 410, 276, 0.8, 8)
    return (wash("#7FA6C9", "#FCE0B0", slant=-8) + land("M0 210L90 160L170 200L290 150L380 205L480 170", "#9A86B5")
            + land("M0 262Q200 226 480 268", "#D2B04E") + tree + gusts + grass + onlooker + yarn
            + put(sheep_figure(PLAIN, "Shocked", shorn=True), 196, 316, 2.3)
            + put(sheep.fleece(PLAIN), 366, 92, 1.9, 22) + put(wear.beret("#3E8A5A", RED), 262, 92, 1.5, 35) + leaves)


def pyramid():
    """The desert's greatest wonder, which is hardest on the middle of its bottom row."""
    def stone(x, y, size):
        return (path(f"M{x} {y - size}L{x - size} {y}H{x + size}Z", "#F0BC68", 3, stroke="#B9793F")
                + path(f"M{x} {y - size}L{x + size // 3} {y}H{x + size}Z", "#D2954A", 0))

    sun = circle(70, 62, 54, "#FFF3B0", 0, opacity=0.5) + path(star(70, 62, 48, 36, 14), "#FFB23C", 0) + circle(70, 62, 31, "#FFE45C", 0)
    pharaoh = Breed(GOLD, on_head=wear.crown(), on_face=wear.sunglasses())
    rows = (((FLEECE, "Calm"), ("#FFD9DF", "Shocked"), ("#F3E2C4", "Shocked"), (FLEECE, "Calm")),
            (("#F3E2C4", "Calm"), (FLEECE, "Content"), ("#D9ECFF", "Calm")),
            (("#FFD9DF", "Happy"), (FLEECE, "Content")))
    flock = "".join(put(sheep_figure(Breed(wool), mood), 244 + (place - (len(row) - 1) / 2) * 92, 322 - level * 66, 0.98,
                        flip=place >= len(row) / 2)
                    for level, row in enumerate(rows) for place, (wool, mood) in enumerate(row))
    return (wash("#4FC0E0", "#FFEBB8", 0, 260) + sun + stone(60, 236, 84) + stone(430, 236, 100) + stone(350, 236, 50)
            + land("M0 232Q120 212 250 236T480 226", "#F6D283") + flock + put(sheep_figure(pharaoh, "Happy"), 244, 124, 1.08)
            + path(twinkle(312, 40, 13), WHITE, 0) + path(twinkle(176, 84, 9), WHITE, 0))


def hiding_place():
    """A wolf searches among the snowmen, in vain."""
    def snowman(x, hat, muffler):
        face = circle(-9, -104, 3.4, INK, 0) + circle(8, -104, 3.4, INK, 0) + path("M0 -99L-24 -92L0 -89Z", "#FF8A30", 2.5)
        return put(body() + solid(oval(0, -100, 27, 25), plants.SNOW) + face + cord("M-22 -76Q0 -66 22 -76l4 24", muffler, 8, 3)
                   + put(hat, 0, -98, 1.2), x, 286)

    def body(outline=oval(0, -38, 42, 40)):
        twigs = cord("M-36 -56L-56 -78M36 -56L56 -78", plants.BARK, 3, 2)
        return shadow(0, 0, 46, 9) + twigs + solid(outline, plants.SNOW) + circle(0, -50, 4, INK, 0) + circle(0, -30, 4, INK, 0)

    disguise = Breed(FLEECE, on_face=wear.carrot_nose(), on_head=wear.top_hat(), on_neck=wear.scarf(RED))
    hooves = cord("M-14 -10V10M14 -10V10", sheep.PEACH, 9, 3) + stroke("M-14 11v2M14 11v2", INK, 13)
    sweat = path("M42 -140q10 14 0 17q-10 -3 0 -17Z", "#9FDCFF", 2.5)
    impostor = put(hooves + body(puff(0, -42, 42, 38, 12)) + put(sheep.head(disguise, "shocked"), 0, -106, 1.55) + sweat, 190, 286)
    aurora = "".join(stroke(f"M-10 {y}Q110 {y - 70} 240 {y - 16}T490 {y - 52}", colour, width, opacity=0.35)
                     for y, colour, width in ((96, "#5CF0B0", 46), (104, "#B0FFD8", 16), (62, "#C08CFF", 26)))
    puzzled = cord("M400 186q0 -18 16 -18q20 4 10 22q-10 8 -10 18", GOLD, 6, 3) + circle(416, 224, 5.5, GOLD, 3)
    wolf = put(animals.animal_figure(animals.WILD_ANIMALS[0], tame=False), 408, 326, 1.15)
    return (wash("#1B2A60", "#4C7FB5", 0, 260) + aurora + stars(22, 150, WHITE)
            + land("M0 200L60 140L130 205L250 150L330 200L410 128L480 190", "#7F9CCB") + land("M0 246Q220 216 480 250", "#E4F1FF")
            + snowman(70, wear.beanie("#3FA9F5"), GOLD) + snowman(306, wear.bowler(), "#6CC24A") + impostor + wolf + put(puzzled, 0, -14))


def counting():
    """A sheep who cannot sleep counts shepherds."""
    dream = puff(318, 104, 142, 82, 15)
    fence = "".join(rect(x, 136, 10, 46, 3, CREAM, 3) for x in (292, 334)) + rect(282, 144, 72, 9, 3, CREAM, 3) + rect(282, 162, 72, 9, 3, CREAM, 3)
    shepherd = people.person_figure
    leaper = shepherd(people.WORKER, "Happy", ArmLeft=130, ArmRight=-130, LegLeft=70, LegRight=-70)
    scene = clipped(dream, rect(150, 0, 330, 200, 0, "#D6EEFF", 0), land("M0 170Q320 146 480 166", "#9ADB6C"), fence,
                    put(shepherd(people.MANAGERS[0], "Sad"), 226, 168, 0.72),
                    put(leaper, 314, 130, 0.82, 12), put(shepherd(people.WORKER, "Shocked", LegLeft=30, LegRight=-30), 410, 84, 0.7, 168))
    thought = scene + path(dream, None) + circle(176, 176, 11, "#D6EEFF", 3) + circle(158, 198, 6, "#D6EEFF", 3)
    window = (rect(26, 24, 92, 96, 8, "#1C2452", 0) + put(symbols.moon(), 70, 70, 0.62) + cord(box(26, 24, 92, 96, 8), WOOD, 6, 3))
    blanket = "M128 300Q110 246 160 240Q250 196 330 250Q392 252 392 304Z"
    patches = (rect(110 + column * 40, 200 + row * 36, 40, 36, 0, ("#F28C8C", "#FFE09A", "#8CC9E8")[(column + row * 2) % 3], 1.5)
               for column in range(8) for row in range(3))
    sleeper = put(sheep.head(Breed(FLEECE, on_head=wear.nightcap("#5C8FE0")), "content"), 104, 232, 1.75, -16)
    hooves = cord("M362 252l10 -24M378 262l14 -20", sheep.PEACH, 9, 3) + stroke("M372 228l1 -3M392 242l2 -3", INK, 13)
    bed = (solid(box(22, 186, 22, 146, 9), WOOD) + solid(box(36, 286, 372, 28, 6), WOOD) + solid(puff(92, 268, 50, 17, 6, 1.2), "#E9E4FF")
           + solid(puff(134, 262, 34, 26, 9), FLEECE) + sleeper + hooves + clipped(blanket, *patches) + path(blanket) + solid(box(396, 254, 22, 78, 9), WOOD))
    return wash("#3C3A80", "#6A56A0", slant=20) + wash("#8A5E48", "#6A4636", 312) + window + bed + thought


def voyage():
    """Two old sheep and one scarf, at sea in a teacup."""
    him = Breed("#E9E6E2", on_head=wear.beret("#8F6BB5"), on_face=wear.glasses() + wear.moustache(WHITE))
    her = Breed("#FFE3EC", on_head=wear.garland("#FF8FB0"))
    couple = (solid(puff(198, 206, 44, 30, 10), him.wool) + solid(puff(280, 208, 42, 28, 10), her.wool)
              + cord("M166 186Q200 206 238 190Q276 208 312 188Q350 164 376 178T424 160", RED, 14)
              + put(sheep.head(him, "content"), 200, 156, 1.75, 9, flip=True) + put(sheep.head(her, "happy"), 280, 160, 1.65, -11))
    bowl = "M130 214H350Q346 304 240 308Q134 304 130 214Z"
    cup = (cord("M340 230Q396 220 384 258Q372 282 318 280", WHITE, 10) + solid(bowl, "#F7FBFF", depth=10) + cord("M130 214H350", GOLD, 6, 3)
           + "".join(flower(x, y, 14, "#6FA8E8", line=0) for x, y in ((180, 248), (240, 262), (300, 248))))
    spoon = cord("M166 196L84 288", "#C5D0DA", 6, 3) + put(ellipse(0, 0, 13, 22, "#C5D0DA", 3), 76, 298, rotate=40)
    glitter = stroke("".join(f"M{x} {y}h{length}" for x, y, length in ((60, 232, 50), (370, 228, 60), (20, 262, 34), (410, 270, 44))), "#FFE9A8", 4)
    waves = "M0 306" + "q20 16 40 0" * 12
    gulls = stroke("M52 76q12 -14 22 0q10 -14 22 0M392 56q9 -11 17 0q8 -11 17 0", WHITE, 4)
    hearts = path(heart(240, 66, 17), "#FF5C85", 3) + path(heart(274, 38, 9), "#FF8FB0", 2.5)
    return (wash("#8A5FC0", "#FFB070", 0, 220) + circle(240, 190, 146, "#FFE08A", 0, opacity=0.3) + circle(240, 190, 116, "#FFE08A", 0)
            + wash("#E88A8A", "#3F72B8", 212) + glitter + gulls + couple + cup + spoon + land(waves, "#4A8AD0") + hearts)


PAINTINGS = (duchess, breeze, pyramid, hiding_place, counting, voyage)
