"""The workers' carts and the ships, one of each for every skin, and the wool they carry."""

from artkit import BLUE, CREAM, GOLD, INK, RED, VIOLET, WHITE, WOOD, circle, ellipse, group, light, path, puff, shade, shadow, star
from artkit.paths import box, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.people import WORKER, person_rig
from pictures.creatures.rig import Part, assemble
from pictures.creatures.strokes import FINE, LEAF, cheek, eye, flat, flower, form, heart, leaf, marked, mirrored, stroke, tube

WOOL = "#FFFDF7"
DARK_WOOD = "#8A5530"
CART_BOUNDS = (-54, -30, 54, 34)
PILE_BOUNDS = (-46, -62, 46, 6)
SHIP_BOUNDS = (-104, -132, 108, 16)
PILES = [
    [(0, -13, 20)],
    [(-15, -15, 18), (15, -16, 18)],
    [(0, -28, 19), (-18, -15, 18), (18, -15, 18)],
    [(1, -43, 15), (-14, -30, 18), (15, -31, 18), (-21, -14, 17), (21, -14, 17), (0, -15, 17)],
]


def wool_ball(x, y, size):
    curl = stroke(f"M{x - 4} {y - 2}a4 4 0 0 0 8 0", shade(WOOL, 0.25), 1.8)
    return form(puff(x, y, size, size * 0.66, 8), WOOL) + curl


def wool_pile(step):
    """What a cart holds, from 0 (a little) to 3 (brimming). It is white, to be tinted."""
    return "".join(wool_ball(*ball) for ball in PILES[step])


def wheels(colour, hub):
    return mirrored(ellipse(41, 14, 8, 16, colour, 3.2), ellipse(43, 14, 2.6, 7, hub, 1.6))


def rim(colour):
    return form(box(-41, -12, 82, 9, 4), colour, 2)


TUB = "M-38 -8H38L33 20Q32 23 28 23H-28Q-32 23 -33 20Z"
BOWL = "M-39 -8H39Q41 24 18 24H-18Q-41 24 -39 -8Z"

#: The colour inside each cart, and its near side: plank barrow, flower basket, mine cart, pumpkin coach, royal coach.
CARTS = [
    (DARK_WOOD, wheels(DARK_WOOD, wear.STEEL)
     + marked(TUB, "#C98849", stroke("M-40 4h80M-40 14h80", DARK_WOOD, 1.8), stroke("M-24 -8v34M24 -8v34", "#A56A38", 6)) + rim("#D99B5B")),
    ("#B98B45", wheels("#6FB868", CREAM)
     + marked(BOWL, "#EBC377", stroke("M-42 3h84M-38 11h80M-42 19h84", "#C4964B", 4, stroke_dasharray="6 9")) + rim("#F5D896")
     + leaf(-5, 2, 15, -100) + leaf(5, 2, 15, 100) + flower(0, 2, 10, "#FF8FB8")),
    ("#4F5A70", wheels("#5B5666", RED)
     + marked(TUB, "#7F9CC4", stroke("M-40 19h80", GOLD, 7), stroke("M-38 19h80", INK, 7, stroke_dasharray="6 8", stroke_linecap="butt"))
     + rim(wear.STEEL) + circle(0, 5, 7.5, "#FFE98A", 2.8) + mirrored(circle(26, 4, 1.8, INK, 0))),
    ("#C0601F", wheels(LEAF, GOLD)
     + marked(BOWL, "#FF9636", stroke("M-24 -8q-5 18 6 34M24 -8q5 18 -6 34M-8 -8q-2 18 2 34M8 -8q2 18 -2 34", "#DB6F26", 2.2))
     + rim("#FFB866") + stroke("M-26 -7q8 12 14 3q3 -6 -3 -5", "#3E8F42", 2.6) + leaf(16, -6, 17, 130) + leaf(16, -6, 14, 200)),
    ("#7A3A96", wheels(GOLD, RED) + marked(BOWL, VIOLET, stroke("M-40 -2q10 14 20 0q10 0 20 0q10 0 20 0q10 14 20 0M-40 23h80", GOLD, 3.4))
     + rim(GOLD) + group(wear.crown(), at=(0, 29), scale=0.72) + mirrored(circle(39, -15, 4.5, GOLD, FINE))),
]


