"""The four speakers of the dialogues, drawn large and in layers, so that they can nod, wave, blink and talk."""

from dataclasses import dataclass

from artkit import BLUE, GOLD, INK, RED, WHITE, circle, ellipse, group, light, path, puff, shade, solid
from artkit.paths import box, cord, oval, stroke

from pictures.creatures.strokes import LEAF, clipped, heart, mirrored
from pictures.story import faces
from pictures.story.faces import GAZE, both_sides

#: Where the waving arm, which is drawn round its shoulder, joins the body.
SHOULDER = (92, 190)
SKULL = "M-96 -8Q-98 -100 0 -100Q98 -100 98 -8Q104 88 6 90Q-100 88 -96 -8Z"
TORSO = "M-118 290Q-126 122 -36 100H40Q126 122 118 290Z"


@dataclass(frozen=True)
class Speaker:
    """`over_face` lies on top of the eyes and the mouth. Faces count from 1."""

    body: str
    arm: str
    head: str
    iris: str
    brow: str
    expressions: tuple
    over_face: str = ""
    has_lashes: bool = False
    mouth_drop: int = 0

    def eyes(self, face):
        left, right = self.expressions[face - 1].eyes
        return both_sides(lambda side: faces.eye(left if side < 0 else right, side, self.iris, self.has_lashes))

    def mouth(self, face, is_talking=False):
        expression = self.expressions[face - 1]
        x, y = faces.MOUTH_AT
        return group(faces.MOUTHS[expression.talking if is_talking else expression.mouth], at=(x, y + self.mouth_drop))

    def brows(self, face):
        expression = self.expressions[face - 1]
        return self.over_face + faces.brows(expression, self.brow) + expression.mark

    def whole_head(self, face=1):
        return self.head + self.eyes(face) + self.mouth(face) + self.brows(face)

    def portrait(self, face=1):
        """All layers as one drawing, from y = -190 to 290."""
        return self.body + group(self.arm, at=SHOULDER) + self.whole_head(face)


def patterned(data, colour, *markings, depth=12):
    return solid(data, colour, 0, depth) + clipped(data, *markings) + path(data, None)


def plain_brow(colour):
    return stroke("M-13 2Q0 -6 14 1", colour, 6)


def neck(skin):
    return path("M-26 70V108Q2 134 30 108V70Z", shade(skin, 0.14))


def skull(skin):
    ears = mirrored(circle(98, 16, 19, skin), stroke("M101 8q8 8 0 16", shade(skin, 0.35), 3.5))
    return ears + solid(SKULL, skin, depth=7) + faces.cheeks()


def button_nose(skin):
    return stroke(f"M{GAZE - 3} 24q8 3 9 -5", shade(skin, 0.45), 4)


def waving_arm(sleeve, cuff, skin):
    fingers = "M-12 -14L-17 -34M-1 -16L-1 -40M10 -14L15 -34M-14 2L-29 -8"
    hand = stroke(fingers, INK, 19) + circle(0, -4, 20, skin) + stroke(fingers, skin, 11)
    return (cord("M-4 -22Q26 22 50 8Q62 -2 66 -34", sleeve, 42) + group(hand, at=(70, -66), rotate=12)
            + group(path(box(-26, -9, 52, 18, 8), cuff), at=(66, -42), rotate=10))


def resting_arm():
    return stroke("M-76 190Q-82 240 -78 290", INK, 4)


def clover(x, y, size):
    leaves = (group(path(heart(0, -12, 10), LEAF, 3), rotate=turn) for turn in (45, 135, 225, 315))
    return group(*leaves, at=(x, y), scale=size)


