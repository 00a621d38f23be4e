"""The palette and the SVG strokes that every picture is drawn with. Sizes are canvas units, y down."""

import math

INK = "#4A3426"
CREAM = "#FFF6E0"
WOOD = "#B9793F"
GREEN = "#6CC24A"
BLUE = "#3FA9F5"
VIOLET = "#B061E0"
RED = "#E8584B"
GOLD = "#FFC93C"
WHITE = "#FFFFFF"
LINE = 4


def mix(a, b, share):
    """The colour `share` of the way from a to b."""
    channels = [(int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02X}" for x, y in channels)


def shade(colour, share=0.22):
    return mix(colour, "#5A3550", share)


def light(colour, share=0.4):
    return mix(colour, "#FFFDF0", share)


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """An XML element. Underscores in attribute names become hyphens, and None drops the attribute."""
    text = "".join(f' {name.rstrip("_").replace("_", "-")}="{number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{''.join(children)}</{tag}>" if children else f"<{tag}{text}/>"


def svg(width, height, *children, origin=(0, 0), border=None):
    """A picture. `origin` is where (0, 0) lies in it; `border` is "left top right bottom" for nine-slicing."""
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=f"{-origin[0]} {-origin[1]} {width} {height}", data_border=border,
                   stroke_linejoin="round", stroke_linecap="round")


def shape(tag, fill, line=LINE, stroke=INK, opacity=None, **attributes):
    """An outlined shape; line=0 leaves the outline out."""
    painted = [name for name, paint in (("fill", fill), ("stroke", line)) if paint]
    if opacity is not None and len(painted) == 1:
        # The opacity of a shape's only paint looks the same and draws without a layer of its own, several times faster.
        name = f"{painted[0]}_opacity"
        attributes[name] = attributes.get(name, 1) * opacity
        opacity = None
    return element(tag, fill=fill or "none", stroke=stroke if line else None, stroke_width=line or None,
                   opacity=opacity, **attributes)


def circle(x, y, radius, fill, line=LINE, **attributes):
    return shape("circle", fill, line, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, rx, ry, fill, line=LINE, **attributes):
    return shape("ellipse", fill, line, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def rect(x, y, width, height, radius, fill, line=LINE, **attributes):
    return shape("rect", fill, line, x=x, y=y, width=width, height=height, rx=radius, **attributes)


def path(data, fill=None, line=LINE, **attributes):
    return shape("path", fill, line, d=data, **attributes)


def group(*children, at=(0, 0), scale=1, rotate=0, flip=False, **attributes):
    steps = [f"translate({number(at[0])} {number(at[1])})" if at != (0, 0) else "",
             f"rotate({number(rotate)})" if rotate else "",
             f"scale({-scale if flip else scale:g} {scale:g})" if flip or scale != 1 else ""]
    return element("g", *children, transform=" ".join(filter(None, steps)) or None, **attributes)


def shadow(x, y, rx, ry):
    """The soft patch under whatever stands on the ground."""
    return ellipse(x, y, rx, ry, INK, 0, opacity=0.2)


def polygon(points):
    """Path data through the points, closed."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def ring(x, y, rx, ry, count, phase=0.0):
    """`count` points round an ellipse, clockwise from the top."""
    angles = (math.tau * (i + phase) / count for i in range(count))
    return [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]


def puff(x, y, rx, ry, bumps, roundness=0.6, phase=0.0):
    """Path data for a scalloped ellipse: fleece, cloud, bush, smoke."""
    return scallops(ring(x, y, rx, ry, bumps, phase), roundness)


def scallops(points, roundness=0.6):
    """Path data for a closed outline that bulges between its points, which run clockwise."""
    data = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip(points[-1:] + points, points):
        radius = math.dist(before, point) * roundness
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return data + "Z"


def star(x, y, outer, inner, tips=5):
    """Path data for a star."""
    pairs = zip(ring(x, y, outer, outer, tips), ring(x, y, inner, inner, tips, 0.5))
    return polygon(point for pair in pairs for point in pair)


def solid(data, colour, line=LINE, depth=6):
    """A path as the house style has it: base colour, a shade along the bottom, a highlight along the top, outline."""
    name = f"c{sum(map(lambda pair: pair[0] * ord(pair[1]), enumerate(data, 1))):x}"
    lifted = element("clipPath", element("path", d=data, transform=f"translate({-depth / 3:.1f} {-depth})"), id=name + "l")
    lit = group(path(data, light(colour), 0), path(data, colour, 0, transform=f"translate(0 {depth / 2:.1f})"),
                clip_path=f"url(#{name}l)")
    return (element("clipPath", element("path", d=data), id=name) + lifted
            + group(path(data, shade(colour), 0), lit, clip_path=f"url(#{name})") + (path(data, None, line) if line else ""))
