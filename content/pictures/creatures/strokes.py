"""The strokes that all creatures share: a finer outline, eyes, cheeks and small ornaments."""

import zlib

from artkit import INK, WHITE, circle, element, ellipse, group, path, paths, ring, solid

OUTLINE = 3.2
FINE = 2.2
BLUSH = "#FF8FA0"
TONGUE = "#F2707F"
LEAF = "#62B84A"


def form(data, colour, depth=4):
    """A shaded, outlined shape at the scale of a creature."""
    return solid(data, colour, OUTLINE, depth)


def flat(data, colour, line=FINE):
    return path(data, colour, line)


def stroke(data, colour=INK, width=FINE, **attributes):
    return paths.stroke(data, colour, width, **attributes)


def tube(data, colour, width):
    """An outlined line: an antler, a handle, a rope."""
    return paths.cord(data, colour, width, FINE)


def clipped(data, *children):
    """The children, cut to the inside of a path."""
    name = f"k{zlib.crc32(data.encode()):x}"
    return element("clipPath", element("path", d=data), id=name) + group(*children, clip_path=f"url(#{name})")


def marked(data, colour, *markings, depth=4):
    """A shaded shape with markings that stay inside its outline."""
    return solid(data, colour, 0, depth) + clipped(data, *markings) + path(data, None, OUTLINE)


def mirrored(*children):
    """The children and their mirror image about x = 0."""
    return group(*children) + group(*children, flip=True)


def eye(x, y, mood="calm", size=3.4, on_dark=False):
    """One eye. Moods: calm, content or happy, asleep, shocked."""
    lash = WHITE if on_dark else INK
    if mood in ("content", "happy"):
        return stroke(f"M{x - size} {y + 1}q{size} {-size * 1.7} {2 * size} 0", lash, 2.4)
    if mood == "asleep":
        return stroke(f"M{x - size} {y}q{size} {size * 1.3} {2 * size} 0", lash, 2.4)
    if mood == "shocked":
        return circle(x, y, size * 1.65, WHITE, 1.6) + circle(x, y, size * 0.5, INK, 0)
    white = ellipse(x + 0.5, y, size * 1.5, size * 1.7, WHITE, 0) if on_dark else ""
    return (white + ellipse(x, y, size * 0.92, size * 1.16, "#33221A", 0)
            + circle(x - size * 0.28, y - size * 0.42, size * 0.38, WHITE, 0))


def cheek(x, y, size=4):
    return ellipse(x, y, size, size * 0.66, BLUSH, 0, opacity=0.65)


def flower(x, y, radius, petal, heart="#FFC93C", petals=5, line=1.8):
    centres = ring(x, y, radius * 0.6, radius * 0.6, petals)
    size = radius * 2.3 / petals
    edge = "".join(circle(cx, cy, size, petal, line * 2) for cx, cy in centres) if line else ""
    return edge + "".join(circle(cx, cy, size, petal, 0) for cx, cy in centres) + circle(x, y, radius * 0.34, heart, 0)


def leaf(x, y, length, angle, colour=LEAF):
    """A leaf that grows from (x, y), straight up at angle 0."""
    data = f"M0 0Q{-length * 0.55:.1f} {-length * 0.55:.1f} 0 {-length}Q{length * 0.55:.1f} {-length * 0.55:.1f} 0 0Z"
    return group(flat(data, colour), at=(x, y), rotate=angle)


def heart(x, y, size):
    """Path data for a heart."""
    return (f"M{x} {y + size}C{x - size * 2} {y - size * 0.3} {x - size * 0.7} {y - size * 1.5} {x} {y - size * 0.5}"
            f"C{x + size * 0.7} {y - size * 1.5} {x + size * 2} {y - size * 0.3} {x} {y + size}Z")


def bow(x, y, colour, scale=1, rotate=0):
    loops = mirrored(flat("M0 0L9 -6Q13 0 9 6Z", colour))
    return group(loops, circle(0, 0, 2.8, colour, FINE), at=(x, y), scale=scale, rotate=rotate)
