"""The glass-fronted chest of gem pieces: its back, three heaps and its front, all on one canvas."""

import random

from artkit import GOLD, INK, VIOLET, WHITE, WOOD, circle, light, path, rect, shade, shadow, solid, svg
from artkit.paths import box, stroke
from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed
from pictures.creatures.strokes import marked
from pictures.icons import wealth
from pictures.shop.props import GEM, glints, place

MINER = Breed("#FFFDF6", on_head=wear.cap(GOLD, GOLD) + circle(-4, -27, 7, "#FFF9C9", 2.6), on_neck=wear.bandana(VIOLET))
VELVET = "#3F5FA8"
HALF_WIDTH = 146
FLOOR = -30
#: How high each heap stands at its edges and in its middle.
HEAPS = ((14, 50), (62, 112), (128, 214))


def canvas(*children):
    """The chest stands on the origin."""
    return svg(400, 330, *children, origin=(200, 314))


def back():
    quilting = stroke("".join(f"M{x} -290l110 130M{x + 110} -290l-110 130" for x in range(-240, 180, 55)), shade(VELVET, 0.35), 3)
    lid = solid("M-156-160L-172-256Q-176-306-120-306H120Q176-306 172-256L156-160Z", WOOD, depth=6)
    lining = marked("M-136-160L-150-252Q-153-286-114-286H114Q153-286 150-252L136-160Z", VELVET, quilting, depth=4)
    inside = rect(-160, -168, 320, 160, 10, shade(VELVET, 0.5))
    return shadow(0, -2, 194, 16) + lid + lining + solid(box(-22, -311, 44, 34, 10), GOLD, depth=4) + inside


def heap(edge, middle):
    """Pieces strewn over a mound, the same way every time."""
    dice = random.Random(middle)

    def height_at(x):
        return middle - (middle - edge) * (x / HALF_WIDTH) ** 2

    mound = path(f"M{-HALF_WIDTH} {FLOOR + 6}v{-edge + 10}Q0 {FLOOR - 2 * middle + edge + 30} {HALF_WIDTH} {FLOOR - edge + 16}V{FLOOR + 6}Z",
                 shade(VIOLET, 0.4), 0)
    pieces = []
    for depth in range(14, middle + 20, 24):
        for x in range(-HALF_WIDTH + 14 + depth % 48 // 2, HALF_WIDTH - 10, 26):
            if depth < height_at(x) + 16:
                y = FLOOR - height_at(x) + depth + dice.uniform(-5, 5)
                pieces.append(place(wealth.shard(), x + dice.uniform(-4, 4), min(y, FLOOR - 2), dice.uniform(0.58, 0.76), dice.uniform(-70, 70)))
    return mound + "".join(pieces)


def front():
    glass = rect(-150, -156, 300, 130, 0, "#CFEFFF", 0, opacity=0.16) + path("M-96-156h44l-60 130h-38v-14ZM-36-156h16l-60 130h-16Z", WHITE, 0, opacity=0.22)
    posts = "".join(solid(box(x, -166, 30, 160, 8), WOOD, depth=5) for x in (-172, 142))
    rails = solid(box(-178, -174, 356, 24, 10), GOLD, depth=5) + solid(box(-178, -34, 356, 32, 10), GOLD, depth=7)
    rivets = "".join(circle(x, y, 4.5, light(GOLD, 0.6), 2.5, stroke=INK) for x in (-157, -100, 100, 157) for y in (-162, -19))
    clasp = solid("M-30-178H30V-142Q30-122 0-112Q-30-122-30-142Z", GOLD, depth=5) + place(GEM, 0, -148, 0.46)
    return glass + posts + rails + rivets + clasp


def pictures():
    yield "chest/back", canvas(back())
    yield "chest/front", canvas(front())
    for number, heights in enumerate(HEAPS, 1):
        yield f"chest/pieces_{number}", canvas(heap(*heights))
    found = place(wealth.gem_pieces(), -128, -40, 1.1, -14) + place(wealth.gem_pieces(), 140, -34, 0.9, 16)
    yield "chest/whole", canvas(place(back() + heap(*HEAPS[-1]) + front(), 0, -14, 0.86), found, glints((-170, -200, 16), (176, -150, 12), colour=GOLD))
