"""Frames, panels, buttons and lights: the pictures under Interface/."""

import colorsys

from artkit import (BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, circle, element, group, light, mix, path,
                    polygon, rect, ring, shade, solid, svg)
from artkit.paths import box, stroke, twinkle
from pictures.icons.symbols import clover

SAND = "#F0DDB4"
TAN = "#D9BC8A"
COLOURS = {"green": GREEN, "blue": BLUE, "violet": VIOLET, "red": RED, "gold": "#FFB52E", "orange": "#F58A3C",
           "wood": "#C98B4E", "cream": "#FBEBC6", "grey": "#B5AEA6"}
RIBBONS = {"green": "#58B368", "red": RED, "blue": BLUE, "violet": VIOLET, "gold": "#FFB52E"}
CARDS = {"card": ("#FFFDF6", TAN), "card_gold": ("#FFF0B8", "#E8AE35"), "card_green": ("#E9F7D2", "#8CC560"),
         "card_blue": ("#DFF1FD", "#78B9E6"), "card_violet": ("#F2E4FB", "#BE8EE0"), "card_grey": ("#E9E2D6", "#BDB3A4")}


def lip(colour):
    """Darker than the colour but just as rich, where a plain shade would turn muddy."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*(channel / 255 for channel in bytes.fromhex(colour[1:])))
    darker = colorsys.hls_to_rgb(hue - 0.012, lightness * 0.72, saturation * (0.55 if lightness > 0.8 else 0.85))
    return "#" + bytes(round(channel * 255) for channel in darker).hex()


def raised(x, y, width, height, radius, colour, depth):
    """A slab that stands on a darker lower lip."""
    face = height - depth
    return (rect(x, y, width, height, radius, lip(colour), 0) + rect(x, y, width, face, radius, light(colour, 0.45), 0)
            + rect(x, y + 6, width, face - 6, radius, colour, 0) + rect(x, y, width, height, radius, None))


def button(colour):
    glint = stroke("M12 21Q13 14 20 12", WHITE, 4, opacity=0.75)
    return svg(80, 64, raised(2, 2, 76, 60, 21, colour, 10), glint, border="28 26 28 34")


def round_button(colour, *symbol):
    return svg(80, 80, circle(40, 40, 37, lip(colour), 0), element("ellipse", cx=40, cy=36, rx=36, ry=33, fill=light(colour, 0.45)),
               element("ellipse", cx=40, cy=39, rx=35, ry=30, fill=colour), circle(40, 40, 37, None),
               stroke("M14 30Q17 19 27 14", WHITE, 4, opacity=0.75), *symbol)


def close_button():
    cross = "M28 25L52 49M52 25L28 49"
    return round_button(RED, stroke(cross, lip(RED), 11, transform="translate(0 3)"), stroke(cross, WHITE, 11))


def nail(x, y):
    return circle(x, y, 4.5, "#FFE2A0", 2.5, stroke=shade(WOOD, 0.6))


def cream_panel(x, y, width, height, radius):
    """The sunken cream sheet inside a wooden frame."""
    return (rect(x, y, width, height, radius, SAND, 0) + rect(x, y + 8, width, height - 8, radius, CREAM, 0)
            + rect(x, y, width, height, radius, None, 3.5))


def grain(data):
    return stroke(data, shade(WOOD, 0.3), 2.5, opacity=0.7)


def popup_frame():
    sides = grain("M11 78V118M13 140V158M229 90V128M227 146V164M84 11H124M140 13H160M78 221H112M130 219H164")
    nails = [nail(x, y) for x in (22, 218) for y in (23, 210)]
    return svg(240, 240, raised(2, 2, 236, 236, 42, WOOD, 9), sides, cream_panel(21, 22, 198, 189, 34), *nails, border="66 66 66 70")


def sheet_frame():
    """A frame that runs off the bottom of the screen."""
    return svg(240, 160, raised(2, 2, 236, 260, 42, WOOD, 9), grain("M84 11H124M140 13H160"), cream_panel(17, 22, 206, 220, 34),
               nail(20, 23), nail(220, 23), border="66 66 66 4")


def plank(width=240):
    return svg(width, 88, raised(2, 2, width - 4, 84, 20, WOOD, 9), grain("M50 22H120M140 26H190M70 62H110M128 58H184"),
               nail(20, 41), nail(width - 20, 41), border="36 30 36 34")


def bar():
    """A wooden beam across the whole screen."""
    return svg(720, 120, raised(-40, 2, 800, 116, 0, WOOD, 10),
               grain("M20 28H150M190 32H260M420 26H560M610 30H700M60 88H130M250 92H400M470 86H540M590 90H660"), border="0 16 0 18")


def ribbon(colour):
    tail = (solid("M62 30H5L21 62L5 96H78V60Z", shade(colour, 0.2), depth=5) + path("M44 78L78 96V76Z", shade(colour, 0.6)))
    stitches = stroke("M60 17H260M60 62H260", light(colour, 0.55), 2.5, opacity=0.8)
    return svg(320, 100, tail, group(tail, at=(320, 0), flip=True), raised(42, 3, 236, 78, 14, colour, 9), stitches, border="90 0 90 0")


def card(face, edge):
    return svg(72, 72, rect(1.5, 1.5, 69, 69, 20, edge, 3, stroke=edge), rect(3, 3, 66, 61, 18, face, 0), border="24 24 24 28")


def inset(face, size=64, radius=18):
    return svg(size, size, rect(0, 0, size, size, radius, shade(face, 0.13), 0), rect(0, 5, size, size - 5, radius, face, 0),
               border=f"{radius + 2} {radius + 6} {radius + 2} {radius + 2}")


def pill(fill, line=0, **attributes):
    return svg(64, 44, rect(line / 2, line / 2, 64 - line, 44 - line, 22 - line / 2, fill, line, **attributes), border="22 22 22 22")


def slot(colour):
    return svg(96, 96, raised(2, 2, 92, 92, 22, colour, 7), rect(11, 12, 74, 68, 14, light(colour, 0.62), 0), border="30 30 30 34")


def panel(face):
    return svg(80, 72, rect(2, 2, 76, 68, 24, SAND, 0), rect(2, 2, 76, 62, 24, face, 0), rect(2, 2, 76, 68, 24, None), border="28 28 28 30")


def bubble_tail():
    """Overlaps the bubble's lower edge by 10 units."""
    return svg(40, 30, path("M3 0V8L20 26L37 8V0Z", WHITE, 0), stroke("M2 8H4L20 26L36 8H38", INK, 4))


