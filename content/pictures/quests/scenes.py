"""The pictures at the heart of the quest, research, achievement and offline-reward screens."""

from artkit import (BLUE, CREAM, GOLD, GREEN, RED, VIOLET, WHITE, WOOD, circle, element, ellipse, group, light, path,
                    puff, rect, shade, shadow, solid, svg)
from artkit.paths import box, cord, oval, twinkle
from pictures.creatures import wardrobe
from pictures.creatures.people import WORKER, person_figure
from pictures.creatures.sheep import Breed, sheep_figure
from pictures.events.visitors import ARTIST, easel
from pictures.farm import plants
from pictures.icons import symbols, wealth

WIDTH, HEIGHT = 532, 270
FLEECE = "#FFFDF6"


def landscape(sky, horizon, hills, heavens, *foreground):
    """A framed view with three hills, the nearest last. `heavens` lies behind them."""
    frame = box(3, 3, WIDTH - 6, HEIGHT - 6, 26)
    gradient = element("linearGradient", element("stop", offset=0, stop_color=sky),
                       element("stop", offset=0.7, stop_color=horizon), id="sky", x2=0, y2=1)
    outlines = ("M0 150Q90 105 210 150T532 128V270H0Z", "M0 176Q140 196 290 160T532 172V270H0Z",
                "M0 204Q266 172 532 206V270H0Z")
    ground = (path(outline, colour, 0) for outline, colour in zip(outlines, hills))
    view = group(path(frame, "url(#sky)", 0), heavens, *ground, *foreground, clip_path="url(#frame)")
    return svg(WIDTH, HEIGHT, gradient, element("clipPath", path(frame), id="frame"), view, path(frame))


def fence(left, right, top, colour):
    posts = (rect(x, top, 11, 40, 4, colour, 3) for x in range(left + 8, right, 34))
    return rect(left, top + 12, right - left, 8, 3, shade(colour), 3) + "".join(posts)


def scatter(drawing, *places):
    return "".join(group(drawing, at=place) for place in places)


def night_meadow():
    stars = "".join(path(twinkle(x, y, size), "#FFF3B8", 0) for x, y, size in (
        (38, 40, 8), (112, 26, 5), (168, 70, 7), (318, 30, 6), (404, 52, 5), (486, 34, 9), (498, 92, 5), (22, 100, 5)))
    moon = plants.glow(244, 56, 62) + group(symbols.moon(), at=(244, 56), scale=0.8)
    barn = group(solid(box(-24, -30, 48, 32, 3), "#8C5A78", 3, 4), solid("M-32-28L0-52L32-28Z", "#4A4478", 3, 4),
                 rect(-7, -21, 14, 14, 3, plants.GLOW, 3), at=(262, 162))
    return landscape("#2B3574", "#7B74C4", ("#4B5B9E", "#3F7491", "#4A9484"), stars + moon, barn,
                     fence(-6, 226, 160, "#9A86A8"), fence(440, 540, 160, "#9A86A8"),
                     scatter(plants.tuft("#2F7068"), (30, 246), (246, 232), (270, 256), (505, 250)))


def sleeper():
    breed = Breed(FLEECE, on_head=wardrobe.nightcap(BLUE))
    return svg(220, 190, shadow(0, 0, 80, 9), group(sheep_figure(breed, "Content"), scale=1.45), origin=(112, 178))


def snore():
    return svg(32, 32, cord("M-9-9H9L-9 9H9", "#CFE6FF", 4, 2.5), origin=(16, 16))


def hoard():
    return svg(270, 190, group(wealth.HEAPS["gold_sack"], at=(72, -66), scale=0.72),
               group(wealth.HEAPS["gold_chest"], at=(-18, -84), scale=0.95),
               group(wealth.HEAPS["gold_pile_1"], at=(-88, -40), scale=0.5), origin=(135, 184))


def cloud(x, y, size):
    return group(path(puff(0, 0, 40, 14, 8), WHITE, 0), at=(x, y), scale=size, opacity=0.9)


