"""Every kind of sheep: ten for each farm, then the wild ones and the lost family."""

from artkit import BLUE, GOLD, RED, VIOLET, WHITE, circle, ellipse, group, path, puff, shade, star
from artkit.paths import box

from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed
from pictures.creatures.strokes import FINE, LEAF, bow, flat, flower, form, heart, leaf, stroke

SOOT = "#5E4F55"
TAN = "#E3B184"
IVORY = "#FFF3E2"
SPOTS = ((-2, -18), (18, -17), (8, -3), (29, -2), (-6, 11), (17, 14), (-20, -20))
RAINBOW = ("#FF8E8E", "#FFC06B", "#FFEE88", "#9BE28F", "#8CCBFF", "#C7A4F5")


def scatter(draw):
    return "".join(draw(x, y) for x, y in SPOTS)


def dots(colour, radius=4.5):
    return scatter(lambda x, y: circle(x, y, radius, colour, 0))


def stars(colour):
    return scatter(lambda x, y: path(star(x, y, 5.5, 2.6), colour, 0))


def blossoms(colour):
    return scatter(lambda x, y: flower(x, y, 5.5, colour, line=0))


def hearts(colour):
    return scatter(lambda x, y: path(heart(x, y, 4), colour, 0))


def snowflakes(colour):
    return scatter(lambda x, y: stroke(f"M{x} {y - 5}v10M{x - 4} {y - 2.5}l8 5M{x + 4} {y - 2.5}l-8 5", colour, 1.8))


def dashes(*colours, width=3):
    return "".join(group(stroke("M0 -2v4", colours[i % len(colours)], width), at=place, rotate=i * 50 if colours[1:] else 0)
                   for i, place in enumerate(SPOTS))


def splashes(*colours):
    return "".join(path(puff(x, y, 5, 4, 5), colours[i % len(colours)], 0) for i, (x, y) in enumerate(SPOTS))


def stripes(colour, width=8):
    return stroke("".join(f"M{x} -36q12 34 0 70" for x in (-8, 10, 27)), colour, width)


def bands(*colours):
    step = 66 / len(colours)
    return "".join(stroke(f"M-46 {-22 + i * step:.0f}q46 -14 92 0", colour, step + 1) for i, colour in enumerate(colours) if colour)


def patches(colour):
    return "".join(path(puff(x, y, rx, ry, 5, 0.8), colour, 0) for x, y, rx, ry in ((2, -20, 11, 9), (30, 0, 11, 10), (2, 13, 8, 6)))


def plaid(wide, thin):
    return (stroke("M-6 -40v80M20 -40v80M-46 -12h92M-46 12h92", wide, 9, opacity=0.6)
            + stroke("M7 -40v80M33 -40v80M-46 0h92M-46 -24h92", thin, 1.8))


def lattice(colour):
    return stroke("".join(f"M{x} -40l60 80M{x + 60} -40l-60 80" for x in range(-80, 50, 20)), colour, 1.8)


def zigzag(colour):
    return stroke("".join(f"M-44 {y}" + "l7 -6l7 6" * 7 for y in (-9, 11)), colour, 4)


def topping(colour):
    return path("M-46 -50H46V-8q-5 12 -11 2q-6 -6 -9 5q-6 9 -10 -3q-5 -7 -9 1q-6 7 -11 -3H-46Z", colour, 0)


def wings(colour):
    return "".join(group(ellipse(0, -11, 7.5, 12, colour, FINE), at=(8, -22), rotate=angle) for angle in (5, 55))


def dragon_wing(colour):
    return form("M2 -12Q4 -40 34 -44Q27 -36 32 -29Q23 -29 24 -19Q14 -22 2 -12Z", colour, 3)


def blanket(colour, trim):
    return form("M-4 -29Q12 -33 26 -26L27 2Q12 8 -3 3Z", colour, 3) + stroke("M1 -2Q12 2 23 -3", trim, 3)


def pack(colour):
    return form(box(2, -42, 28, 22, 7), colour, 3) + stroke("M10 -41v20M22 -41v20", shade(colour, 0.5), 2.4)


