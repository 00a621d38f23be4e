"""The expedition's ship with its crew, the sea round it, and the boxes that it brings home."""

from artkit import CREAM, GOLD, INK, RED, VIOLET, WHITE, WOOD, circle, ellipse, group, light, path, rect, shade, solid, svg
from artkit.paths import box, cord, stroke
from pictures.creatures import wardrobe as wear
from pictures.creatures.models import clip, clip_file, cycle, faces, track
from pictures.creatures.people import Outfit, beard
from pictures.creatures.sheep import head
from pictures.farm.plants import glow, standing, tree
from pictures.farm.themes import OASIS
from pictures.icons.wealth import chest, coin, gem
from pictures.voyage.islands import gradient, hill, peak

NAVY = "#3B5AA6"
HULL = "M-292-182H-208L-196-134Q20-112 216-138L300-170Q284-30 200 34H-226Q-290-30-292-182Z"
PORTHOLES = (-140, 0, 140)
PORTHOLE_Y = -66
TIMBER = "#8A5530"
WAVE_WIDTH = 120


def jersey(colour):
    return stroke("M-11-45H11M-13-38H13M-14-31H14", colour, 3)


SPYGLASS = cord("M-2 4L10-14", GOLD, 4, 2) + cord("M9-12L16-23", TIMBER, 6.5, 2)
BUTTONS = "".join(circle(x, y, 1.8, GOLD, 0) for x in (-5, 5) for y in (-42, -33))
SAILORS = (
    Outfit(WHITE, NAVY, hair="#D9772F", hat=wear.sailor_hat(), on_body=jersey(NAVY)),
    Outfit(WHITE, "#3E8E7E", skin="#C98E62", hair="#3D2B28", hairstyle="pigtails", hat=wear.beanie(RED), on_body=jersey(RED),
           in_hand=SPYGLASS),
    Outfit("#C9453C", "#4C4660", hair="#EDEDED", hat=wear.pirate_hat(), on_face=beard("#EDEDED"), on_body=BUTTONS),
)
#: Each box's wood, and what lies in it.
BOXES = ((WOOD, coin()), ("#4F9BE0", coin()), (shade(VIOLET, 0.1), gem()))


def sailor_clips():
    idle = "ExpeditionPersonIdleAnimation"
    return clip_file(
        clip(idle, 3, cycle("Trunk", "rotation", 3, -3, 3), cycle("Head", "rotation", 3, 4, -4), cycle("ArmRight", "rotation", 3, 20, 60),
             loop=True),
        clip("ExpeditionPersonAppearAnimation", 0.9, track("Root", "y", "0: -60; 0.3: 34 outQuad; 0.55: 0 inQuad"),
             track("Root", "scale", "0: 0.3; 0.3: 1 outBack"), faces((0, "Happy")), cycle("ArmLeft", "rotation", 0.9, -70, -120, times=3),
             then=idle))


def sail(x, top, half, height, *markings):
    outline = (f"M{-half} 0H{half}Q{half + 30} {height / 2} {half + 6} {height}Q10 {height - 26} {6 - half} {height}"
               f"Q{22 - half} {height / 2} {-half} 0Z")
    return group(solid(outline, CREAM, depth=10), *markings, cord(f"M{-half - 12} 0H{half + 12}", TIMBER, 8), at=(x, top))


def clover_badge(x, y):
    leaf = path("M0 0Q-30-14-22-32Q-10-44 0-30Q10-44 22-32Q30-14 0 0Z", "#6CC24A", 3)
    return group(*(group(leaf, rotate=angle) for angle in (45, 135, 225, 315)), at=(x, y))


def bunting(start, end, count):
    colours = (RED, GOLD, "#6CC24A", "#3FA9F5")
    shares = [(step + 1) / (count + 1) for step in range(count)]
    places = [(start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share) for share in shares]
    flags = "".join(path(f"M{x - 9:.0f} {y + 8:.0f}l18-16l2 28Z", colours[index % 4], 2.5) for index, (x, y) in enumerate(places))
    return stroke(f"M{start[0]} {start[1]}L{end[0]} {end[1]}", INK, 3) + flags


def rigging():
    """What stands behind the crew."""
    stripes = "".join(stroke(f"M{x} 10q16 46 6 92", "#F08A7E", 15) for x in (-34, 2, 38))
    jib = solid("M140-376Q250-290 300-196Q240-206 196-186Q200-290 140-376Z", "#FFE9B0", depth=8)
    masts = cord("M-70-120V-468M112-120V-404M268-160L326-196", TIMBER, 12)
    nest = solid(box(-100, -440, 60, 28, 8), WOOD, depth=5)
    flags = path("M-68-490q26-10 62 8q-30 18-62 14Z", RED, 3) + path("M114-424q20-8 46 6q-22 14-46 10Z", "#3FA9F5", 3)
    lantern = glow(-280, -222, 34) + cord("M-280-184v-24", TIMBER, 5, 3) + rect(-292, -238, 24, 30, 7, "#FFE58A", 3.5)
    return svg(660, 390, bunting((-250, -184), (-84, -424), 7), stroke("M112-400L322-196M-70-460L112-400", INK, 3), jib, masts,
               cord("M-70-468v-22M112-404v-20", TIMBER, 4, 3), flags, nest, sail(-70, -396, 92, 170, clover_badge(12, 76)),
               sail(112, -368, 58, 124, stripes), lantern, origin=(320, 500))