def notice_board():
    """The quest's emblem is laid over the sheet in its middle."""
    posts = "".join(shadow(x, 246, 20, 6) + solid(box(x - 9, 60, 18, 186, 5), shade(WOOD, 0.12)) for x in (190, 342))
    board = solid(box(166, 40, 200, 164, 12), WOOD) + solid("M150 50L172 16H360L382 50Z", RED)
    sheet = (group(rect(-74, -66, 148, 134, 6, CREAM, 3), at=(266, 124), rotate=-2)
             + "".join(circle(x, y, 5, colour, 2.5) for x, y, colour in ((202, 70, BLUE), (328, 66, GREEN))))
    farmer = shadow(84, 246, 40, 8) + group(person_figure(WORKER, "Happy", ArmRight=-120), at=(84, 246), scale=1.35)
    sheep = shadow(448, 248, 56, 8) + group(sheep_figure(Breed(FLEECE, on_neck=wardrobe.bell())), at=(448, 248), scale=1.1)
    heavens = circle(478, 48, 36, "#FFF3B8", 0, opacity=0.6) + circle(478, 48, 25, "#FFE27A", 0) + cloud(70, 48, 1) + cloud(430, 84, 0.8)
    return landscape("#7FD0F8", "#DDF5FF", ("#A9DDA0", "#93D174", "#7CC556"), heavens,
                     fence(-6, 170, 160, CREAM), fence(362, 540, 160, CREAM), posts, board, sheet, farmer, sheep,
                     scatter(plants.flower(WHITE), (26, 240), (236, 238), (376, 258)),
                     scatter(plants.flower("#FFB3C7"), (146, 256), (300, 252)),
                     scatter(plants.tuft("#55A33F"), (266, 232), (512, 226), (214, 260)))


def professor():
    breed = Breed(FLEECE, on_head=wardrobe.mortarboard(), on_face=wardrobe.glasses(), on_neck=wardrobe.bow_tie(RED))
    bubbles = "".join(circle(x, y, radius, light(wealth.TEAL), 2) for x, y, radius in ((66, -64, 4), (74, -77, 5.5), (64, -92, 3.5)))
    return svg(164, 124, shadow(12, 0, 70, 6), group(sheep_figure(breed, "Happy"), at=(-16, 0), flip=True),
               group(wealth.research_point(), at=(68, -26), scale=0.6), bubbles, origin=(70, 116))


def medal(colour, emblem):
    """A rosette, 128 units square."""
    tail = solid("M-16 10H16V58L0 47L-16 58Z", shade(colour, 0.1), depth=4)
    return (group(tail, at=(-12, 0), rotate=24) + group(tail, at=(12, 0), rotate=-24)
            + solid(puff(0, -8, 46, 46, 14), colour, depth=5) + circle(0, -8, 37, light(colour, 0.7), 3)
            + group(emblem, at=(0, -8), scale=0.62))


def trophy_shelf():
    champion = Breed(FLEECE, on_head=wardrobe.crown(), on_neck=wardrobe.beads(GOLD))
    admirer = Breed("#FFD9E4", on_neck=wardrobe.bow_tie(BLUE))
    return svg(592, 136, solid(box(-284, -4, 568, 16, 7), WOOD, depth=4),
               group(symbols.trophy(), at=(0, -58), scale=1.3),
               group(sheep_figure(champion, "Happy"), at=(-128, -4), scale=0.9, flip=True),
               group(sheep_figure(admirer, "Content"), at=(128, -4), scale=0.9),
               group(medal(RED, symbols.star()), at=(-234, -44), scale=0.66, rotate=-8),
               group(medal(BLUE, symbols.clover()), at=(234, -44), scale=0.66, rotate=8), origin=(296, 120))


def artist():
    return svg(200, 224, path(oval(0, -104, 96, 100), light(VIOLET, 0.78), 0), ellipse(0, -8, 92, 14, "#A9D977", 0),
               group(easel(), at=(54, -14), scale=1.1), group(person_figure(ARTIST, "Happy", ArmLeft=110), at=(-32, -10), scale=1.55),
               origin=(100, 216))
