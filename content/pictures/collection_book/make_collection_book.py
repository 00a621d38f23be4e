"""The collection book's pictures: the paintings in their frames, the gallery's hall, the shelves and the seed box."""

from artkit import CREAM, GOLD, GREEN, INK, RED, WHITE, WOOD, circle, ellipse, light, path, puff, rect, shade, shadow, solid, svg
from artkit.paths import box, cord, oval, stroke

from pictures.collection_book.paintings import HEIGHT, PAINTINGS, PLAIN, WIDTH, put
from pictures.creatures import people, sheep
from pictures.creatures import wardrobe as wear
from pictures.creatures.strokes import clipped, flower, leaf, mirrored
from pictures.icons import symbols, wealth

MOULDING = 40
FRAMED = (WIDTH + 2 * MOULDING + 16, HEIGHT + 2 * MOULDING + 16)
FRAMED_ORIGIN = (MOULDING + 8, MOULDING + 8)
#: Each painting's moulding, and the ornament at its corners.
FRAMES = ((GOLD, flower(0, 0, 26, "#FFE27A", RED, 6, 2.5)), ("#A5622F", put(wear.maple_leaf(), 0, 44, 1.5)),
          ("#3CB8A8", put(wealth.gem(GOLD), 0, 0, 0.6)), ("#C5D8EC", put(symbols.star(WHITE), 0, 0, 0.6)),
          ("#8F6BB5", put(symbols.moon(), 0, 0, 0.6)), ("#F2B8A0", put(symbols.heart(), 0, 0, 0.6)))
WALL = "#A8485A"
OLD_MAN = people.Outfit("#5E9C78", "#7A6250", skin="#F7CFAE", hair="#F4F1EC", hairstyle="bald", hat=wear.beret("#8F6BB5"),
                        on_face=people.beard("#F4F1EC") + wear.glasses("#C8901E"), in_hand=people.CANE)
LAMB_CAP = mirrored(ellipse(23, -17, 7, 3.6, WHITE, 2)) + path(puff(0, -23, 16, 6, 9), WHITE, 2.6) + circle(0, -33, 3.4, "#FF9FB8", 2)
GIRL = people.Outfit("#FF9FB8", "#FF9FB8", skin="#F6C9A0", hair="#E8823C", hairstyle="pigtails", skirt=True,
                     on_body=people.apron(CREAM), hat=LAMB_CAP)


def canvas(painting):
    return clipped(box(0, 0, WIDTH, HEIGHT, 4), painting())


def moulding(colour):
    def round_canvas(margin, radius):
        return box(-margin, -margin, WIDTH + 2 * margin, HEIGHT + 2 * margin, radius)

    beads = stroke(round_canvas(21, 6), light(colour, 0.55), 11, stroke_dasharray="0 20")
    return (solid(round_canvas(MOULDING, 14), colour, 7, 8) + stroke(round_canvas(21, 6), shade(colour, 0.25), 17) + beads
            + path(round_canvas(3, 4), shade(colour, 0.6), 6))


def framed(painting, colour, ornament):
    corners = (put(ornament, x, y) for x in (-17, WIDTH + 17) for y in (-17, HEIGHT + 17))
    return svg(*FRAMED, moulding(colour), canvas(painting), *corners, origin=FRAMED_ORIGIN)


def covered():
    """A frame under a dust sheet."""
    cloth = "#E4DACB"
    sheet = "M-36 -42H516Q530 120 520 300Q470 372 400 318Q330 380 240 330Q140 366 70 296Q10 300 -42 236Q-46 90 -36 -42Z"
    folds = stroke("M10 -10Q30 150 70 270M470 -10Q450 160 402 296M110 -16Q240 40 370 -16", shade(cloth, 0.16), 10)
    question = stroke("M186 112Q186 62 240 62Q300 66 294 116Q288 144 240 168V192M240 246v1", shade(cloth, 0.36), 30)
    return svg(*FRAMED, moulding("#9A7048"), solid(sheet, cloth, 7, 16), folds, question, origin=FRAMED_ORIGIN)


def wallpaper():
    motifs = (put(symbols.clover(light(WALL, 0.14), 0), x, y, 0.34) for x, y in ((30, 30), (90, 90)))
    return svg(120, 120, rect(0, 0, 120, 120, 0, WALL, 0), rect(0, 0, 60, 120, 0, shade(WALL, 0.14), 0), *motifs)


def potted_fern():
    fronds = (leaf(0, -40, length, angle) for length, angle in ((62, -48), (62, 48), (78, -22), (78, 22), (88, 0)))
    return shadow(0, 0, 30, 8) + "".join(fronds) + solid("M-25 -46H25L18 0H-18Z", "#6FB0E8") + rect(-29, -52, 58, 13, 5, "#9CCBF2")


def marble_bust():
    marble = "#ECE8F0"
    plinth = solid(box(-22, -74, 44, 70, 3), marble) + stroke("M-9 -64V-18M9 -64V-18", shade(marble), 3)
    ends = rect(-32, -12, 64, 14, 4, marble) + rect(-32, -82, 64, 13, 4, marble)
    sitter = sheep.Breed(marble, face=marble, behind_head=wear.ram_horns(marble))
    return shadow(0, 2, 42, 9) + plinth + ends + solid(puff(0, -94, 24, 11, 8), marble) + put(sheep.head(sitter, "content"), 0, -118, 1.05)