def tab(colour):
    return svg(80, 64, raised(2, 2, 76, 60, 20, colour, 7), border="26 26 26 30")


def switch_track(colour):
    return svg(104, 56, rect(2, 2, 100, 52, 26, shade(colour), 0), rect(2, 9, 100, 45, 22, colour, 0), rect(2, 2, 100, 52, 26, None))


def gauge_track():
    return svg(48, 36, rect(1.5, 1.5, 45, 33, 16.5, "#7A5A42", 3), border="18 18 18 18")


def gauge_fill(colour):
    return svg(40, 28, rect(0, 0, 40, 28, 14, shade(colour), 0), rect(0, 0, 40, 23, 11.5, colour, 0),
               stroke("M11 7H29", light(colour, 0.6), 4), border="14 14 14 14")


def badge(colour):
    return svg(48, 40, solid(box(2, 2, 44, 36, 18), colour, 0, 4), rect(2, 2, 44, 36, 18, None, 3.5, stroke=WHITE), border="20 20 20 20")


def fading(name, colour, solid_until):
    stops = (element("stop", offset=solid_until, stop_color=colour), element("stop", offset=1, stop_color=colour, stop_opacity=0))
    return element("radialGradient", *stops, id=name, gradientUnits="userSpaceOnUse", cx=0, cy=0, r=128)


