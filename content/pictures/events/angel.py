"""The angel sheep: a winged cousin for each farm."""

from artkit import GOLD, WHITE, group, shade
from artkit.paths import cord, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.flock import blossoms, hearts, snowflakes, stars
from pictures.creatures.rig import Part
from pictures.creatures.sheep import Breed, sheep_rig
from pictures.creatures.strokes import form, stroke

WING = "M0 0Q-8 -36 22 -50Q40 -58 52 -54Q54 -43 41 -39Q51 -31 35 -24Q41 -13 23 -11Q22 3 0 0Z"

#: Each breed with the colour of its wings.
ANGELS = [
    (Breed(WHITE, markings=hearts("#FFD3E4"), on_neck=wear.bell()), "#FFF0B8"),
    (Breed("#FFE2B8", "plump", on_head=wear.maple_leaf(), on_neck=wear.scarf("#E0722F")), WHITE),
    (Breed("#FFE680", "curly", on_head=wear.diadem(), on_neck=wear.beads()), "#C9F5EE"),
    (Breed("#D5EEFF", "round", markings=snowflakes(WHITE), on_head=wear.earmuffs("#FFB3C7")), WHITE),
    (Breed("#D9C2FF", "tall", markings=stars("#FFF0B8") + blossoms("#FFD3E4"), on_neck=wear.bow_tie("#F0708F")), "#FFE1EE"),
]


def wing(name, root, colour, angle):
    feathers = stroke("M41 -39Q28 -36 20 -39M35 -24Q24 -22 16 -26M23 -11Q15 -11 10 -15", shade(colour, 0.3), 1.8)
    x, y = root
    return Part(name, group(form(WING, colour), feathers, at=root, rotate=angle), (x - 26, y - 76, x + 72, y + 14), root)


def angel_rig(breed, wing_colour):
    """In the air, with the middle of her fleece near the origin."""
    rig = sheep_rig(breed)
    body = next(part for part in rig.walk() if part.name == "Body")
    trunk = next(part for part in rig.walk() if part.name == "Trunk")
    _, fleece, neck = trunk.children
    halo = Part("Halo", cord(oval(-32, -88, 17, 5), GOLD, 4, 2.2), (-56, -100, -8, -76), (-32, -88))
    trunk.children = [wing("WingFar", (4, -54), shade(wing_colour, 0.1), -18), fleece, wing("WingNear", (16, -40), wing_colour, 10), neck, halo]
    return Part("Root", children=[body], offset=(0, 46))
