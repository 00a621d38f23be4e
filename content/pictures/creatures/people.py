"""A person who can be dressed: about 105 units high, seen from the front and looking a little to the right."""

from dataclasses import dataclass

from artkit import BLUE, GOLD, INK, RED, WHITE, circle, ellipse, group, path, puff, shade, shadow
from artkit.paths import box, cord, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.rig import Part, assemble
from pictures.creatures.strokes import (FINE, LEAF, OUTLINE, TONGUE, bow, cheek, eye, flat, flower, form, marked, mirrored, stroke)

HEAD = (0, -72)
HEAD_SCALE = 1.1
MOODS = {"Calm": "calm", "Happy": "happy", "Shocked": "shocked", "Sad": "sad", "Back": "back"}

SWEPT_FRINGE = "M-21 0Q-25 -24 0 -24Q25 -24 21 0Q16 -5 14 -12Q2 -6 -13 -12Q-18 -7 -21 0Z"
PARTED_FRINGE = "M-21 3Q-26 -24 0 -24Q26 -24 21 3Q12 -3 -2 -15Q-12 -4 -21 3Z"

#: Path data behind the head and over the forehead.
HAIRSTYLES = {
    "short": ("", SWEPT_FRINGE),
    "bob": ("M-24 17Q-31 -26 0 -25Q31 -26 24 17Q0 22 -24 17Z", PARTED_FRINGE),
    "pigtails": (oval(-26, 10, 7, 12) + oval(26, 10, 7, 12), PARTED_FRINGE),
    "bun": (oval(0, -28, 11, 10), PARTED_FRINGE),
    "curly": (puff(0, -7, 25, 21, 11), puff(0, -16, 17, 5, 8)),
    "bald": (puff(-20, -3, 4, 7, 5) + puff(20, -3, 4, 7, 5), ""),
}


@dataclass(frozen=True)
class Outfit:
    """`hat` and `on_face` come from the wardrobe. `on_body` is drawn over the torso (x ±15, y -52 to -20),
    `in_hand` round the origin, which is the hand on the right."""

    shirt: str
    trousers: str
    skin: str = "#FFD8B5"
    hair: str = "#7A4A2B"
    hairstyle: str = "short"
    skirt: bool = False
    shoes: str = "#6B4A36"
    hat: str = ""
    on_face: str = ""
    on_body: str = ""
    in_hand: str = ""


def beard(colour):
    return form("M-19 4Q-12 11 -3 8Q9 11 20 4Q20 29 -2 31Q-20 28 -19 4Z", colour, 3) + wear.moustache(colour)


def dungarees(colour):
    return (flat("M-15 -20v-12h6v-10h18v10h6v12Z", colour) + stroke("M-7 -42l-2 -9M7 -42l2 -9", colour, 3.6)
            + mirrored(circle(5.5, -38.5, 1.6, GOLD, 0)))


def apron(colour):
    return flat("M-7 -45h14l6 26q-13 4 -26 0Z", colour) + stroke("M-4 -31q4 6 8 0Z", shade(colour, 0.4), 1.6)


def necktie(colour):
    return flat("M-8 -52L0 -34L8 -52Z", WHITE, 1.6) + flat("M0 -49l3.5 12l-3.5 5l-3.5 -5Z", colour, 1.6)


def mouth(mood):
    if mood == "happy":
        return flat("M-8 9h10q0 7 -5 7t-5 -7Z", TONGUE, 1.7)
    if mood == "shocked":
        return ellipse(-3, 12, 3, 3.8, TONGUE, 1.7)
    return stroke("M-7 13q4 -4 8 0" if mood == "sad" else "M-7 10q4 4.5 8 0", INK, 1.9)


def head(outfit, mood="calm"):
    """The head with hair and hat, centred on the origin. The mood "back" shows it from behind."""
    behind, fringe = (form(data, outfit.hair, 3) if data else "" for data in HAIRSTYLES[outfit.hairstyle])
    ears = mirrored(circle(20, 3, 4.2, outfit.skin, 2.6))
    if mood == "back":
        return ears + behind + form(oval(0, -2, 21, 21), outfit.hair if fringe else outfit.skin) + outfit.hat
    eyes = "".join(eye(x, 1, "calm" if mood == "sad" else mood, 3) for x in (-11, 6))
    worry = stroke("M-15 -4l7 -3M10 -4l-7 -3", INK, 1.8) if mood == "sad" else ""
    face = (form(oval(0, 0, 20, 19.5), outfit.skin, 2) + cheek(-14, 9, 3.4) + cheek(11, 9) + eyes
            + stroke("M-4 6q1.5 1.2 3 0", shade(outfit.skin, 0.45), 1.6) + mouth(mood))
    return group(behind, ears, face, fringe, worry, outfit.on_face, outfit.hat, flip=True)


