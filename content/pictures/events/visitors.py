"""The people of the events: the musicians with their instruments, the chorus, the artist and the viking."""

from artkit import BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, ellipse, group, puff, shade
from artkit.paths import box, cord, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.people import Outfit, apron, beard, person_rig
from pictures.creatures.rig import Part
from pictures.creatures.strokes import FINE, bow, flat, flower, form, marked, mirrored, stroke

GINGER = "#E0722F"
EBONY = "#5B4038"
INSTRUMENT_BOUNDS = (-46, -100, 66, 4)


def stringed(body, colour, neck_length):
    """A lute of any shape, with its body on the origin and its neck to the right."""
    end = neck_length
    pegs = "".join(circle(end + x, y, 1.9, GOLD, 1.3) for x in (2, 7) for y in (-6, 6))
    return (pegs + cord(f"M8 0H{end}", EBONY, 4.5, FINE) + flat(box(end - 2, -4.5, 12, 9, 3), shade(colour)) + form(body, colour, 3)
            + circle(3, 0, 4.6, EBONY, 0) + stroke("M-9 -5v10", EBONY, 3) + stroke(f"M-9 -1.3H{end}M-9 1.3H{end}", CREAM, 0.8))


def guitar():
    body = "M-20 0Q-20 -16 -7 -15Q-1 -14 2 -10Q16 -16 17 0Q16 16 2 10Q-1 14 -7 15Q-20 16 -20 0Z"
    return group(stringed(body, "#F2A53C", 38), at=(-5, -27), rotate=-20)


def fiddle():
    body = "M-16 0Q-16 -12 -6 -11Q-3 -5 3 -9Q14 -11 14 0Q14 11 3 9Q-3 5 -6 11Q-16 12 -16 0Z"
    return group(stringed(body, "#C4572F", 30), at=(10, -39), rotate=-18) + cord("M-19 -24L22 -55", "#F1D9A6", 1.6, 1.5)


def accordion():
    folds = stroke("".join(f"M{x} -48V-14" for x in range(-10, 11, 5)), INK, 1.5)
    bellows = marked("M-16 -45Q0 -50 16 -45V-19Q0 -14 -16 -19Z", CREAM, folds, depth=2)
    keys = flat(box(-24, -42, 6, 21, 1), WHITE, 1.2) + stroke("M-24 -37h4M-24 -32h4M-24 -27h4", INK, 1.8)
    studs = "".join(circle(20, y, 1.6, GOLD, 0) for y in (-39, -32, -25))
    return bellows + mirrored(form(box(13, -47, 14, 31, 4), RED, 2)) + keys + studs


def drum():
    pattern = stroke("M-20 -24l5 7l5 -7l5 7l5 -7l5 7l5 -7l5 7l5 -7", GOLD, 2.4)
    goblet = "M-19 -32Q-19 -14 -7 -12L-11 -1Q0 2 11 -1L7 -12Q19 -14 19 -32Z"
    return marked(goblet, "#2FB5B0", pattern) + flat(oval(0, -32, 19, 6), CREAM, 2.8)


def saxophone():
    keys = "".join(circle(x, y, 1.8, CREAM, 1.2) for x, y in ((6, -41), (5, -34), (4, -27)))
    bell = group(form("M-4 6L-11 -8H11L4 6Z", GOLD, 2), flat(oval(0, -8, 11, 4), shade(GOLD, 0.45)), at=(23, -28), rotate=28)
    return cord("M4 -59Q9 -56 7 -46", EBONY, 2.6, FINE) + cord("M7 -47L4 -23Q5 -10 15 -15L21 -24", GOLD, 8, 2.6) + bell + keys


def turban():
    folds = stroke("M-22 -14Q-4 -20 8 -38M22 -14Q8 -18 0 -26", shade(WHITE, 0.25), 2)
    return (wear.plume("#2FB5B0") + marked("M-22 -9Q-30 -34 0 -36Q30 -34 22 -9Q0 -18 -22 -9Z", WHITE, folds)
            + flat(oval(0, -23, 4.5, 5.5), RED))


def neckwear(drawing):
    return group(drawing, at=(0, -64), scale=0.75)


MARACA = cord("M0 4L6 -12", WOOD, 2.6, FINE) + marked(oval(9, -20, 8, 10), GOLD, stroke("M0 -23l18 5", RED, 4), depth=2)
HANDBELL = group(cord("M0 2V-8", WOOD, 3, FINE), circle(0, -27, 3, EBONY, FINE),
                 form("M-10 -25Q-6 -21 -6 -14Q0 -5 6 -14Q6 -21 10 -25Z", GOLD, 2), rotate=30)