def hall_floor():
    """Wainscot, boards and carpet, wide enough to be cut at either side."""
    panels = (rect(x, 62, 84, 44, 5, shade(CREAM, 0.1), 2.5, stroke="#C9A878") for x in range(-452, 450, 102))
    wainscot = rect(-460, 44, 920, 84, 0, CREAM, 0) + "".join(panels) + rect(-460, 38, 920, 13, 0, WOOD, 3) + rect(-460, 116, 920, 13, 0, WOOD, 3)
    boards = "".join(path(f"M{n * 56} 130h56L{(n + 1) * 84} 380h-84Z", ("#DDA566", "#D39858")[n % 2], 2, stroke="#A9713C") for n in range(-8, 8))
    carpet = (ellipse(0, 286, 262, 70, "#3E7F88") + ellipse(0, 286, 240, 57, None, 5, stroke=GOLD, stroke_dasharray="2 12")
              + ellipse(0, 286, 170, 36, "#54A0A4", 0))
    posts = "".join(shadow(x, 172, 18, 5) + rect(x - 4, 112, 8, 58, 3, GOLD, 3) + ellipse(x, 170, 14, 5, GOLD, 3) + circle(x, 108, 9, GOLD, 3) for x in (64, 170))
    rope = mirrored(cord("M64 118Q117 160 170 118", RED, 6, 3), posts)
    return svg(900, 380, boards, wainscot, carpet, rope, put(marble_bust(), 0, 166), mirrored(put(potted_fern(), 296, 160)), origin=(450, 0))


def picture_lamp():
    beam = path("M-30 20L-92 150H92L30 20Z", "#FFF0B0", 0, opacity=0.16) + path("M-24 20L-56 110H56L24 20Z", "#FFF0B0", 0, opacity=0.14)
    return svg(200, 150, beam, cord("M0 5V14", GOLD, 5, 3), solid(box(-34, 11, 68, 14, 7), GOLD, 3, 3), origin=(100, 0))


def visitor(outfit, **pose):
    return svg(170, 240, put(people.person_figure(outfit, **pose), 0, 0, 1.75), origin=(85, 222))


def seed_box():
    seeds = wealth.heap(wealth.seed(), (5, 4, 3), 0.5, -18)
    slats = "".join(solid(box(-104, y, 208, 36, 6), "#D9A05C") for y in (-8, 26, 60))
    corners = mirrored(solid(box(84, -12, 24, 112, 6), WOOD), circle(96, 4, 3, INK, 0), circle(96, 84, 3, INK, 0))
    label = solid(oval(0, 44, 44, 36), CREAM) + put(symbols.clover(), 0, 44, 0.6)
    return svg(260, 220, shadow(0, 100, 124, 12), seeds, slats, corners, label, origin=(130, 104))


def workshop():
    """The warehouse's back wall: planks, a beam, tools and stores."""
    planks = (rect(x, 0, 60, 190, 0, ("#C98F55", "#BE8349")[x // 60 % 2], 2, stroke="#9A6435") for x in range(-360, 360, 60))
    beam = solid(box(-370, -8, 740, 30, 4), "#8F5A2E")
    bunting = (path(f"M{x} 22h34l-17 28Z", (RED, GOLD, GREEN, "#6FB0E8")[x // 44 % 4], 2.5) for x in range(-352, 352, 44))
    crate = solid(box(-36, -64, 72, 64, 5), "#E0AE6C") + stroke("M-27 -55h54v46h-54ZL27 -9", "#9A6435", 4)
    smith = sheep.Breed(PLAIN.wool, on_head=wear.cap(GOLD), on_neck=wear.bandana())
    return svg(720, 190, *planks, *bunting, beam, rect(-370, 164, 740, 30, 0, "#8F5A2E", 3), put(crate, 282, 176), put(crate, 216, 178, 0.75),
               put(wealth.wool(), 280, 90, 0.7), put(sheep.sheep_figure(smith, "Happy"), -250, 178, 1.15, flip=True), origin=(360, 0))


def generate():
    for index, (painting, frame) in enumerate(zip(PAINTINGS, FRAMES, strict=True)):
        yield f"Image/art/art_pic_{index:02}.svg", svg(WIDTH, HEIGHT, canvas(painting))
        yield f"Image/art/frame_{index:02}.svg", framed(painting, *frame)
    pictures = {"covered": covered(), "wallpaper": wallpaper(), "floor": hall_floor(), "lamp": picture_lamp(),
                "old_man": visitor(OLD_MAN), "girl": visitor(GIRL, mood="Happy", ArmRight=-120), "seed_box": seed_box(),
                "workshop": workshop()}
    for name, colour in {"gem": "#9A5AD0", "boost": "#4FA84A", "ticket": "#3F8FD8"}.items():
        pictures[f"chest_{name}"] = svg(192, 192, wealth.chest(wood=colour), origin=(96, 96))
    for name, picture in pictures.items():
        yield f"CollectionBook/{name}.svg", picture