def leg(name, x, outfit):
    art = (path(box(x - 5, -26, 10, 22, 3), outfit.skin if outfit.skirt else outfit.trousers, OUTLINE)
           + path(f"M{x - 6} 0v-4q0 -4 6 -4q8 0 8 8Z", outfit.shoes, 2.8))
    return Part(name, art, (x - 9, -29, x + 11, 3), (x, -23))


def arm(name, side, outfit):
    hand = (side * 20, -29)
    held = group(outfit.in_hand, at=hand) if side > 0 else ""
    art = cord(f"M{side * 13} -46L{side * 19} -33", outfit.shirt, 7, 2.8) + held + circle(*hand, 4.4, outfit.skin, 2.6)
    return Part(name, art, (-4, -72, 50, -6) if held else (side * 16 - 12, -54, side * 16 + 12, -21), (side * 13, -46))


def torso(outfit):
    lower = "M-13 -32L-20 -14Q0 -9 20 -14L13 -32Z" if outfit.skirt else box(-14, -32, 28, 15, 5)
    return form(lower, outfit.trousers, 3) + form("M-15 -26Q-17 -54 0 -54Q17 -54 15 -26Q0 -22 -15 -26Z", outfit.shirt, 3) + outfit.on_body


def person_rig(outfit, moods=tuple(MOODS)):
    heads = [Part(name, group(head(outfit, MOODS[name]), at=HEAD, scale=HEAD_SCALE), (-42, -128, 42, -34), HEAD, hidden=name != "Calm")
             for name in moods]
    trunk = Part("Trunk", pivot=(0, -22), children=[
        Part("Torso", torso(outfit), (-24, -58, 24, -8)), arm("ArmLeft", -1, outfit),
        Part("Head", pivot=(0, -52), children=heads), arm("ArmRight", 1, outfit)])
    body = Part("Body", children=[leg("LegLeft", -7, outfit), leg("LegRight", 7, outfit), trunk])
    return Part("Root", children=[Part("Shadow", shadow(0, -1, 23, 7), (-25, -9, 25, 7)), body])


def person_figure(outfit, mood="Calm", **turn):
    """A whole person as one drawing. Moods: Calm, Happy, Shocked, Sad, Back. Limbs turn by degrees, clockwise:
    ArmRight=-120 waves; the others are ArmLeft, LegLeft, LegRight, Head and Trunk."""
    return assemble(person_rig(outfit), turn=turn, show=[mood], hide=[name for name in MOODS if name != mood])


CLIPBOARD = flat(box(-2, -20, 17, 22, 2), "#FFF6E0") + stroke("M2 -13h9M2 -8h9", INK, 1.3) + flat(box(3, -22, 7, 4, 1), GOLD, 1.3)
SPANNER = cord("M0 6L5 -14", wear.STEEL, 3.5, FINE) + cord("M1 -24A6 6 0 1 0 12 -21", wear.STEEL, 3.5, FINE)
MEGAPHONE = marked("M-1 -9L19 -22L23 2L0 -2Z", RED, stroke("M11 -22l4 26", WHITE, 4), depth=2)
TEACUP = stroke("M12 -10q7 1 0 6", INK, 2) + flat("M-2 -12h15q0 12 -7.5 12t-7.5 -12Z", "#BFE9FF") + stroke("M5 -16q-3 -3 0 -6", WHITE, 2)
CANE = cord("M6 19V-4q0 -7 -8 -5", GOLD, 2.6, FINE)

WORKER = Outfit("#F0705F", "#4F86D6", hat=wear.straw_hat(), on_body=dungarees("#4F86D6"))

#: Charlie, Polly, Steve, Ana and William.
MANAGERS = [
    Outfit("#7CC47F", "#8A6444", hat=wear.cap("#B9793F"), on_body=necktie(RED), in_hand=CLIPBOARD),
    Outfit("#FFB3C7", "#F0708F", hair="#E8823C", hairstyle="pigtails", skirt=True, hat=bow(10, -22, BLUE, 1, 20), on_body=apron(WHITE), in_hand=TEACUP),
    Outfit("#F5F0E6", "#FF9440", "#C68B5E", "#3F3030", hat=wear.cap(GOLD, GOLD), on_face=wear.moustache("#3F3030"),
           on_body=dungarees("#FF9440"), in_hand=SPANNER),
    Outfit("#9B7BE0", "#55508F", "#B97A52", "#4A3038", "curly", True, RED, flower(15, -19, 8, GOLD, LEAF), wear.glasses(WHITE),
           group(wear.beads(GOLD), at=(0, -62), scale=0.75), MEGAPHONE),
    Outfit("#56608F", "#454C72", hair="#EDEAE6", hairstyle="bald", hat=wear.top_hat(band=GOLD), on_face=wear.moustache("#EDEAE6"),
           on_body=necktie(GOLD), in_hand=CANE),
]