MEADOW = [
    Breed("#FFFBF2", on_neck=wear.bell()),
    Breed("#FFF0A8", "curly", markings=blossoms(WHITE), on_head=flower(12, -22, 11, WHITE, petals=7)),
    Breed("#C2F3E4", "plump", ears="perky", on_head=wear.sprout()),
    Breed("#FF8F9F", "round", markings=dashes("#FFF3B8"), on_head=wear.calyx()),
    Breed("#FFD54A", "curly", SOOT, markings=stripes(SOOT), on_head=wear.antennae(GOLD), on_back=wings("#DDF3FF")),
    Breed("#A9744F", "curly", ears="long", on_neck=wear.bow_tie("#5FC4D8")),
    Breed("#F7E7C6", "shaggy", TAN, on_head=wear.straw_hat(), on_neck=wear.bandana(BLUE)),
    Breed("#FFFFFF", "plump", "#FFD3CC", markings=patches(SOOT), tuft=SOOT, behind_head=wear.short_horns(), on_neck=wear.bell(LEAF)),
    Breed("#F2604F", "round", SOOT, "round", markings=dots("#4B3D44", 5.5), on_head=wear.antennae()),
    Breed("#F3C9F5", face=IVORY, ears="perky", markings=bands(*RAINBOW), on_head=wear.unicorn_horn()),
]

HIGHLAND = [
    Breed("#FFAE5C", on_head=wear.maple_leaf()),
    Breed("#DDB27C", "round", IVORY, on_head=wear.acorn_cap()),
    Breed("#FF9636", "plump", markings=stripes("#E0702A", 2.6), tuft=LEAF, on_head=wear.sprout()),
    Breed("#D9574E", "curly", markings=plaid("#2F6B55", GOLD), tuft=IVORY, on_head=wear.beret("#3C8A68", RED)),
    Breed("#FFF0DC", "plump", ears="long", markings=dots("#F0CDAE"), on_head=wear.toadstool()),
    Breed("#C9C7D4", "curly", on_face=wear.glasses(), on_head=wear.mortarboard(), on_neck=wear.bow_tie(RED)),
    Breed("#96684A", "spiky", ears="round", markings=dashes("#D9B48C"), on_back=wear.fruit(RED, 14, -35)),
    Breed("#D9803F", "shaggy", TAN, markings=dashes("#B25F2E", width=2.4), behind_head=wear.long_horns()),
    Breed("#F4F1FF", markings=splashes(RED, BLUE, GOLD, LEAF), on_face=wear.moustache(SOOT), on_head=wear.beret(RED)),
    Breed("#AEBBD0", "round", on_head=wear.plume() + wear.helmet(), on_back=blanket("#4B73CF", GOLD)),
]

OASIS = [
    Breed("#F3D9A0", "curly", on_head=wear.ram_horns("#C9935A", 0.9), on_back=blanket("#35B5B0", "#FF8A5C")),
    Breed("#7CC576", "spiky", ears="perky", markings=dashes("#F5FFD9", width=2), on_head=flower(0, -27, 10, "#FF7FB0")),
    Breed("#E6C19A", "shaggy", on_head=wear.cowboy_hat(), on_neck=wear.bandana()),
    Breed("#8AD66B", "round", markings=stripes("#3E9650", 6), tuft="#FF7A85", on_face=wear.sunglasses()),
    Breed("#FFD24F", "curly", markings=lattice("#DB9A2B"), on_head=wear.fronds()),
    Breed("#F6C261", "plump", "#FFE2A8", "round", tuft="#C8692F", behind_head=wear.mane("#C8692F")),
    Breed("#C5C48A", ears="long", on_head=wear.pith_helmet(), on_back=pack("#B9793F")),
    Breed("#FAFAFA", "round", IVORY, "perky", tuft=SOOT, markings=stripes(SOOT, 7), on_neck=wear.beads("#FF8A5C")),
    Breed("#5FD0CB", "curly", TAN, markings=zigzag(GOLD), tuft=GOLD, behind_head=wear.headdress(), on_head=wear.diadem(RED)),
    Breed("#FFB347", "tall", "#FFF0B8", "round", behind_head=wear.rays("#FFDD55"), markings=dots("#FFE08A")),
]

FJORD = [
    Breed("#F2FAFF", "round", WHITE, on_face=wear.carrot_nose(), on_head=wear.top_hat(), on_neck=wear.scarf(LEAF)),
    Breed("#EF6F6C", "curly", markings=zigzag(WHITE), on_head=wear.beanie("#4B8FE0")),
    Breed("#B9855C", ears="perky", markings=dots(IVORY, 3.2), behind_head=wear.antlers(), on_face=wear.nose(RED), on_neck=wear.bell()),
    Breed("#E8A75D", "shaggy", on_face=wear.moustache("#E07B39"), on_head=wear.long_horns(IVORY) + wear.helmet()),
    Breed("#FFD3E4", "plump", markings=snowflakes(WHITE), on_head=wear.earmuffs("#8E7CF0")),
    Breed("#A8E4FA", "spiky", "#EDF9FF", "perky", markings=snowflakes(WHITE), behind_head=wear.short_horns("#D3F3FF")),
    Breed("#7FA8EE", markings=bands(None, WHITE, None, WHITE, None, WHITE, None), tuft=WHITE, on_head=wear.sailor_hat(), on_neck=wear.bandana()),
    Breed("#FFF1D6", "swirl", markings=topping("#FF9FC0") + dashes(LEAF, BLUE, GOLD), on_head=wear.fruit("#E8384F")),
    Breed("#77708C", "shaggy", on_face=wear.eye_patch(), on_head=wear.pirate_hat(), on_neck=wear.scarf(RED)),
    Breed("#8FE8CF", "curly", IVORY, "long", markings=bands("#8FF0C0", "#7FDDE0", "#8FB8F5", "#B79CF2"), on_head=wear.crown("#CFF2FF", VIOLET)),
]

