"""Sheepdogs and the wild animals that can take their place. They face left and stand about 75 units high."""

from dataclasses import dataclass

from artkit import BLUE, GOLD, RED, VIOLET, WHITE, INK, circle, ellipse, group, path, puff, shade, shadow
from artkit.paths import cord, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.rig import Part, assemble
from pictures.creatures.strokes import (LEAF, OUTLINE, TONGUE, bow, cheek, eye, flat, form, marked, mirrored, stroke)

HEAD = (-17, -46)
MOODS = {"Calm": "calm", "Happy": "happy", "Asleep": "asleep"}
MILK = "#FFF8EC"
CHARCOAL = "#554A52"

EARS = {
    "pricked": ("M5 -17L19 -35Q27 -20 20 -7Z", "M12 -17L18.5 -26Q21 -19 18 -13Z"),
    "tall": ("M3 -17L21 -40Q31 -22 20 -5Z", "M11 -17L20 -30Q24 -20 18 -12Z"),
    "folded": ("M8 -19Q22 -31 31 -13Q26 -4 18 -10Z", ""),
    "hanging": ("M12 -17Q31 -19 31 9Q28 19 20 13Q15 2 12 -17Z", ""),
    "fluffy": (puff(22, 1, 6.5, 13, 7), ""),
    "round": (oval(16, -18, 8, 8.5), oval(17, -19, 3.5, 4)),
}

TAILS = {
    "brush": "M22 -30Q24 -52 45 -58Q53 -34 27 -22Z",
    "whip": "M23 -30Q36 -35 37 -52Q48 -36 28 -22Z",
    "stub": oval(30, -32, 8, 6.5),
    "curl": "M22 -31Q16 -50 31 -50Q45 -48 41 -33Q37 -23 26 -23Z",
    "pompom": puff(33, -39, 7, 7, 6),
}

ROUND_SKULL = "M-21 -2Q-21 -20 0 -20Q21 -20 22 0Q22 19 -1 19Q-23 19 -21 -2Z"
WHISKERED_SKULL = "M-20 -4Q-19 -20 0 -20Q20 -20 21 -4L28 5L22 7L24 12Q12 20 -2 19Q-15 19 -24 12L-22 7L-27 5Z"
BLAZE = "M-6 -22h7l1 20q14 8 8 24h-26q-6 -16 8 -24Z"
PALE_CHEEKS = "M-30 2Q-14 -1 -3 7Q10 -1 30 2V24H-30Z"


@dataclass(frozen=True)
class Animal:
    coat: str
    ears: str
    tail: str
    scarf: str
    ear_colour: str = None
    paws: str = MILK
    skull: str = ROUND_SKULL
    face_markings: str = ""
    body_markings: str = ""
    tail_markings: str = ""
    snout: str = ""
    on_head: str = ""
    dark_eyes: bool = False
    legless: bool = False


def patch(data, colour=MILK):
    return path(data, colour, 0)


def mouth(mood):
    if mood == "happy":
        return flat("M-7.5 12h9v4q0 5 -4.5 5t-4.5 -5Z", TONGUE, 1.6) + stroke("M-10 10q3.5 4 7 1q3.5 3 7 -1", INK, 1.8)
    return stroke("M-3 8v3M-9 11q3 3.5 6 0q3 3.5 6 0", INK, 1.8)


def head(animal, mood="calm", tame=True):
    """The head, centred on the origin. A tame animal wears a neckerchief; a wild one frowns."""
    ears = ""
    if not animal.legless:
        outer, inner = EARS[animal.ears]
        ears = mirrored(path(outer, animal.ear_colour or animal.coat, OUTLINE), path(inner, "#F7B5AE", 0) if inner else "")
    in_front = animal.ears in ("hanging", "fluffy", "folded")
    eyes = "".join(eye(x, -2, mood, on_dark=animal.dark_eyes) for x in (-12, 7))
    nose = animal.snout or ellipse(-3, 6, 4.2, 3.2, "#33221A", 0) + circle(-4.3, 5, 1, WHITE, 0)
    return ((wear.bandana(animal.scarf) if tame else "") + ("" if in_front else ears)
            + marked(animal.skull, animal.coat, animal.face_markings, depth=3) + cheek(-16, 7, 3.2) + cheek(13, 7)
            + eyes + mouth(mood) + nose + (ears if in_front else "") + animal.on_head
            + ("" if tame else group(wear.brows(), at=(0, -3))))


def legs(name, places, animal, far):
    coat, paws = (shade(colour) if far else colour for colour in (animal.coat, animal.paws))
    art = "".join(marked(f"M{x - 4.5} -22v17q-2 5 4 5q5 0 5 -4v-18Z", coat, patch(f"M{x - 8} -8h16v10h-16Z", paws), depth=1) for x in places)
    return Part(name) if animal.legless else Part(name, art, (places[0] - 8, -25, places[1] + 8, 3))


def trunk(animal):
    if not animal.legless:
        return marked(oval(4, -26, 25, 15), animal.coat, animal.body_markings)
    coil = "M-15 -34Q-24 -9 -6 -9Q4 -9 6 -19Q10 -28 17 -19Q20 -9 27 -10"
    return cord(coil, animal.coat, 13, OUTLINE) + stroke(coil, GOLD, 5, stroke_dasharray="0.1 11")


