"""The five farms as islands, each round (0, 0)."""

import random

from artkit import INK, RED, WHITE, circle, element, ellipse, group, light, path, puff, rect, ring, shade, solid, svg
from artkit.paths import cord, stroke, twinkle
from pictures.farm.factories import BUILDINGS, HUBS, wheel_figure
from pictures.farm.pens import post, span
from pictures.farm.plants import SNOW, bush, glow, litter, ornament, rock, standing, tree
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS

SIZE = (500, 460)
ORIGIN = (250, 260)
OUTLINE = 3.5
CLIFF_HEIGHT = 26
HOUSE = (-72, 8)
HOUSE_SCALE = 0.54
#: The middle of the paddock, where the map stands the farm's sheep.
PADDOCK = (92, 26)
CLIFFS = {MEADOW: "#C08A55", HIGHLAND: "#8F8B90", OASIS: "#DE9A5C", FJORD: "#8FB9DC", BLOSSOM: "#6A5A92"}
SKIES = {MEADOW: ("#7FD0FA", "#E2F7FF"), HIGHLAND: ("#F7B877", "#FFEFCB"), OASIS: ("#FFD47A", "#FFF6DA"),
         FJORD: ("#9DBDEB", "#F0F8FF"), BLOSSOM: ("#2A2868", "#9A76BE")}


def blob(points):
    """Path data for a smooth closed curve that passes near the points."""
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{curves}Z"


def coast_points(theme, spread=0, drop=0):
    """Each island has a coast of its own, which `spread` widens and `drop` lowers."""
    chance = random.Random(theme.number * 7)
    points = []
    for index, (x, y) in enumerate(ring(0, 0, 196 + spread, 98 + spread * 0.7, 18)):
        reach = 1 + (0.05 if index % 2 else -0.03) + chance.uniform(-0.05, 0.05)
        points.append((x * reach, y * reach + drop))
    return points


def coast(theme, spread=0, drop=0):
    return blob(coast_points(theme, spread, drop))


def shallows(theme):
    return (path(coast(theme, 44, CLIFF_HEIGHT), WHITE, 0, opacity=0.16)
            + path(coast(theme, 27, CLIFF_HEIGHT), WHITE, 0, opacity=0.3)
            + stroke(coast(theme, 35, CLIFF_HEIGHT), WHITE, 3, stroke_dasharray="34 22 10 26", opacity=0.75))


def land(theme):
    cliff = CLIFFS[theme]
    drops = range(CLIFF_HEIGHT - 6, 0, -4)
    cracks = "".join(f"M{x * 0.97:.0f} {y * 0.97 + 7:.0f}v9" for x, y in coast_points(theme) if y > 10)
    chance = random.Random(theme.number)
    spots = ring(0, 4, 160, 74, 17, 0.3) + ring(-10, 20, 90, 44, 7)
    return (path(coast(theme, 14, CLIFF_HEIGHT), theme.bank, OUTLINE)
            + "".join(path(coast(theme, 0, drop), cliff, 2 * OUTLINE) for drop in drops)
            + "".join(path(coast(theme, 0, drop), shade(cliff) if drop == drops[0] else cliff, 0) for drop in drops)
            + stroke(cracks, shade(cliff, 0.4), 3) + solid(coast(theme), theme.ground, OUTLINE, 8)
            + "".join(group(litter(theme, chance, theme.ground), at=spot, scale=0.75) for spot in spots))


def hill(x, foot, half, height, colour):
    return solid(f"M{x - half} {foot}C{x - half * 0.6} {foot - height * 1.33} {x + half * 0.6} {foot - height * 1.33} "
                 f"{x + half} {foot}Q{x} {foot + 20} {x - half} {foot}Z", colour, OUTLINE, 8)