def boy():
    skin, hair, shirt, denim, straw = "#FFD8B5", "#8A5230", "#F0705F", "#4F86D6", "#F5CF6B"
    checks = stroke("".join(f"M{x} 90V290" for x in range(-100, 101, 40)) + "M-130 150H130M-130 190H130M-130 230H130",
                    light(shirt), 9, opacity=0.5)
    dungarees = (mirrored(cord("M54 112L44 186", denim, 18)) + solid("M-62 178H62L70 290H-70Z", denim, depth=8)
                 + mirrored(circle(44, 194, 8, GOLD, 3)) + path("M-26 212H26V236Q0 256 -26 236Z", shade(denim, 0.15), 3))
    kerchief = solid("M-46 98Q2 122 50 98Q50 130 4 160Q-44 130 -46 98Z", "#FFE27A")
    fringe = solid("M-100 4Q-112 -84 0 -96Q112 -84 101 4Q88 -14 84 -48Q70 -50 58 -66Q44 -48 16 -52Q24 -60 22 -68"
                   "Q-6 -46 -40 -54Q-34 -60 -34 -68Q-56 -52 -80 -50Q-84 -16 -100 4Z", hair)
    crown = "M-80 -96Q-84 -172 0 -172Q84 -172 80 -96Q0 -76 -80 -96Z"
    brim = "M-152 -70Q-140 -124 0 -124Q140 -124 152 -70Q146 -52 112 -60Q0 -96 -112 -60Q-146 -52 -152 -70Z"
    weave = stroke("M-128 -74l8 -14M-104 -80l6 -14M128 -74l-8 -14M104 -80l-6 -14", shade(straw, 0.3), 3)
    hat = (solid(brim, straw, depth=8) + weave
           + group(patterned(crown, straw, stroke("M-90 -110Q0 -86 90 -110", RED, 24),
                             stroke("M-40 -150l-4 14M-10 -156v14M22 -154l3 14", shade(straw, 0.3), 3)), at=(0, -12))
           + clover(52, -122, 0.95))
    freckles = both_sides(lambda side: "".join(circle(side * x, y, 2, "#C9825A", 0) for x, y in ((12, 31), (21, 37), (27, 29))))
    return Speaker(patterned(TORSO, shirt, checks) + resting_arm() + dungarees + neck(skin) + kerchief,
                   waving_arm(shirt, light(shirt), skin),
                   skull(skin) + freckles + button_nose(skin) + fringe + group(hat, rotate=-5), "#B5733C",
                   plain_brow(shade(hair)), (faces.CALM, faces.DELIGHTED, faces.STARTLED, faces.KEEN))


def girl():
    skin, hair, dress, hood = "#F6C9A0", "#E8823C", "#FF9FB8", "#FFF6E0"
    dots = (circle(x + (row % 2) * 20, 130 + row * 30, 5, WHITE, 0) for row in range(6) for x in range(-120, 121, 40))
    pinafore = (mirrored(cord("M52 116L40 180", hood, 14)) + solid("M-52 172Q0 182 52 172L66 290H-66Z", hood, depth=8)
                + path(heart(0, 216, 17), RED, 3))
    collar = group(mirrored(solid("M0 120Q-6 150 -34 146Q-62 132 -42 98Q-24 116 0 120Z", WHITE)), at=(2, 0))
    plait = ("".join(solid(oval(x, y, radius, radius * 0.95), hair) for x, y, radius in ((116, 112, 19), (114, 82, 24), (106, 48, 27)))
             + solid("M116 128Q142 150 124 178Q116 166 106 172Q94 148 116 128Z", hair)
             + group(mirrored(path("M0 0L22 -14Q30 0 22 14Z", BLUE, 3.5)), circle(0, 0, 7, BLUE, 3.5), at=(116, 130)))
    back_hair = solid("M-112 40Q-134 -122 0 -122Q134 -122 112 40Q0 90 -112 40Z", shade(hair, 0.1))
    fringe = solid("M-102 22Q-122 -112 0 -114Q122 -112 103 22Q84 -8 82 -44Q40 -48 18 -80Q-14 -44 -80 -44Q-84 -8 -102 22Z", hair)
    shine = stroke("M-74 -70Q-56 -90 -28 -94M48 -90q14 4 24 16", light(hair), 6)
    ear = solid("M88 -104Q132 -122 152 -86Q116 -68 88 -86Z", hood) + path("M104 -97Q126 -104 137 -89Q118 -82 104 -90Z", "#F7A3A8", 0)
    woolly_hat = mirrored(ear) + solid(puff(0, -122, 92, 30, 13, 0.58), WHITE, depth=10) + circle(0, -166, 15, dress)
    return Speaker(patterned(TORSO, dress, *dots) + resting_arm() + pinafore + neck(skin) + collar,
                   waving_arm(dress, WHITE, skin),
                   back_hair + mirrored(plait) + skull(skin) + button_nose(skin) + fringe + shine + woolly_hat, "#4FAE6A",
                   plain_brow(shade(hair, 0.4)), (faces.CALM, faces.DELIGHTED, faces.STARTLED, faces.WISTFUL), has_lashes=True)


