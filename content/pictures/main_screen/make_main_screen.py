"""The main screen's tab and side-button icons, each drawn round (0, 0) to fit 112 units, and its few surfaces."""

from artkit import (BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, element, ellipse, group, light, path, puff,
                    rect, shade, solid, svg)
from artkit.paths import box, cord, disc, stroke
from pictures.creatures import animals, people, sheep
from pictures.creatures.flock import WILD
from pictures.events.mole import mole_figure
from pictures.farm import plants
from pictures.icons import items, symbols, wealth
from pictures.icons.symbols import PINK, STEEL, glint, sparkle
from pictures.interface.make_interface import lip, raised

ICON_SIZE = 112
PARCHMENT = "#FBE7B5"
LEATHER = "#D9863F"
GRASS = "#9AD862"
POSTCARD_WIDTH = 572


def market_stall():
    def stripe(number):
        top, bottom = -40 + 16 * number, -50 + 20 * number
        return path(f"M{top}-44h16L{bottom + 20}-14a10 10 0 0 1-20 0Z", WHITE if number % 2 else RED, 3.5)

    wares = group(wealth.gem(), at=(-15, 7), scale=0.36) + group(wealth.coin(), at=(16, 7), scale=0.36)
    counter = solid(box(-42, 20, 84, 28, 5), WOOD, depth=5) + rect(-47, 16, 94, 11, 5, "#E9BE7E")
    return rect(-38, -20, 76, 44, 0, "#7A5A42") + wares + counter + "".join(stripe(number) for number in range(5))


def satchel():
    contents = group(items.ticket(), at=(19, -27), scale=0.36, rotate=-62) + group(items.boost(3), at=(-17, -24), scale=0.46, rotate=-14)
    bag = solid("M-40-12H40Q50 22 44 36Q41 48 26 48H-26Q-41 48-44 36Q-50 22-40-12Z", LEATHER, depth=8)
    flap = solid("M-43-14H43Q48 20 22 22H-22Q-48 20-43-14Z", light(LEATHER, 0.25), depth=5)
    stitches = stroke("M-35-3Q-35 13-20 14H20Q35 13 35-3", shade(LEATHER, 0.3), 2.5, stroke_dasharray="4 6")
    return contents + bag + flap + stitches + solid(box(-10, 11, 20, 22, 6), GOLD, depth=3) + circle(0, 21, 3, INK, 0)


def rocket():
    flame = path("M-12 26Q-16 46 0 60Q16 46 12 26Z", "#FF9A3C", 3.5) + path("M-5 28Q-7 40 0 47Q7 40 5 28Z", "#FFF0B0", 0)
    fin = solid("M-17 2Q-36 12-33 38L-14 26Z", RED, depth=3)
    hull = solid("M0-56C28-34 26 6 15 30H-15C-26 6-28-34 0-56Z", WHITE, depth=5) + path("M0-56Q12-46 17-32Q0-38-17-32Q-12-46 0-56Z", RED)
    ship = group(flame, fin, group(fin, flip=True), hull, circle(0, -11, 11, BLUE), glint("M-5-12Q-4-16 0-17", 3), rotate=38, at=(-2, -3))
    return ship + group(symbols.lettering("x2", GOLD), at=(27, 33), scale=1.15)


def album():
    pages = rect(-34, -36, 76, 84, 9, CREAM) + stroke("M-24 42H36", shade(CREAM, 0.3), 2)
    cover = solid(box(-40, -46, 80, 82, 9), wealth.TEAL) + path("M-26-46V36H-31Q-40 36-40 27V-37Q-40-46-31-46Z", shade(wealth.TEAL, 0.3))
    bookmark = path("M14 36V55L21 49L28 55V36Z", RED, 3)
    return group(pages, bookmark, cover, group(symbols.sheep_face(), at=(7, -6), scale=0.62), rotate=-6, at=(0, -2))