def cart_far_side(skin):
    inside, _ = CARTS[skin]
    return shadow(0, 25, 48, 8) + mirrored(tube("M24 -18l-3 -7", DARK_WOOD, 3.5)) + flat("M-38 -8L-32 -21H32L38 -8Z", inside, 3.2)


def cart_rig(skin):
    return [Part("Far", cart_far_side(skin), CART_BOUNDS), Part("Image_Wools", "", PILE_BOUNDS), Part("Near", CARTS[skin][1], CART_BOUNDS)]


def cart_figure(skin=0, pile=3):
    """A cart seen from the front, about 100 units wide, with its wheels at y = 30."""
    return cart_far_side(skin) + wool_pile(pile) + CARTS[skin][1]


def worker_rig():
    """The worker stands behind the cart both ways: he pushes it down the lane and pulls it home."""
    person = person_rig(WORKER, ("Calm", "Happy", "Back"))
    person.name = "Person"
    tufts = [Part(f"Wool{number}", wool_ball(0, 0, 11), (-17, -14, 17, 14), hidden=True) for number in (1, 2, 3)]
    return Part("Root", children=[Part("Stand", children=[person], offset=(0, -15)), Part("Cart"), Part("Transport", children=tufts)])


def portholes(*places, y=-13):
    return "".join(circle(x, y, 5, "#BFE9FF", 2.6) for x in places)


def pennant(x, y, colour):
    return flat(f"M{x} {y}q-12 -1 -24 6q12 6 24 5Z", colour)


def mast(x, top):
    return tube(f"M{x} -25V{top}", DARK_WOOD, 4)


def smoke(x, y):
    return path(puff(x, y, 8, 6, 6), WHITE, 0, opacity=0.85) + path(puff(x - 17, y - 4, 5, 4, 5), WHITE, 0, opacity=0.6)


def hull(data, colour, *markings):
    return marked(data, colour, *markings, depth=7) + path(data, None, 4)


PLAIN_HULL = "M-94 -34Q0 -22 98 -42Q90 4 58 6H-72Q-92 0 -94 -34Z"


def sailing_boat():
    rigging = (mast(26, -122) + pennant(24, -124, RED) + form("M33 -112Q74 -84 88 -48L33 -42Z", CREAM, 6)
               + marked("M20 -106Q-8 -78 -10 -46L20 -42Z", CREAM, stroke("M-20 -62h50M-20 -84h50", RED, 9)))
    return rigging, hull(PLAIN_HULL, "#C98849", stroke("M-96 -31Q0 -19 100 -39", "#E8B273", 11), stroke("M-96 -11Q0 -3 100 -16", DARK_WOOD, 1.8)) + lifebelt(46, -16)


def lifebelt(x, y):
    return (circle(x, y, 8, None, 10) + circle(x, y, 8, None, 5.5, stroke=WHITE)
            + circle(x, y, 8, None, 5.5, stroke=RED, stroke_dasharray="6.28", stroke_linecap="butt"))


def tug():
    cabin = (smoke(12, -118) + marked("M10 -66L8 -104H30L32 -66Z", GOLD, stroke("M0 -100h40", "#4C4660", 10)) + form(box(0, -70, 68, 48, 7), CREAM)
             + form(box(-5, -77, 78, 11, 5), BLUE, 3) + flat(box(10, -59, 18, 16, 4), "#BFE9FF") + flat(box(38, -59, 20, 16, 4), "#BFE9FF"))
    return cabin, hull(PLAIN_HULL, RED, stroke("M-96 -31Q0 -19 100 -39", WHITE, 11), stroke("M-96 5h190", "#4C4660", 12)) + portholes(-8, 20, 48)