FAN = group(marked("M0 0L-15 -21Q0 -34 15 -21Z", "#FFD3E4", stroke("M0 0L-6 -29M0 0L6 -29", "#F0708F", 1.6), depth=2), rotate=32)
BRUSH = cord("M-1 6L8 -18", "#F1D9A6", 2.6, FINE) + flat("M5 -19Q3 -28 14 -33Q16 -22 11 -17Z", BLUE)
SHIELD = (marked(oval(6, 0, 17, 17), CREAM, stroke("M6 -18v36M-12 0h36", RED, 9), depth=2) + circle(6, 0, 5.5, wear.STEEL, FINE))

#: One for each farm, with what he or she plays.
MUSICIANS = [
    (Outfit("#6CC2E8", "#8A6444", hat=wear.cowboy_hat(), on_body=neckwear(wear.bandana())), guitar()),
    (Outfit("#4E9A5B", "#B8483F", hair=GINGER, skirt=True, hat=wear.beret("#3F6FC4", RED), on_face=wear.moustache(GINGER)), accordion()),
    (Outfit("#F08A3C", CREAM, "#C68B5E", "#3F3030", hat=turban(), on_face=wear.moustache("#3F3030")), drum()),
    (Outfit(WHITE, "#4F86D6", hair="#F5D36B", hairstyle="pigtails", skirt=True, hat=wear.beanie(RED), on_body=apron(RED)), fiddle()),
    (Outfit("#8A63D2", "#454C72", "#A9704B", "#3A2C34", "curly", hat=wear.top_hat("#5B4A9A", GOLD), on_face=wear.sunglasses()), saxophone()),
]

CHORUS = [
    Outfit("#2FB5B0", "#F0708F", "#C68B5E", "#3F3030", "bun", True, GOLD, wear.diadem(), on_body=neckwear(wear.beads(GOLD)), in_hand=MARACA),
    Outfit("#7FC8F0", "#55608F", hair=GINGER, hat=wear.earmuffs("#FFB3C7"), on_body=neckwear(wear.scarf(RED)), in_hand=HANDBELL),
    Outfit("#FFB3C7", VIOLET, hair="#4A3A5E", hairstyle="bob", skirt=True, hat=flower(13, -19, 9, WHITE), on_body=bow(0, -31, GOLD), in_hand=FAN),
]

PAINT = ((-4, -38, RED), (4, -32, BLUE), (-5, -25, GOLD), (6, -23, GREEN))
ARTIST = Outfit("#7FB6E8", "#55508F", hair=GINGER, hairstyle="bob", hat=wear.beret(RED), on_face=wear.glasses(),
                on_body=apron(WHITE) + "".join(circle(x, y, 2.3, colour, 0) for x, y, colour in PAINT), in_hand=BRUSH)

VIKING = Outfit("#4F86D6", "#8A6444", hair=GINGER, hat=group(wear.long_horns(), at=(0, -3), scale=0.9) + wear.helmet(), on_face=beard(GINGER),
                on_body=flat(box(-15, -31, 30, 6, 2), EBONY) + flat(box(-4, -32, 8, 8, 2), GOLD), in_hand=SHIELD)


def musician_rig(outfit, instrument=""):
    """The instrument hangs before the chest, with the head and both hands in front of it."""
    rig = person_rig(outfit, ("Calm", "Happy"))
    trunk = next(part for part in rig.walk() if part.name == "Trunk")
    torso, left, head, right = trunk.children
    held = Part("Instrument", instrument, INSTRUMENT_BOUNDS if instrument else None, (0, -30))
    trunk.children = [torso, head, left, right, held]
    return rig


def easel():
    """With a portrait of a sheep on it. Its feet are on the origin."""
    sheep = (stroke("M-4 -66v8M10 -66v8", INK, 3) + flat(puff(3, -74, 13, 9, 8), WHITE) + flat(oval(-11, -76, 6, 7), "#FFD8B5")
             + circle(-12, -77, 1.3, INK, 0))
    scene = ellipse(0, -50, 50, 17, GREEN, 0) + circle(20, -98, 7, GOLD, 0) + sheep
    return (ellipse(0, -1, 36, 8, INK, 0, opacity=0.2) + cord("M0 -118V-10", shade(WOOD), 5, 3) + cord("M-26 -2L-5 -116M26 -2L5 -116", WOOD, 5, 3)
            + marked(box(-33, -110, 66, 62, 4), "#BFE9FF", scene, depth=1) + form(box(-38, -50, 76, 9, 3), WOOD, 2))