def folded_map(*marks, paper=PARCHMENT):
    outline = "M-48-28L-16-38L16-28L48-38V34L16 44L-16 34L-48 44Z"
    return path(outline, paper, 0) + "".join(marks) + path("M-16-38L16-28V44L-16 34Z", INK, 0, opacity=0.1) + path(outline)


def world_map():
    islands = path(puff(-24, 15, 15, 12, 6), GREEN, 2.5) + path(puff(22, 8, 18, 15, 7), GOLD, 2.5) + path(puff(-22, -17, 10, 6, 5), WHITE, 2.5)
    pin = solid("M20 8C-12-26 4-50 20-50C36-50 52-26 20 8Z", RED, depth=4) + circle(20, -31, 7, WHITE, 3)
    return folded_map(islands, stroke("M-22 16Q0 34 18 14", WHITE, 4, stroke_dasharray="1 8"), paper="#8FD3F7") + pin


def treasure_map():
    trail = stroke("M-36 28Q-30-10-10 4T14-4", INK, 4, stroke_dasharray="5 8")
    return group(folded_map(trail, group(symbols.cross(), at=(27, -9), scale=0.42)), rotate=-8, scale=0.95) + group(wealth.coin(), at=(31, 33), scale=0.42)


def quest_board():
    pencil = path("M-6-26H6V18L0 31L-6 18Z", GOLD, 3.5) + path("M-6-18V-28Q0-35 6-28V-18Z", PINK, 3.5) + path("M-3 24L0 31L3 24Z", INK, 2)
    return group(symbols.scroll(), scale=1.1, rotate=-8, at=(-4, 0)) + group(pencil, at=(33, 14), rotate=28)


def research():
    bubbles = circle(22, -44, 6, light(wealth.TEAL), 3) + circle(36, -29, 4, light(wealth.TEAL), 3)
    return group(symbols.gear(GOLD), at=(25, 14), scale=0.62) + group(wealth.research_point(), at=(-8, 3), scale=1.08) + bubbles


def achievement():
    return group(symbols.trophy(), scale=1.15) + sparkle(38, 16, 9) + sparkle(-38, 22, 6)


def unit_skill():
    return group(animals.head(animals.SHEEPDOGS[0], "happy"), at=(-5, 4), scale=1.5) + group(symbols.bolt(), at=(33, 20), scale=0.66, rotate=8)


def daily_ad():
    aerial = cord("M-17-45L0-27L19-47", STEEL, 3, 2.5) + circle(-17, -45, 5, RED, 3) + circle(19, -47, 5, RED, 3)
    screen = rect(-38, -19, 62, 52, 12, "#DDF3FF", 3.5) + group(symbols.gift(), at=(-7, 8), scale=0.5)
    knobs = circle(35, -7, 5, GOLD, 3) + circle(35, 9, 5, WHITE, 3)
    return aerial + cord("M-28 40L-32 47M28 40L32 47", WOOD, 4, 3) + solid(box(-47, -28, 94, 71, 16), BLUE) + screen + knobs


def free_gems():
    gems = group(wealth.gem(), at=(-20, -10), scale=0.45, rotate=-24) + group(wealth.gem(), at=(8, -20), scale=0.7, rotate=12)
    present = solid(box(-34, 4, 68, 42, 7), PINK) + rect(-39, -2, 78, 15, 5, light(PINK, 0.25)) + rect(-8, -2, 16, 48, 2, GOLD)
    return gems + present + sparkle(42, -34, 9) + sparkle(-34, -38, 6)


def expedition():
    return group(symbols.ship(), scale=1.12, at=(0, -5)) + path("M-2-50L20-45L-2-39Z", GOLD, 3)


def waves():
    return cord("M-42 38q10.5-11 21 0t21 0t21 0t21 0", "#8FD3F7", 8, 3.5)