def old_man():
    skin, hair, cardigan, tweed = "#F7CFAE", "#F4F1EC", "#5E9C78", "#8F6BB5"
    knit = stroke("".join(f"M{x} 90V290" for x in range(-110, 111, 22)), shade(cardigan), 3, opacity=0.6)
    front = (path("M-44 100H48L2 214Z", "#FFF6E0") + cord("M-44 104L2 216V290M48 104L2 216", shade(cardigan), 12)
             + circle(2, 232, 7, GOLD, 3) + group(mirrored(path("M0 0L32 -16Q40 0 32 16Z", RED)), circle(0, 0, 9, RED), at=(2, 160)))
    tufts = mirrored(solid(puff(98, -26, 20, 30, 7), hair))
    beard = solid("M-92 26Q-70 56 -40 48Q10 36 60 48Q84 52 96 26Q112 66 86 88Q84 120 52 120Q38 146 10 138Q-22 146 -36 120"
                  "Q-72 120 -76 88Q-106 68 -92 26Z", hair, depth=10) + stroke("M-40 92q2 10 10 14M58 92q-2 10 -10 14M10 112v10", shade(hair), 3)
    wrinkles = stroke("M-14 -66Q10 -72 34 -66", shade(skin, 0.3), 3)
    beret = (cord("M-6 -146l6 -20", tweed, 8) + solid("M-112 -76Q-140 -128 -20 -150Q96 -160 104 -96Q100 -76 84 -74Q0 -100 -84 -66Q-102 -64 -112 -76Z", tweed, depth=12)
             + stroke("M-84 -80Q0 -114 86 -86", shade(tweed, 0.4), 3))
    moustache = group(mirrored(solid("M0 32Q30 18 48 40Q58 48 68 40Q64 66 34 62Q10 60 0 48Z", hair)), at=(GAZE, 0))
    glasses = (both_sides(lambda side: circle(0, 0, 30, WHITE, 0, opacity=0.16) + cord(oval(0, 0, 30, 30), GOLD, 2.5, 2))
               + cord(f"M{GAZE - 11} -4q11 -8 22 0", GOLD, 2.5, 2))
    return Speaker(patterned(TORSO, cardigan, knit) + resting_arm() + front, waving_arm(cardigan, shade(cardigan), skin),
                   tufts + skull(skin) + wrinkles + beard + beret, "#6F9BC4",
                   path("M-20 0Q-18 -16 2 -15Q20 -16 30 2Q16 -2 10 1Q-6 -3 -20 0Z", hair, 3.5),
                   (faces.CALM, faces.DELIGHTED, faces.STARTLED, faces.WISTFUL),
                   glasses + moustache + solid(oval(GAZE + 2, 25, 18, 15), "#F5A994", depth=5), mouth_drop=22)


def sheep():
    wool, skin = "#FFFCF5", "#FFE6D4"
    hoof = path("M-17 0H17V10Q17 20 0 20T-17 10Z", "#6B4A36") + stroke("M0 10v9", INK, 3)
    turf = solid(puff(0, 254, 118, 14, 16, 0.7), "#8FD460") + clover(-100, 238, 0.8) + clover(104, 244, 0.6)
    legs = mirrored(path("M25 200h34v38h-34Z", skin), group(hoof, at=(42, 236)))
    curls = stroke("".join(f"M{x} {y}a11 11 0 0 0 22 0" for x, y in ((-84, 150), (-52, 186), (34, 190), (60, 152))), shade(wool, 0.25), 4)
    bell = (cord("M-58 86Q4 128 64 86", RED, 14) + circle(4, 154, 7, shade(GOLD, 0.4), 3)
            + solid("M-20 152Q-14 144 -14 132Q-14 114 4 114T22 132Q22 144 28 152Z", GOLD))
    body = turf + legs + solid(puff(0, 134, 108, 80, 13, 0.58), wool, depth=16) + curls + bell
    foreleg = cord("M0 -34Q36 -40 52 -76", skin, 30) + group(hoof, at=(52, -76), rotate=204)
    ear = solid("M84 -34Q140 -48 166 6Q122 34 84 2Z", skin) + path("M104 -20Q134 -26 148 2Q124 12 104 -4Z", "#F7A3A8", 0)
    nose = group(path("M-12 0Q0 -5 12 0Q10 13 0 14Q-10 13 -12 0Z", "#F08A94", 3), at=(GAZE, 22))
    head = (solid(puff(0, -22, 112, 104, 14, 0.58), wool, depth=12) + mirrored(ear) + solid(SKULL, skin, depth=7) + faces.cheeks() + nose
            + solid(puff(0, -98, 74, 32, 10, 0.58), wool, depth=10)
            + stroke("M-36 -100a10 10 0 0 0 20 0M8 -108a10 10 0 0 0 20 0", shade(wool, 0.25), 4) + clover(-78, -100, 1.4))
    return Speaker(body, foreleg, head, "#B5733C", plain_brow(shade(skin, 0.5)),
                   (faces.CALM, faces.WINKING, faces.STARTLED, faces.SMUG), has_lashes=True, mouth_drop=3)


CAST = {"Boy": boy(), "Girl": girl(), "OldMan": old_man(), "Sheep": sheep()}