def rays():
    rim = ring(0, 0, 140, 140, 24)
    beams = "".join(polygon([(0, 0), rim[i], rim[i + 1]]) for i in range(0, 24, 2))
    return svg(256, 256, fading("f", WHITE, 0.15), path(beams, "url(#f)", 0), origin=(128, 128))


def glow():
    return svg(256, 256, fading("f", WHITE, 0.1), circle(0, 0, 128, "url(#f)", 0), origin=(128, 128))


def backdrop(colour):
    """One tile of clover wallpaper."""
    spots = ((40, 40, -20), (160, 40, 25), (100, 160, 10), (220, 160, -35), (-20, 160, -35))
    leaves = [group(clover(mix(colour, WOOD, 0.1), 0), at=(x, y), scale=0.62, rotate=turn) for x, y, turn in spots]
    return svg(240, 240, rect(0, 0, 240, 240, 0, colour, 0), *leaves)


def awning():
    stripes = [solid(f"M{i * 72} -20h72V38a36 26 0 0 1 -72 0Z", CREAM if i % 2 else RED, depth=7) for i in range(10)]
    return svg(720, 68, *stripes)


def pictures():
    for name, colour in COLOURS.items():
        yield f"button_{name}", button(colour)
        yield f"round_{name}", round_button(colour)
        yield f"slot_{name}", slot(colour)
    for name, colour in RIBBONS.items():
        yield f"ribbon_{name}", ribbon(colour)
        yield f"gauge_{name}", gauge_fill(GREEN if name == "green" else colour)
        yield f"badge_{name}", badge(colour)
    for name, (face, edge) in CARDS.items():
        yield name, card(face, edge)
    yield from {
        "popup": popup_frame(), "sheet": sheet_frame(), "plank": plank(), "bar": bar(), "awning": awning(),
        "backdrop": backdrop("#FBEDCB"), "close": close_button(),
        "panel": panel(CREAM),
        "inset": inset("#F3E2BC"), "inset_dark": inset("#8A6244"), "inset_sky": inset("#CDEBFA"), "inset_grass": inset("#BFE394"),
        "pill": pill(SAND), "pill_dark": pill(INK, opacity=0.78), "pill_white": pill(WHITE), "pill_outlined": pill(CREAM, 3.5),
        "bubble": panel(WHITE), "bubble_tail": bubble_tail(),
        "selection": svg(80, 80, rect(4, 4, 72, 72, 24, None, 8, stroke=GOLD), border="30 30 30 30"),
        "tab_on": tab(COLOURS["gold"]), "tab_off": tab("#E7D0A2"),
        "switch_on": switch_track(GREEN), "switch_off": switch_track("#C9B99F"),
        "checkbox": svg(56, 56, rect(2, 2, 52, 52, 14, SAND, 0), rect(2, 9, 52, 45, 14, WHITE, 0), rect(2, 2, 52, 52, 14, None)),
        "gauge_track": gauge_track(),
        "divider": svg(32, 4, rect(0, 0, 32, 4, 2, TAN, 0), border="4 0 4 0"),
        "white": svg(8, 8, rect(0, 0, 8, 8, 0, WHITE, 0), border="2 2 2 2"),
        "rounded": svg(48, 48, rect(0, 0, 48, 48, 20, WHITE, 0), border="22 22 22 22"),
        "disc": svg(128, 128, circle(64, 64, 63, WHITE, 0)),
        "ring": svg(128, 128, circle(64, 64, 58, None, 10, stroke=WHITE)),
        "rays": rays(), "glow": glow(),
        "sparkle": svg(48, 48, path(twinkle(24, 24, 22), WHITE, 2, stroke=WHITE)),
        "confetti": svg(20, 12, rect(0, 0, 20, 12, 3, WHITE, 0)),
    }.items()


def generate():
    for name, picture in pictures():
        yield f"Interface/{name}.svg", picture
