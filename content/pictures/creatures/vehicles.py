"""The workers' carts and the ships, one of each for every skin, and the wool they carry."""

from artkit import BLUE, CREAM, GOLD, INK, RED, VIOLET, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, shadow, star
from artkit.paths import box, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.people import WORKER, person_rig
from pictures.creatures.rig import Part, assemble
from pictures.creatures.strokes import FINE, LEAF, cheek, eye, flat, flower, form, heart, leaf, marked, mirrored, stroke, tube
from pictures.farm.plants import GLOW, SNOW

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


def highland_boat():
    """A sloop with a tartan mainsail, a leaf for a flag and autumn leaves painted on its bow."""
    tartan = (stroke("M-20 -96h44M-20 -70h44", "#3E7A55", 8), stroke("M-2 -120v80M12 -120v80", "#C4532F", 6),
              stroke("M-20 -83h44M5 -120v80", "#F2AE33", 2))
    rigging = (mast(22, -124) + flat("M24 -126q14 -8 22 2q-10 10 -22 4Z", "#E8702F") + stroke("M28 -122q8 0 14 2", shade("#E8702F"), 1.6)
               + marked("M18 -112Q0 -108 -14 -98Q-18 -72 -12 -46L18 -42Z", CREAM, *tartan)
               + marked("M28 -110Q62 -84 86 -48L28 -42Z", "#F2AE33", stroke("M20 -60Q60 -62 96 -64", "#E8702F", 9)))
    body = hull(PLAIN_HULL, "#C4532F", stroke("M-96 -31Q0 -19 100 -39", "#F2AE33", 9), stroke("M-96 -11Q0 -3 100 -16", shade("#C4532F", 0.35), 1.8))
    leaves = leaf(50, -13, 18, 60, "#F2AE33") + leaf(50, -13, 18, 120, "#E8702F") + leaf(50, -13, 15, 0, "#B873D6")
    return rigging, body + leaves + circle(50, -13, 3, DARK_WOOD, 1.4)


def dhow():
    """A dhow: one great slanting sail on a long yard, and a high prow with a zigzag of gold."""
    sail = marked("M98 -58L-10 -124Q8 -74 30 -40Z", CREAM, stroke("M0 -80L86 -54", "#D9744A", 7), stroke("M8 -66L70 -46", "#D9744A", 4))
    rigging = (tube("M40 -30V-92", DARK_WOOD, 4) + sail + tube("M104 -54L-16 -128", DARK_WOOD, 4)
               + flat("M-16 -128q-14 -6 -22 2q10 6 22 4Z", GOLD))
    body = hull("M-96 -42Q-40 -28 58 -34Q84 -38 104 -66Q100 -16 62 6H-70Q-94 0 -96 -42Z", "#3A5FA8",
                stroke("M-98 -34Q-40 -20 60 -26Q86 -30 106 -56", "#2FB9C0", 8),
                stroke("M-92 -14l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8l9-8l9 8", GOLD, 3.4))
    return rigging, body + circle(74, -24, 5, GOLD, FINE)


def longship():
    """A fjord boat: a striped square sail under a cap of snow, a curled prow and a row of round shields."""
    stripes = stroke("M8 -118v80M28 -118v80M48 -118v80", "#F0605A", 11)
    sail = marked("M-2 -110H64Q72 -78 62 -46H0Q-10 -78 -2 -110Z", WHITE, stripes)
    snow = form("M-8 -110Q-8 -120 2 -119Q10 -124 20 -119Q32 -125 42 -119Q54 -124 62 -118Q72 -119 70 -110Z", SNOW, 3)
    rigging = mast(31, -130) + sail + tube("M-8 -110H70", DARK_WOOD, 5) + snow + pennant(29, -128, "#3577B8")
    prow = (form("M74 -36Q96 -44 96 -70Q96 -88 82 -88Q70 -86 72 -76Q74 -68 82 -70Q86 -58 74 -50Z", "#A9603F", 3)
            + form("M70 -82Q74 -94 86 -92Q96 -88 98 -78Q90 -86 80 -84Q74 -82 70 -82Z", SNOW, 0))
    shields = "".join(circle(x, -28, 9.5, colour, FINE) + circle(x, -28, 3, GOLD, 1.4)
                      for x, colour in ((-2, "#3577B8"), (22, CREAM), (46, "#F0605A"), (70, "#3577B8")))
    body = hull("M-96 -40Q0 -24 86 -40Q90 2 58 6H-70Q-94 0 -96 -40Z", "#A9603F",
                stroke("M-98 -14Q0 -2 98 -18M-98 -2Q0 8 98 -4", shade("#A9603F", 0.3), 2),
                stroke("M-98 -41Q0 -25 88 -41", SNOW, 6))
    return rigging, prow + body + shields


