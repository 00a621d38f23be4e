"""The six gem packs, from the free present to the shipload. Each is drawn round (0, 0), with the ground at y = 72."""

from artkit import BLUE, CREAM, GOLD, GREEN, RED, WHITE, WOOD, circle, light, path, rect, shade, shadow, solid, svg
from artkit.paths import box, cord, disc, stroke
from pictures.creatures.strokes import bow, marked
from pictures.icons import wealth
from pictures.shop.props import GEM, place

WICKER = "#E3AE62"


def present(contents, colour=GREEN):
    """An open gift box, its lid flying off."""
    lid = solid(box(-46, -11, 92, 22, 6), light(colour, 0.15), depth=4) + rect(-9, -11, 18, 22, 0, GOLD) + bow(0, -18, GOLD, 1.6)
    body = solid(box(-44, 6, 88, 66, 8), colour, depth=8) + rect(-9, 6, 18, 66, 0, GOLD)
    return shadow(0, 72, 62, 10) + place(lid, 46, -42, 0.85, 38) + contents + body


def basket():
    weave = stroke("M-80 30H80M-80 50H80" + "".join(f"M{x + row % 2 * 14} {10 + row * 20}v20" for x in range(-70, 70, 28) for row in range(3)),
                   shade(WICKER, 0.35), 3)
    body = marked("M-72 10H72L58 62Q55 73 44 73H-44Q-55 73-58 62Z", WICKER, weave, depth=9)
    return (shadow(0, 73, 80, 11) + cord("M-62 10C-70-104 70-104 62 10", WICKER, 9) + wealth.heap(GEM, (4, 3, 2), 0.48, -6)
            + body + solid(box(-78, 2, 156, 17, 8), light(WICKER, 0.2), depth=4) + bow(-52, 14, RED, 1.5, -14)
            + place(GEM, 70, 58, 0.45, 22))


def barrow():
    wheel = (solid(disc(0, 0, 24), WOOD, depth=4) + circle(0, 0, 14, CREAM, 3) + stroke("M-13 0H13M0-13V13", shade(WOOD), 3.5)
             + circle(0, 0, 5, GOLD, 3))
    tub = marked("M-84-8H62L44 36Q41 43 33 43H-46Q-54 43-58 36Z", wealth.TEAL, stroke("M-80 18H60", shade(wealth.TEAL), 3), depth=8)
    return (shadow(0, 73, 88, 10) + cord("M30 40L40 68", WOOD, 7) + cord("M-46 48L44 34L90 2", WOOD, 8)
            + place(wealth.heap(GEM, (4, 3, 2, 1), 0.42, -16), -10, 0) + tub + solid(box(-90, -13, 158, 14, 7), GOLD, depth=3)
            + place(wheel, -50, 49) + place(GEM, 72, 60, 0.4, 25) + place(GEM, 2, 63, 0.32, -20))


def ship():
    sail = solid("M-2-66Q50-74 86-60Q98-28 82-4Q46-16-2-8Q12-36-2-66Z", CREAM, depth=6) + place(GEM, 50, -40, 0.42, 6)
    hull = marked("M-96 4Q0 22 97-2Q90 58 52 62H-62Q-92 54-96 4Z", RED, stroke("M-98 14Q0 32 99 8", GOLD, 9), depth=8)
    portholes = "".join(circle(x, 41, 6.5, "#FFE9A8", 3) for x in (-50, -17, 17, 50))
    waves = solid("M-90 66q8-16 22-7q12-12 23-1q12-11 23 0q11-11 22 0q12-11 23 0q12-11 23 0q12-11 22 0q14-8 22 8q-4 14-24 14H-68q-20 0-22-14Z",
                  BLUE, depth=6) + stroke("M-62 70h16M-12 71h22M44 70h16", WHITE, 3.5)
    return (cord("M42 10V-80", WOOD, 5) + path("M44-85L70-79L44-72Z", GOLD, 3) + sail
            + place(wealth.heap(GEM, (3, 2), 0.42, 4), 52, 0) + place(wealth.heap(GEM, (4, 3, 2, 1), 0.46, 2), -38, 0)
            + hull + portholes + waves)


def pictures():
    packs = (present(place(GEM, -18, -6, 0.62, -18) + place(GEM, 18, -2, 0.5, 16) + place(GEM, -30, -54, 0.42, -30)),
             place(wealth.pile(GEM, (3, 2), 0.72), 0, 4), place(wealth.HEAPS["gem_sack"], 0, -2, 0.98), basket(), barrow(), ship())
    for number, drawing in enumerate(packs, 1):
        yield f"gem/gem_{number:02}", svg(204, 180, drawing, origin=(102, 90))