def tail(animal):
    if animal.legless:
        return Part("Tail", form("M25 -17Q36 -17 38 -36Q50 -8 27 -2Z", animal.coat), (20, -40, 48, 2), (27, -10))
    return Part("Tail", marked(TAILS[animal.tail], animal.ear_colour if animal.tail == "pompom" else animal.coat, animal.tail_markings),
                (15, -62, 52, -18), (24, -27))


def snore(number, size):
    letter = cord(f"M{-size} {-size}h{2 * size}l{-2 * size} {2 * size}h{2 * size}", "#E4F1FF", 3, 2)
    return Part(f"Deco{number}", children=[Part(f"icon_{number}", letter, (-12, -12, 12, 12), hidden=True)])


def animal_rig(animal, tame=True):
    heads = [Part(name, group(head(animal, mood, tame), at=HEAD), (-53, -92, 19, -11), HEAD, hidden=mood != "calm")
             for name, mood in MOODS.items()]
    neck = Part("Neck", pivot=(-12, -32), children=[Part("Head", pivot=(-12, -32), children=heads)])
    body = Part("Body", children=[
        legs("LegsFar", (-4, 22), animal, True), legs("LegsNear", (-13, 13), animal, False),
        Part("Trunk", pivot=(4, -12), children=[tail(animal), Part("Coat", trunk(animal), (-30, -46, 40, 3)), neck])])
    base = Part("Base", children=[Part("Shadow", shadow(3, -1, 33, 8), (-32, -10, 38, 8)), body])
    return Part("Root", children=[base, snore(1, 4), snore(2, 6)])


def animal_figure(animal, mood="Calm", tame=True):
    """A whole animal as one drawing. Moods: Calm, Happy, Asleep."""
    return assemble(animal_rig(animal, tame), show=[mood], hide=[name for name in MOODS if name != mood])


TAIL_TIP = patch("M20 -66h40v26l-8 -3l-4 -6l-6 2l-4 -6l-18 2Z")
BIB = patch(oval(-14, -22, 14, 16))

SHEEPDOGS = [
    Animal(CHARCOAL, "folded", "brush", RED, face_markings=patch(BLAZE), body_markings=BIB, tail_markings=TAIL_TIP, dark_eyes=True),
    Animal("#F2A653", "tall", "stub", LEAF, face_markings=patch(BLAZE) + patch(PALE_CHEEKS), body_markings=BIB + patch(oval(4, -10, 26, 8))),
    Animal("#E0A56A", "hanging", "whip", BLUE, "#8F5A38", face_markings=patch(BLAZE), tail_markings=TAIL_TIP,
           body_markings=BIB + patch(oval(12, -38, 14, 13), CHARCOAL)),
    Animal(MILK, "fluffy", "pompom", VIOLET, "#B4B2C4", skull=puff(0, 0, 20, 18, 11, 0.7), body_markings=patch(puff(22, -27, 16, 20, 8), "#B4B2C4"),
           on_head=form(puff(-1, -17, 12, 6, 7), MILK, 2) + bow(6, -25, "#FF7FB0", 0.8, 15)),
    Animal("#8FA0BA", "pricked", "curl", GOLD, body_markings=BIB, tail_markings=patch(oval(31, -37, 5, 6)),
           face_markings=patch(oval(-12, 1, 9, 12)) + patch(oval(8, 1, 10, 12)) + patch(PALE_CHEEKS)),
]

WILD_ANIMALS = [
    Animal("#8B8794", "pricked", "brush", BLUE, paws="#DAD6DE", skull=WHISKERED_SKULL, face_markings=patch(PALE_CHEEKS, "#E6E2E8"),
           body_markings=patch("M-2 -44l5 12l5 -10l5 11l5 -10l6 10l4 -13Z", "#635F70"), tail_markings=TAIL_TIP),
    Animal("#F5823A", "tall", "brush", LEAF, paws=CHARCOAL, skull=WHISKERED_SKULL, face_markings=patch(PALE_CHEEKS), body_markings=BIB,
           tail_markings=TAIL_TIP),
    Animal("#74C65B", "", "", RED, face_markings=patch(PALE_CHEEKS, "#E9F5B0") + patch("M-2 -19l5 5l-5 6l-5 -6Z", GOLD), legless=True,
           snout=circle(-6, 6, 1.2, INK, 0) + circle(0, 6, 1.2, INK, 0) + stroke("M-3 13v6l-3 3m3 -3l3 3", RED, 2)),
    Animal("#A99C94", "round", "brush", GOLD, paws=CHARCOAL, skull=WHISKERED_SKULL, dark_eyes=True,
           face_markings=patch(PALE_CHEEKS) + patch(oval(-13, -1, 11, 8), CHARCOAL) + patch(oval(9, -1, 12, 8), CHARCOAL),
           tail_markings=stroke("M22 -43l20 14M30 -54l22 13", CHARCOAL, 6)),
    Animal("#A9704C", "pricked", "stub", VIOLET, "#7C4E36", CHARCOAL, body_markings=stroke("M-10 -35q20 -5 40 1M-10 -26q20 -4 42 1", "#E8C595", 3.4),
           on_head=flat("M-9 -17l1 -9l5 4l3 -8l4 8l5 -4l0 9Z", "#6B4430"),
           snout=group(mirrored(flat("M8 15Q15 13 14 4Q11 9 7 9Z", MILK, 1.6)), ellipse(0, 7, 8.5, 6, "#F5A9A0", 2),
                       mirrored(ellipse(3, 7, 1.3, 2, INK, 0)), at=(-3, 0))),
]