def lantern(x, y):
    glow = "".join(circle(x, y, 15 * share, GLOW, 0, fill_opacity=0.22) for share in (1, 0.7))
    return (glow + stroke(f"M{x} {y - 14}v-5", INK, 2) + form(oval(x, y, 8, 10), "#F0605A", 3)
            + stroke(f"M{x - 4} {y - 9}q-2 9 0 18M{x + 4} {y - 9}q2 9 0 18", shade("#F0605A", 0.3), 1.4)
            + rect(x - 5, y - 12, 10, 4, 1.5, GOLD, 1.4) + rect(x - 5, y + 8, 10, 4, 1.5, GOLD, 1.4))


def junk():
    """A blossom-isle junk: pink ribbed sails with a crescent moon, a red lacquered hull and a glowing lantern."""
    ribs = stroke("M0 -104Q46 -98 92 -106M0 -88Q46 -82 92 -88M0 -72Q46 -66 92 -70M0 -56Q46 -52 92 -54", "#C46A96", 2.6)
    moon = flat("M60 -96a16 16 0 1 0 10 28a12 12 0 1 1 -10 -28Z", "#FFEFA0")
    main = marked("M30 -124Q64 -124 80 -112Q94 -80 86 -44H30Z", "#F7A3C9", ribs) + moon
    mizzen = marked("M18 -100Q0 -98 -8 -90Q-12 -70 -10 -48H18Z", "#FBC4DC", stroke("M-16 -84h40M-16 -68h40", "#C46A96", 2.4))
    rigging = mast(24, -128) + pennant(22, -130, "#B9F3FF") + main + mizzen + tube("M92 -42Q100 -60 98 -70", DARK_WOOD, 3)
    body = hull("M-98 -58Q-90 -30 -40 -32H50Q86 -32 102 -56Q98 -4 60 6H-66Q-96 -2 -98 -58Z", "#DB5560",
                stroke("M-100 -30Q-40 -20 50 -22Q88 -22 104 -46", GOLD, 6))
    blossoms = "".join(flower(x, -10, 6, "#FFC9E2", line=1.4) for x in (20, 44, 68))
    return rigging, body + blossoms + lantern(98, -58)


#: The first ship is each farm's own boat, in farm order; the ships won later look the same on every farm.
FARM_BOATS = [sailing_boat(), highland_boat(), dhow(), longship(), junk()]
#: What stands above the deck, and the hull. A ship's origin is the middle of its waterline.
SHIPS = [FARM_BOATS[0], tug(), paddle_steamer(), swan(), galleon()]

HOLD = marked(box(-75, -43, 56, 26, 3), light(WOOD, 0.25), stroke("M-63 -44v28M-31 -44v28", DARK_WOOD, 2))
CARGO = wool_ball(-47, -63, 16) + wool_ball(-61, -48, 15) + wool_ball(-33, -48, 15)
WAKE = (ellipse(-4, 6, 94, 9, "#1F4F7A", 0, opacity=0.18)
        + stroke("M-84 6q8 5 16 0q8 5 16 0q8 5 16 0M10 6q8 5 16 0q8 5 16 0q8 5 16 0q10 3 18 -6M-116 3h20M-108 11h16", WHITE, 4.5, opacity=0.9))


def ship_rig(skin, farm=0):
    """The first skin is drawn as the given farm's own boat; the others are the same on every farm."""
    drawing = FARM_BOATS[farm] if skin == 0 else SHIPS[skin]
    root = Part("Root", children=[
        Part("Sprite_Wool", CARGO, (-84, -82, -10, -30), (-47, -36)), Part("Sprite_Box", HOLD, (-79, -47, -15, -13)),
        Part("Sprite_Transport", "".join(drawing), SHIP_BOUNDS)])
    return [root, Part("Wake", WAKE, (-120, -6, 94, 17))]


def ship_figure(skin=0, loaded=True, farm=0):
    """A whole ship, about 200 units long, its bow to the right."""
    return assemble(ship_rig(skin, farm)[0], hide=[] if loaded else ["Sprite_Wool"])