def peak(x, foot, half, height, colour, cap=None):
    outline = f"M{-half} 0L-9 {8 - height}Q0 {-height - 6} 9 {8 - height}L{half} 0Q0 18 {-half} 0Z"
    dark_side = f"M0 {1 - height}L9 {8 - height}L{half} 0Q{half * 0.6} 7 {half * 0.2} 8L{half * 0.26} {-height * 0.4}Z"
    edge, line = 9 + (half - 9) * 0.36, (8 - height) * 0.64
    snow = (f"M{-edge} {line}L-9 {8 - height}Q0 {-height - 6} 9 {8 - height}L{edge} {line}l{-edge * 0.5} 12"
            f"l{-edge * 0.45}-13l{-edge * 0.5} 16Z")
    return group(path(outline, colour, 0), path(dark_side, shade(colour), 0), path(snow, cap, 2.5) if cap else "",
                 path(outline, None, OUTLINE), at=(x, foot))


def pyramid(x, foot, half, height):
    courses = "".join(f"M{-half * share:.0f} {-height * (1 - share):.0f}h{half * share * 1.2:.0f}" for share in (0.3, 0.52, 0.75))
    return group(path(f"M{-half} 0L0 {-height}L{half * 0.25} 10Z", "#F6C777", OUTLINE), stroke(courses, "#DDA458", 2.5),
                 path(f"M{half * 0.25} 10L0 {-height}L{half} -6Z", "#D9985A", OUTLINE), at=(x, foot))


