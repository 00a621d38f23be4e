"""Path data for plain shapes, to be given to `solid` or `path`, and strokes with an outline."""

from artkit import INK, LINE, path


def box(x, y, width, height, radius):
    corner = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
            f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z")


def oval(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def twinkle(x, y, radius):
    """A four-pointed glint."""
    return (f"M{x} {y - radius}Q{x} {y} {x + radius} {y}Q{x} {y} {x} {y + radius}"
            f"Q{x} {y} {x - radius} {y}Q{x} {y} {x} {y - radius}Z")


def stroke(data, colour, width, **attributes):
    """A bare line."""
    return path(data, None, width, stroke=colour, **attributes)


def cord(data, colour, width, line=LINE, outline=INK):
    """A thick line with an outline round it."""
    return stroke(data, outline, width + 2 * line) + stroke(data, colour, width)
