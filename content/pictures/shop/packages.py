"""The packages' banners. The name is printed at the upper left, and the price at the lower right."""

from artkit import BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, circle, ellipse, light, path, ring, shade, shadow, solid
from artkit.paths import cord, disc, stroke
from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed, sheep_figure
from pictures.creatures.strokes import flower
from pictures.icons import items, symbols, wealth
from pictures.shop.gem_packs import present
from pictures.shop.props import COIN, GEM, bottle, cloud, glints, halo, panel, place, sunburst, ticket

SIZE = (680, 265)
FLEECE = "#FFFDF6"


def hills(far, near):
    return (path("M0 190Q90 140 220 176T470 160T680 150V270H0Z", far, 0)
            + path("M0 214Q160 186 340 204T680 176V270H0Z", near, 0))


def mascot(breed, x=566, y=184, scale=1.5):
    return place(sheep_figure(breed, "Happy"), x, y, scale)


def starter():
    flowers = "".join(flower(x, y, 7, colour) for x, y, colour in ((34, 228, WHITE), (448, 226, "#FFB3C7"), (420, 240, WHITE)))
    gift = present(wealth.heap(GEM, (3, 2, 1), 0.44, 0), RED)
    wares = (flowers, ticket(352, 160, 0.72, 22), ticket(366, 198, 0.76, 6), bottle(2, 84, 178, 0.86, -14), bottle(2, 138, 180, 0.98, -4),
             place(gift, 242, 162, 1.04), place(GEM, 304, 226, 0.42, 18), place(GEM, 186, 229, 0.36, -20),
             mascot(Breed(FLEECE, on_head=wear.straw_hat(), on_neck=wear.bandana())), glints((44, 112, 11), (420, 110, 13), (176, 96, 8)))
    return panel(*SIZE, "#6CC8FA", "#E3F8FF", GREEN, sunburst(240, 170), cloud(90, 56, 120), cloud(440, 44, 100), cloud(640, 70, 90),
                 hills("#B5E28A", "#8CD162"), halo(240, 160, 130), wares=wares)


def times_two():
    strokes = "M-92-6L-40 54M-40-6L-92 54M4-30C8-72 78-66 72-22C68 4 30 22 6 54H78"
    return cord(strokes, shade(GOLD, 0.2), 30, 5) + place(stroke(strokes, GOLD, 23) + stroke(strokes, light(GOLD, 0.6), 6), -1, -3)


def double_profit():
    twin = Breed(FLEECE, on_head=wear.crown(), on_neck=wear.bow_tie(RED))
    other = Breed("#FFE08A", on_head=wear.crown(), on_neck=wear.bow_tie(BLUE))
    falling = "".join(place(COIN, *spot) for spot in ((44, 112, 0.36, -20), (436, 84, 0.4, 20), (490, 40, 0.3, -10), (650, 40, 0.32, 30)))
    wares = (falling, place(wealth.HEAPS["gold_pile_3"], 88, 186, 0.74), place(wealth.HEAPS["gem_pile_2"], 398, 192, 0.7),
             shadow(240, 232, 90, 10), place(times_two(), 250, 156, 1, -5), place(items.BOOSTS["icon_unlimited"], 372, 116, 0.68, 10),
             mascot(other, 594, 150, 1.1), mascot(twin, 526, 186, 1.25), glints((150, 102, 12), (300, 214, 10), (372, 70, 8)))
    return panel(*SIZE, "#FF9440", "#FFE58A", GOLD, sunburst(240, 160, opacity=0.28), hills("#FFC95E", "#F5AC3C"), halo(240, 150, 140),
                 wares=wares)


def great_clock():
    hours = "".join(circle(x, y, 3.2, INK, 0) for x, y in ring(0, 0, 52, 52, 12))
    bells = "".join(place(solid("M-24 6Q-24-20 0-20T24 6Z", GOLD, depth=4), side * 50, -66, 1, side * 36) for side in (-1, 1))
    return (bells + solid(disc(0, 0, 76), GOLD, depth=7) + circle(0, 0, 62, CREAM) + hours
            + stroke("M0-40V0L27 16", INK, 7) + circle(0, 0, 7, RED, 3))


def time_traveller():
    stars = glints(*((x, y, 4 + (x + y) % 5) for x, y in ((40, 40), (120, 84), (200, 30), (330, 50), (410, 28), (460, 110), (648, 110), (30, 150))),
                   colour="#FFF0B0")
    orbits = "".join(ellipse(240, 164, radius, radius * 0.62, None, 10, stroke=WHITE, stroke_opacity=0.1) for radius in (140, 200, 270, 350))
    traveller = Breed("#CFE6FF", on_head=wear.space_bubble(), on_neck=wear.scarf(RED))
    wares = (stars, place(symbols.moon(), 640, 46, 0.5), ticket(136, 138, 0.72, -36), ticket(104, 172, 0.76, -20), ticket(112, 208, 0.78, -3),
             ticket(350, 142, 0.7, 32), place(great_clock(), 242, 164, 0.94), place(wealth.HEAPS["gem_sack"], 378, 192, 0.62),
             mascot(traveller), glints((304, 88, 12), (436, 150, 9)))
    return panel(*SIZE, "#33307E", "#7D6BE0", BLUE, orbits, hills("#6558C4", "#4E45A5"), halo(240, 160, 150, "#BFE9FF"), wares=wares)


def tycoon():
    velvet = "#8E2450"
    curtain = "".join(solid(f"M{x} -10h114q0 46-57 46t-57-46Z", shade(RED, 0.25), 3, 8) for x in range(-2, 680, 114))
    magnate = Breed("#FFD95A", "curly", on_head=wear.top_hat(band=GOLD), on_face=wear.sunglasses(), on_neck=wear.beads(GOLD))
    wares = (place(wealth.heap(COIN, (5,), 0.42, 0), 562, 194), ticket(404, 126, 0.62, 24), ticket(72, 128, 0.62, -24),
             place(wealth.heap(COIN, (3, 2), 0.42, 0), 420, 226), bottle(10, 132, 142, 0.8, -12), bottle(5, 76, 190, 0.84, -8),
             place(wealth.chest(GEM, "#3F5FA8"), 240, 158, 1.06), bottle(100, 372, 178, 1.02, 8), place(GEM, 148, 218, 0.55, -16),
             place(GEM, 322, 226, 0.42, 20), mascot(magnate, y=180, scale=1.45), glints((172, 84, 11), (456, 88, 13), (654, 120, 10)))
    return panel(*SIZE, velvet, "#E0568A", VIOLET, sunburst(240, 170, GOLD, 0.2), curtain, hills("#A3306A", "#7C2154"),
                 halo(240, 160, 160, "#FFE27A"), wares=wares)


def pictures():
    for number, banner in enumerate((starter, double_profit, time_traveller, tycoon), 1):
        yield f"package/package_{number:02}", banner()
