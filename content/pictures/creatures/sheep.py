"""The sheep rig. A sheep faces left, stands on the origin and is about 120 units long and 80 high."""

from dataclasses import dataclass

from artkit import INK, ellipse, group, mix, path, polygon, puff, ring, shade, shadow
from artkit.paths import oval

from pictures.creatures.rig import Part, assemble
from pictures.creatures.strokes import FINE, OUTLINE, TONGUE, cheek, eye, flat, form, marked, stroke

PEACH = "#FFDDBD"
SHORN_SKIN = "#FFC7BC"
HEAD = (-29, -43)
FLEECE = (6, -42)
FLEECE_SCALE = 1.1
HEAD_BOUNDS = (-72, -93, 14, -6)
MOODS = {"Calm": "calm", "Content": "content", "Happy": "happy", "Shocked": "shocked"}


@dataclass(frozen=True)
class Breed:
    """What tells one kind of sheep from another. Drawings worn on the head use the wardrobe's coordinates."""

    wool: str
    cut: str = "cloud"
    face: str = PEACH
    ears: str = "droop"
    tuft: str = None
    markings: str = ""
    behind_head: str = ""
    on_face: str = ""
    on_head: str = ""
    on_neck: str = ""
    on_back: str = ""


def is_dark(colour):
    return sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) < 400


def spikes(count, reach):
    tips, roots = ring(0, 0, 36 + reach, 27 + reach, count), ring(0, 0, 35, 26, count, 0.5)
    return polygon((round(x, 1), round(y, 1)) for pair in zip(tips, roots) for x, y in pair)


CUTS = {
    "cloud": puff(0, 0, 35, 25, 10, 0.58),
    "curly": puff(0, 0, 37, 27, 17, 0.54),
    "plump": puff(0, -1, 34, 25, 7, 0.62, 0.5),
    "tall": puff(0, -5, 33, 30, 12, 0.56, 0.5),
    "spiky": spikes(15, 8),
    "round": puff(0, -2, 39, 29, 14, 0.75),
    "shaggy": "M-38 4Q-42 -30 0 -30Q42 -30 42 6Q46 20 43 27L33 21L29 31L19 23L12 32L3 24L-6 32L-13 23L-23 30L-27 20L-39 25Z",
    "swirl": "M-30 26Q-46 16 -35 1Q-38 -14 -22 -19Q-18 -32 0 -32Q10 -34 12 -42Q26 -34 23 -21Q40 -16 36 0Q48 16 32 26Q0 33 -30 26Z",
}

EARS = {
    "droop": ("M14 -10Q30 -14 35 1Q22 7 14 -2Z", "M20 -6Q27 -7 30 -1Q24 1 20 -3Z"),
    "perky": ("M12 -11Q20 -25 34 -20Q32 -4 17 -3Z", "M19 -10Q23 -18 29 -17Q27 -9 20 -7Z"),
    "long": ("M13 -12Q29 -13 31 12Q29 21 22 16Q15 8 13 -12Z", "M21 -3Q26 1 26 12Q22 8 21 -3Z"),
    "round": (oval(18, -16, 8.5, 8.5), oval(19, -17, 3.6, 3.6)),
    "bunny": ("M4 -18Q1 -46 13 -47Q23 -42 15 -15Z", "M9 -23Q8 -38 12.5 -41Q16 -36 12 -23Z"),
}


def curls(colour):
    places = ((2, -15), (21, -8), (8, 3), (25, 9), (-4, 15))
    return stroke("".join(f"M{x - 4} {y}a4.5 4.5 0 0 0 9 0" for x, y in places), shade(colour, 0.24), FINE)


def fleece(breed):
    """The full coat, centred on the origin."""
    tail = form(puff(42, -6, 6, 6, 5), breed.wool, 3)
    coat = marked(CUTS[breed.cut], breed.wool, breed.markings or curls(breed.wool), depth=8)
    return tail + coat + breed.on_back