def palette():
    board = solid("M2-40C58-40 60 20 30 18C14 17 14 26 17 32C20 48-48 48-48 0C-48-24-26-40 2-40Z", "#E9BE7E")
    dabs = "".join(circle(x, y, 8.5, colour, 3) for x, y, colour in ((-28, 6, RED), (-20, -17, GOLD), (5, -23, GREEN), (28, -11, BLUE)))
    brush = cord("M0 34V-6", RED, 5, 3) + rect(-5, -14, 10, 10, 1, STEEL, 3) + path("M-6-14Q-12-28 2-38Q10-24 6-14Z", VIOLET, 3)
    return board + dabs + circle(-8, 23, 7, shade(WOOD, 0.5), 3) + group(brush, at=(25, 22), rotate=-40, scale=0.9)


def gem_box(is_open):
    crate = solid(box(-40, -2, 80, 46, 8), VIOLET) + rect(-43, -6, 86, 12, 5, GOLD) + group(wealth.shard(), at=(0, 23), scale=0.42, rotate=20)
    if is_open:
        lid = solid("M-36-4L-42-36Q-42-48-28-48H28Q42-48 42-36L36-4Z", shade(VIOLET, 0.45))
        return lid + group(wealth.gem_pieces(), at=(0, -19), scale=0.72) + crate
    return solid("M-40-4V-14Q-40-36-18-36H18Q40-36 40-14V-4Z", light(VIOLET, 0.15)) + rect(-7, -36, 14, 32, 2, GOLD) + crate + sparkle(38, -36, 9)


def in_bush(face):
    """A visitor that peeks over the leaves."""
    return face + solid(puff(0, 35, 40, 9, 11), GREEN, depth=4) + circle(-18, 34, 3.5, RED, 0) + circle(20, 37, 3.5, RED, 0)


def banjo():
    body = solid(disc(0, 22, 29), RED) + circle(0, 21, 20, CREAM, 3)
    neck = rect(-6, -40, 12, 44, 2, WOOD) + solid(box(-10, -56, 20, 20, 6), LEATHER, depth=3) + stroke("M-2-40V28M2-40V28M-8 29H8", INK, 2)
    return group(body, neck, rotate=38, at=(3, 2)) + group(symbols.note(), at=(-27, -29), scale=0.46, rotate=-10)


def alarm_clock():
    bell = group(path("M-15 4A15 15 0 0 1 15 4Z", GOLD), at=(-26, -33), rotate=-38) + stroke("M-22 34L-29 45", INK, 7)
    return bell + group(bell, flip=True) + group(symbols.clock(RED), at=(0, 4), scale=0.92) + group(wealth.coin(), at=(31, 31), scale=0.45)


ICONS = {
    "tab_shop": market_stall(), "tab_items": satchel(), "tab_boost": rocket(), "tab_collection": album(), "tab_map": world_map(),
    "quest": quest_board(), "research": research(), "achievement": achievement(), "unit_skill": unit_skill(),
    "daily_ad": daily_ad(), "free_gems": free_gems(), "expedition": expedition(), "waves": waves(), "art_quest": palette(),
    "gem_box": gem_box(False), "gem_box_open": gem_box(True), "musician": banjo(), "emergency": alarm_clock(),
    "mole": group(mole_figure(), at=(0, 27), scale=0.92), "treasure": treasure_map(),
    "worker": group(people.head(people.WORKER, "happy"), scale=1.5, at=(0, 14)),
}
# The side button of a wild visitor shows that very visitor, named as the picture of its table row.
ICONS |= {f"wild_sheep_{number:02}": in_bush(group(sheep.head(breed), scale=1.4, at=(0, 2))) for number, breed in enumerate(WILD, 1)}
ICONS |= {f"wild_animal_{number:02}": in_bush(group(animals.head(animal, tame=False), scale=1.4, at=(0, 4)))
          for number, animal in enumerate(animals.WILD_ANIMALS, 1)}