def paddle_steamer():
    funnels = "".join(marked(f"M{x} -76l-2 -34h17l-2 34Z", "#4C4660", stroke(f"M{x - 4} -101h24", GOLD, 5)) for x in (18, 44))
    decks = (smoke(22, -121) + funnels + form(box(8, -80, 58, 28, 5), CREAM) + form(box(-6, -56, 88, 34, 5), CREAM)
             + form(box(3, -85, 68, 8, 4), RED, 2) + form(box(-11, -60, 98, 8, 4), RED, 2) + portholes(22, 37, 52, y=-68) + portholes(56, 71, y=-43))
    wheel = form(oval(18, -17, 25, 25), RED) + stroke("M18 -38v42M-3 -17h42M3 -32l30 30M33 -32l-30 30", CREAM, 3) + circle(18, -17, 6, GOLD, FINE)
    return decks, hull("M-96 -28H100Q92 4 64 6H-80Q-94 0 -96 -28Z", "#3FA796", stroke("M-96 -25h200", GOLD, 8)) + wheel


def swan():
    neck = (form("M44 -26Q70 -48 54 -72Q42 -108 72 -110Q94 -108 92 -88Q84 -80 76 -84Q104 -42 80 -14Z", WHITE, 5)
            + flat("M88 -99L105 -89L87 -85Z", "#FF9636") + eye(77, -98, "calm", 3) + cheek(74, -90) + group(wear.crown(), at=(70, -96), scale=0.62))
    wing = form("M44 -22Q36 -50 -6 -52Q-2 -42 4 -39Q-8 -40 -16 -38Q-10 -28 -2 -26Q-10 -24 -14 -20Q22 2 44 -22Z", "#FFDDEA")
    return neck, hull("M-100 -52Q-84 -26 -50 -27H60Q92 -40 88 -20Q82 6 54 6H-62Q-98 0 -100 -52Z", WHITE) + wing + flat(heart(-52, -12, 6), "#FF8FB8")


def galleon():
    def sail(x, top, half, height):
        data = f"M{x - half} {top}h{2 * half}q9 {height / 2} 0 {height}q{-half} -7 {-2 * half} 0q8 {-height / 2} 0 {-height}Z"
        return form(data, CREAM, 5) + flat(star(x + 4, top + height * 0.45, half * 0.45, half * 0.22), GOLD, 1.6)

    rigging = mast(18, -124) + pennant(16, -126, GOLD) + mast(66, -100) + pennant(64, -102, RED) + sail(16, -110, 25, 62) + sail(65, -87, 16, 40)
    body = hull("M-98 -50H-80L-76 -29H62L70 -42H100Q92 4 58 6H-70Q-96 0 -98 -50Z", "#8A52C4",
                stroke("M-100 -47H-82L-78 -26H64L72 -39H104M-96 -2H96", GOLD, 6))
    return rigging, body + "".join(circle(x, -14, 4.5, GOLD, FINE) for x in (-56, -28, 0, 28, 56))


#: What stands above the deck, and the hull. A ship's origin is the middle of its waterline.
SHIPS = [sailing_boat(), tug(), paddle_steamer(), swan(), galleon()]

HOLD = marked(box(-75, -43, 56, 26, 3), light(WOOD, 0.25), stroke("M-63 -44v28M-31 -44v28", DARK_WOOD, 2))
CARGO = wool_ball(-47, -63, 16) + wool_ball(-61, -48, 15) + wool_ball(-33, -48, 15)
WAKE = (ellipse(-4, 6, 94, 9, "#1F4F7A", 0, opacity=0.18)
        + stroke("M-84 6q8 5 16 0q8 5 16 0q8 5 16 0M10 6q8 5 16 0q8 5 16 0q8 5 16 0q10 3 18 -6M-116 3h20M-108 11h16", WHITE, 4.5, opacity=0.9))


def ship_rig(skin):
    root = Part("Root", children=[
        Part("Sprite_Wool", CARGO, (-84, -82, -10, -30), (-47, -36)), Part("Sprite_Box", HOLD, (-79, -47, -15, -13)),
        Part("Sprite_Transport", "".join(SHIPS[skin]), SHIP_BOUNDS)])
    return [root, Part("Wake", WAKE, (-120, -6, 94, 17))]


def ship_figure(skin=0, loaded=True):
    """A whole ship, about 200 units long, its bow to the right."""
    return assemble(ship_rig(skin)[0], hide=[] if loaded else ["Sprite_Wool"])