ISLE = [
    Breed("#FFC2D9", markings=blossoms(WHITE), on_head=wear.garland("#FF8FB8")),
    Breed("#EFE6FF", "round", WHITE, "bunny", on_neck=wear.bow_tie("#FF8FB8")),
    Breed("#B5CDFF", "plump", ears="long", markings=stars("#FFF6C4"), on_head=wear.nightcap("#6F7FE0")),
    Breed("#FF9E7A", "round", markings=stripes("#FFD98A", 3), on_head=wear.lantern()),
    Breed("#FDFDF8", "curly", SOOT, "round", markings=stroke("M2 -36q12 34 0 70", SOOT, 20), on_head=leaf(4, -23, 19, 25) + leaf(4, -23, 16, 75)),
    Breed("#9B7BE0", "shaggy", markings=stars(GOLD), on_face=wear.moustache(WHITE), on_head=wear.pointed_hat("#5B4BB5")),
    Breed("#E3EAF2", "plump", ears="round", markings=stripes("#FF9A4D", 3.5), on_head=wear.space_bubble(), on_back=pack("#9FB0C6")),
    Breed("#58C9A0", "spiky", "#E4F7C8", "perky", behind_head=wear.short_horns(GOLD), on_back=dragon_wing("#FF8A6B")),
    Breed("#56589E", "tall", IVORY, markings=stars("#FFE27A"), on_head=wear.crescent()),
    Breed("#FFD447", "curly", IVORY, markings=stars("#FFF8D0"), on_head=wear.ram_horns("#FFF0B0", 0.85) + wear.crown(), on_back=blanket("#D9435A", WHITE)),
]

WILD = [
    Breed("#8FA862", "shaggy", TAN, markings=dots("#8A4A9E", 3.2), on_face=wear.brows(), on_head=wear.ram_horns() + leaf(0, -23, 16, 20)),
    Breed("#A39E9B", "plump", "#D9CFC4", markings=topping("#86B85F"), tuft="#86B85F", on_face=wear.brows(), on_head=wear.ram_horns("#7E7470", 1.05)),
    Breed("#6F7BA3", face=IVORY, markings=zigzag("#FFE24A"), on_face=wear.brows(), on_head=wear.ram_horns("#FFE24A") + wear.bolt()),
    Breed("#F0643C", "spiky", SOOT, markings=dashes(GOLD), on_head=wear.ram_horns("#FFC27A") + wear.flame()),
    Breed("#D5F2F0", "tall", WHITE, "long", markings=stars("#8FD8E0"), behind_head=wear.antlers("#8FD8E0"), on_head=wear.diadem(VIOLET)),
]

FAMILY = [
    Breed("#EBDCC3", "plump", on_face=wear.moustache(), on_head=wear.bowler(), on_neck=wear.bow_tie("#3C8A68")),
    Breed("#FFDCE0", ears="long", markings=hearts("#FF9FB2"), on_head=wear.straw_hat(IVORY, "#FF7FA0") + flower(13, -22, 7, "#FF7FA0"), on_neck=wear.beads()),
    Breed("#DDD3F0", "curly", on_face=wear.glasses("#9A6238"), behind_head=form(puff(0, -31, 8, 7, 6), "#DDD3F0", 3), on_neck=wear.scarf(VIOLET)),
    Breed("#FFF8DC", "round", ears="perky", markings=hearts("#A5DAFF"), on_face=wear.dummy(), on_head=bow(8, -26, "#7CCBFF", 1.2, 15)),
]

FARM_SHEEP = MEADOW + HIGHLAND + OASIS + FJORD + ISLE

#: Every breed by the name of its SheepType.
BREEDS = {f"{family}_{number}": breed
          for family, breeds in (("Sheep", FARM_SHEEP), ("Wild_Sheep", WILD), ("Family_Sheep", FAMILY))
          for number, breed in enumerate(breeds, 1)}