def medallion(colour):
    """The disc under a side button's icon."""
    rim = circle(44, 45, 43, INK, 0, opacity=0.3) + circle(44, 43, 42.5, WHITE, 0)
    face = circle(44, 43, 38, lip(colour), 0) + ellipse(44, 40, 37, 35, colour, 0) + circle(44, 41, 30, light(colour, 0.6), 0)
    return svg(88, 88, rim, face, circle(44, 43, 38, None, 3.5))


def tab_plate(colour):
    """Runs off the bottom of the screen."""
    return svg(96, 96, raised(2, 2, 92, 130, 24, colour, 8), border="30 30 30 4")


def soft_shadow():
    stops = element("stop", offset=0, stop_color=INK, stop_opacity=0.35) + element("stop", offset=1, stop_color=INK, stop_opacity=0)
    return svg(16, 24, element("linearGradient", stops, id="fade", x2=0, y2=1), rect(0, 0, 16, 24, 0, "url(#fade)", 0))


def postcard(height, *scenery):
    """A view under a sky with clouds, as wide as the inside of an upgrade popup."""
    frame = box(2, 2, POSTCARD_WIDTH - 4, height - 4, 24)
    clouds = [path(puff(x, y, width, 12, 8), WHITE, 0, opacity=0.9) for x, y, width in ((150, 40, 36), (360, 28, 22), (440, 68, 28))]
    view = group(path(frame, "#BFE6FB", 0), *clouds, *scenery, clip_path="url(#frame)")
    return svg(POSTCARD_WIDTH, height, element("clipPath", element("path", d=frame), id="frame"), view, path(frame))


def meadow_litter(*places):
    kinds = [plants.tuft(shade(GRASS)), plants.flower(WHITE), plants.tuft(shade(GRASS)), plants.flower(PINK)]
    return "".join(group(kinds[number % len(kinds)], at=place) for number, place in enumerate(places))


def pasture():
    hills = path("M0 120Q110 56 240 108T572 92V270H0Z", light(GRASS, 0.3), 0) + path("M0 152Q286 128 572 152V270H0Z", GRASS, 0)
    fence = "".join(group(symbols.fence(), at=(x, 130), scale=0.7) for x in range(16, POSTCARD_WIDTH, 57))
    litter = meadow_litter((50, 205), (96, 236), (140, 190), (38, 246), (420, 186), (536, 214), (500, 250), (134, 222))
    return postcard(270, hills, fence, group(plants.hay_bale(), at=(458, 224)), litter)


def harbour():
    sea = rect(0, 96, POSTCARD_WIDTH, 80, 0, "#6EC3EE", 0) + stroke("M40 112h30M130 124h24M500 118h34M400 108h22", WHITE, 3, opacity=0.7)
    shore = path("M0 146Q286 130 572 150V210H0Z", PARCHMENT, 0) + path("M0 156Q286 142 572 160V210H0Z", GRASS, 0)
    # The factory's popup puts the ship that sails for it on the water, at (468, 126).
    cart = group(symbols.cart(), at=(118, 164), scale=0.7)
    return postcard(210, sea, shore, cart, meadow_litter((44, 186), (70, 196), (470, 188), (520, 182)))


def generate():
    yield "Main/pasture.svg", pasture()
    yield "Main/harbour.svg", harbour()
    for name, drawing in ICONS.items():
        yield f"Main/{name}.svg", svg(ICON_SIZE, ICON_SIZE, drawing, origin=(ICON_SIZE // 2, ICON_SIZE // 2))
    for name, colour in {"wood": "#D9A05B", "blue": BLUE, "gold": "#FFB52E", "green": GREEN}.items():
        yield f"Main/medallion_{name}.svg", medallion(colour)
    yield "Main/tab.svg", tab_plate("#DDA866")
    yield "Main/tab_selected.svg", tab_plate(GREEN)
    yield "Main/slate.svg", svg(64, 44, rect(2, 2, 60, 40, 14, "#3B2A20"), border="18 18 18 18")
    yield "Main/shadow.svg", soft_shadow()