def rainbow():
    colours = ("#FF8E8E", "#FFC06B", "#FFEE88", "#9BE28F", "#8CCBFF")
    return "".join(stroke(f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0", colour, 10)
                   for radius, colour in zip(range(112, 0, -9), colours))


def cloudlet(x, y, size):
    return solid(puff(x, y, size, size * 0.5, 7), WHITE, 0, 5)


def waterfall():
    return (cord("M62-128Q56-100 60-58", "#8FDCF5", 13, 2.5) + stroke("M60-118v16M62-90v18", WHITE, 3)
            + path(puff(60, -52, 19, 7, 7), WHITE, 2.5))


def crescent_moon():
    stars = "".join(path(twinkle(*star), "#FFF3C0", 0) for star in ((-64, -6, 9), (46, 40, 7), (-30, -34, 5), (52, -22, 6)))
    return glow(0, 0, 56) + path("M8-34A35 35 0 1 0 33 16A29 29 0 0 1 8-34Z", "#FFEFA0", 3) + stars


def skyline(theme):
    """What rises behind the farm."""
    if theme is MEADOW:
        return (group(rainbow(), at=(62, -84)) + cloudlet(168, -92, 28) + hill(104, -50, 74, 58, "#6DBB52")
                + hill(10, -62, 92, 72, "#9BD760"))
    if theme is HIGHLAND:
        return (peak(122, -46, 62, 104, "#B08E78") + peak(-34, -66, 78, 128, "#A58B8F", "#D8B450")
                + peak(54, -52, 88, 156, "#B9A394", "#E3C25C") + waterfall())
    if theme is OASIS:
        sun = glow(128, -170, 56) + circle(128, -170, 27, "#FFD84D", 3)
        return sun + pyramid(130, -50, 52, 70) + pyramid(54, -56, 84, 122)
    if theme is FJORD:
        aurora = "".join(stroke(f"M-130 {y}Q-60 {y - 60} 10 {y - 26}T170 {y - 50}", colour, 20, opacity=0.4)
                         for y, colour in ((-150, "#7DFFC4"), (-166, "#8FE3FF"), (-182, "#D6A8FF")))
        return (aurora + peak(-40, -66, 72, 122, "#8FA9CC", SNOW) + peak(126, -46, 60, 108, "#8FA9CC", SNOW)
                + peak(50, -54, 88, 164, "#A5BEDD", SNOW))
    return group(crescent_moon(), at=(150, -186)) + peak(58, -54, 112, 136, "#7C74B8", "#F6E8FF")


def gate():
    return (cord("M-19 0V-44M19 0V-44M-25-33H25", RED, 6, 2.5) + cord("M-31-50Q0-42 31-50", "#4A3E78", 7, 2.5))


def pond(theme, x, y):
    return (ellipse(x, y, 38, 16, light(theme.water, 0.6 if theme is FJORD else 0.15), 3)
            + stroke(f"M{x - 20} {y - 3}h14M{x + 2} {y + 5}h16", WHITE, 2.5))


def paddock(theme):
    rails = "".join(group(span(theme, 62, index), at=(index * 62, 0)) for index in range(4))
    posts = "".join(group(post(theme), at=(index * 62, 2)) for index in range(5))
    return group(ellipse(0, 0, 78, 36, theme.pasture, 0), group(rails, posts, at=(-66, -20), scale=0.53), at=PADDOCK)


def house(theme, with_wheel):
    wheel = group(wheel_figure(theme), at=HUBS[theme]) if with_wheel else ""
    return rect(-158, -12, 316, 26, 13, INK, 0, opacity=0.2) + BUILDINGS[theme]() + wheel


def farmstead(theme, with_wheel):
    lane = stroke("M-88 8Q-92 44-52 52T-6 84", theme.lane, 17)
    corner = pond(theme, -124, 52) if theme in (OASIS, FJORD) else ""
    things = [(house(theme, with_wheel), *HOUSE, HOUSE_SCALE), (tree(theme, 1), -166, -18, 0.5), (tree(theme, 0), 164, -16, 0.5),
              (tree(theme, 2), 124, -34, 0.4), (tree(theme, 0), -172, 34, 0.42), (bush(theme, 0), 170, 38, 0.5),
              (ornament(theme), -30, 40, 0.52), (rock(theme), 196, 112, 0.6), (rock(theme), -214, 84, 0.42)]
    if not corner:
        things.append((gate(), -118, 66, 0.9) if theme is BLOSSOM else (bush(theme, 1), -122, 62, 0.55))
    return lane + corner + paddock(theme) + standing(things)


def island(theme, with_wheel=True):
    return shallows(theme) + land(theme) + skyline(theme) + farmstead(theme, with_wheel)


def wheel_position(theme):
    """With y up, as templates have it."""
    x, y = (house + hub * HOUSE_SCALE for house, hub in zip(HOUSE, HUBS[theme]))
    return f"{x:.1f} {-y:.1f}"


def island_picture(theme):
    return svg(*SIZE, island(theme, with_wheel=False), origin=ORIGIN)


def island_template(theme):
    """The island with its wheel turning, and with what the air carries on that farm."""
    turn = element("Track", property="rotation", ease="linear", keys="0: 0; 9: -360")
    return element(
        "Rect",
        element("Image", sprite=f"WorldMap/island_{theme.number}", pivot=f"0.5 {1 - ORIGIN[1] / SIZE[1]:.4f}"),
        element("Image", element("Clip", turn, name="Idle", length=9, loop="true"), sprite=f"{theme.folder}/wheel",
                position=wheel_position(theme), size=180 * HOUSE_SCALE),
        element("ParticleSystem", sprites=f"{theme.folder}/drifter", y=110, area="380 220", rate=2, loop="true", lifetime="3 4",
                velocity="14 30", direction="230 300", particleSize="14 22", spin="-60 60", fadeIn=0.2),
        size=0)


def icon(theme):
    return svg(256, 216, group(ellipse(0, 44, 246, 132, light(theme.water, 0.2), 0), island(theme), scale=0.51), origin=(128, 122))


def gradient(name, top, bottom, *colours):
    """Defines a fill that runs through the colours from y = `top` to `bottom`, and is used as url(#name)."""
    stops = (element("stop", offset=index / (len(colours) - 1), stop_color=colour) for index, colour in enumerate(colours))
    return element("linearGradient", *stops, id=name, gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def photo(theme):
    """A postcard of the farm."""
    window = element("clipPath", rect(-236, -196, 472, 332, 16, WHITE, 0), id="window")
    clouds = "" if theme is BLOSSOM else cloudlet(-176, -150, 40) + cloudlet(206, -118, 26)
    view = group(rect(-236, -196, 472, 332, 0, "url(#sky)", 0), clouds, rect(-236, -40, 472, 180, 0, theme.water, 0),
                 group(island(theme), at=(0, 6), scale=0.84), clip_path="url(#window)")
    return svg(508, 368, gradient("sky", -196, -40, *SKIES[theme]), window, rect(-251, -211, 502, 362, 26, WHITE), view,
               rect(-236, -196, 472, 332, 16, None, 3), origin=(254, 214))