def hull():
    planks = stroke("M-284-96Q0-64 282-104M-268-42Q0-14 258-48", shade(WOOD, 0.3), 3)
    keel = path("M-262-22Q0-2 246-24Q226 12 200 34H-226Q-248 10-262-22Z", RED, 3.5)
    rail = cord("M-294-182H-208L-196-134Q20-112 216-138L302-170", GOLD, 11)
    windows = "".join(rect(x, -160, 22, 30, 9, "#FFE58A", 3) for x in (-274, -242))
    anchor = group(cord("M0-18V22M-10-8H10M-18 8Q-14 24 0 24T18 8", "#CFDAE3", 4.5, 2.5), circle(0, -23, 5, None, 3), at=(228, -92), rotate=8)
    lifebelt = (circle(-236, -78, 19, None, 18) + circle(-236, -78, 19, None, 11, stroke=WHITE)
                + circle(-236, -78, 19, None, 11, stroke=RED, stroke_dasharray="14.9 14.9", stroke_linecap="butt"))
    holes = "".join(circle(x, PORTHOLE_Y, 41, GOLD) + circle(x, PORTHOLE_Y, 32, "#33456E", 3)
                    + stroke(f"M{x - 20} {PORTHOLE_Y - 6}q3-12 15-15", "#7F9BD0", 4) for x in PORTHOLES)
    return svg(660, 240, solid(HULL, WOOD, depth=10), planks, keel, rail, windows, anchor, lifebelt, holes, origin=(320, 200))


def passenger(breed):
    """A sheep's head, to look out of a porthole."""
    return svg(100, 100, group(head(breed, "happy"), scale=1.25), origin=(50, 54))


def waves(colour, height):
    """A tile that repeats sideways."""
    crest = "M-120 8" + "q30 26 60 12q30-26 60-12" * 3
    return svg(WAVE_WIDTH, height, path(f"{crest}V{height}H-120Z", colour, 0), stroke(crest, light(colour, 0.8), 7),
               stroke("M18 58q10 8 22 0M76 84q10 8 22 0", light(colour, 0.4), 4))


def sky():
    return svg(16, 256, gradient("sky", 0, 256, "#4FB4F2", "#A5E0FB", "#FFF1CF"), rect(0, 0, 16, 256, 0, "url(#sky)", 0))


def sun():
    return svg(220, 220, glow(0, 0, 108), glow(0, 0, 84), circle(0, 0, 46, "#FFE27A", 0), circle(0, 0, 38, "#FFF0A8", 0), origin=(110, 110))


def far_island():
    palms = standing([(tree(OASIS, 0), -92, -8, 0.5), (tree(OASIS, 1), 84, -6, 0.42)])
    return svg(280, 170, peak(14, -8, 70, 132, "#A58FB4", "#8FD66A"), hill(-40, -6, 62, 46, "#6CC24A"),
               solid("M-132 8Q-110-16 0-14Q110-16 132 8Z", OASIS.bank, 3.5, 4), palms, origin=(140, 156))


def shark():
    body = solid("M-74 8Q-66-30-14-30L6-62Q22-50 24-26Q50-18 62 0L84-30Q90-4 80 20Q0 44-74 8Z", "#7F98B8", 3.5)
    face = (circle(-44, -10, 4, INK, 0) + path("M-68 6Q-48 12-32 4Q-42 24-62 13Z", WHITE, 2.5)
            + stroke("M-16-10q4 8 0 16M-6-10q4 8 0 16", shade("#7F98B8", 0.4), 2.5))
    return svg(180, 110, body, face, origin=(84, 68))


def planks():
    """A tile of the quay."""
    wood = "#C58B50"
    boards = "".join(rect(-4, y, 368, 60, 0, wood if y else light(wood, 0.08), 3, stroke=shade(wood, 0.4)) for y in (0, 60))
    grain = stroke("M30 22h70M170 40h90M60 96h80M250 80h60", shade(wood, 0.14), 3) + stroke("M130 0v60M300 60v60", shade(wood, 0.4), 3)
    nails = "".join(circle(x, y, 2.6, shade(wood, 0.5), 0) for x, y in ((118, 16), (118, 44), (288, 76), (288, 104)))
    return svg(360, 120, boards, grain, nails)


def quay_edge():
    bollard = (solid(box(-19, -52, 38, 66, 10), TIMBER, depth=5) + ellipse(0, -48, 19, 8, "#E4B877", 3.5)
               + cord("M-19-26Q0-18 19-26M-19-16Q0-8 19-16", "#F1D9A6", 5, 2.2))
    return svg(720, 84, solid(box(-20, 52, 760, 28, 6), "#A5693A", depth=6), group(bollard, at=(40, 60)), group(bollard, at=(680, 60)),
               border="80 0 80 0")


def treasure_box(wood, contents=None):
    return svg(192, 192, chest(contents, wood), origin=(96, 96))


def pictures():
    yield "rigging", rigging()
    yield "hull", hull()
    yield "waves_far", waves("#5CC4EE", 200)
    yield "waves_back", waves("#41AEE6", 110)
    yield "waves_front", waves("#2D93D8", 110)
    yield "sky", sky()
    yield "sun", sun()
    yield "island", far_island()
    yield "shark", shark()
    yield "planks", planks()
    yield "quay_edge", quay_edge()
    for number, (wood, contents) in enumerate(BOXES, 1):
        yield f"box_{number}", treasure_box(wood)
        yield f"box_{number}_open", treasure_box(wood, contents)