def shorn_body(breed):
    skin = mix(SHORN_SKIN, breed.wool, 0.18)
    stubble = stroke("M4 -33v2M13 -34v2M21 -31v2M9 -27v2M17 -25v2", shade(skin, 0.3), 1.6)
    return (stroke("M28 -30q6 -1 8 -7", INK, OUTLINE) + form(puff(37, -40, 5, 5, 5), breed.wool, 3)
            + marked(oval(5, -27, 26, 13), skin, stubble))


def muzzle(mood, on_dark):
    line = "#FFE9DC" if on_dark else INK
    nose = path("M-6.5 5.5h7q0 3.5 -3.5 4q-3.5 -0.5 -3.5 -4Z", "#F08A94", 1.2, stroke="#F08A94")
    if mood == "happy":
        return flat("M-7.5 12q4.5 -1.5 9 0q-0.5 5 -4.5 5t-4.5 -5Z", TONGUE, 1.6) + nose
    if mood == "shocked":
        return ellipse(-3, 14, 2.6, 3, TONGUE, 1.6) + nose
    return stroke("M-3 9v2q-2.5 3.5 -5.5 0.5M-3 11q2.5 3.5 5.5 0.5", line, 1.7) + nose


def head(breed, mood="calm"):
    """The head with all that it wears, centred on the origin."""
    on_dark = is_dark(breed.face)
    outer, inner = EARS[breed.ears]
    ear = path(outer, breed.face, OUTLINE) + path(inner, "#F7A3A8", 0)
    skull = form("M-19 -4Q-19 -20 0 -20Q19 -20 20 -2Q21 19 -2 20Q-23 19 -19 -4Z", breed.face, 3)
    eyes = "".join(eye(x, 0, mood, on_dark=on_dark) for x in (-11, 6))
    tuft = form(puff(0, -18, 14, 6.5, 7, 0.56), breed.tuft or breed.wool, 3)
    return (breed.behind_head + ear + group(ear, flip=True) + breed.on_neck + skull + cheek(-15, 8, 3.4) + cheek(12, 8)
            + eyes + muzzle(mood, on_dark) + tuft + breed.on_face + breed.on_head)


def leg_pair(name, places, colour):
    legs = "".join(path(f"M{x - 4} -22v18q0 4 4 4t4 -4v-18Z", colour, OUTLINE) + path(f"M{x - 4} -5q0 5 4 5t4 -5Z", INK, 1) for x in places)
    return Part(name, legs, (places[0] - 7, -25, places[1] + 7, 3))


def sheep_rig(breed):
    heads = [Part(name, group(head(breed, mood), at=HEAD), HEAD_BOUNDS, HEAD, hidden=mood != "calm") for name, mood in MOODS.items()]
    trunk = Part("Trunk", pivot=(5, -16), children=[
        Part("Shorn", shorn_body(breed), (-24, -51, 48, -11), hidden=True),
        Part("Fleece", group(fleece(breed), at=FLEECE, scale=FLEECE_SCALE), (-46, -95, 66, -2), (7, -28)),
        Part("Neck", pivot=(-20, -32), children=[Part("Head", pivot=(-20, -32), children=heads)]),
    ])
    body = Part("Body", children=[leg_pair("LegsFar", (-3, 27), shade(breed.face)), leg_pair("LegsNear", (-13, 17), breed.face), trunk])
    return Part("Root", children=[Part("Shadow", shadow(4, -1, 40, 9), (-38, -11, 46, 9)), body])


def sheep_figure(breed, mood="Calm", shorn=False):
    """A whole sheep as one drawing. Moods: Calm, Content, Happy, Shocked."""
    hide = [name for name in MOODS if name != mood] + (["Fleece"] if shorn else [])
    return assemble(sheep_rig(breed), show=[mood] + (["Shorn"] if shorn else []), hide=hide,
                    move={"Neck": (4, 5)} if shorn else None)
