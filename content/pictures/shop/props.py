"""What the shop's pictures have in common: painted panels, and the wares as they lie about."""

import math

from artkit import INK, WHITE, element, group, light, path, polygon, puff, rect, shade, svg
from artkit.paths import box, cord, disc, twinkle
from pictures.icons import items, symbols, wealth

GEM = wealth.gem()
COIN = wealth.coin()


def place(drawing, x, y, scale=1, rotate=0):
    return group(drawing, at=(x, y), scale=scale, rotate=rotate)


def bottle(multiple, x, y, scale=1, rotate=0):
    return place(items.boost(multiple), x, y, scale, rotate)


def ticket(x, y, scale=1, rotate=0):
    """A time ticket with an hourglass where its time would be printed."""
    return place(items.ticket() + place(symbols.hourglass(), 0, 0, 0.58), x, y, scale, rotate)


def question_mark(colour=WHITE):
    return cord("M-15-16C-15-38 17-38 17-17C17-4 1-5 1 9", colour, 11) + path(disc(1, 29, 8.5), colour)


def glints(*places, colour=WHITE):
    """Each place is x, y and radius."""
    return "".join(path(twinkle(*spot), colour, 0) for spot in places)


def cloud(x, y, width, opacity=0.9):
    return path(puff(x, y, width / 2, width / 6, 8), WHITE, 0, fill_opacity=opacity)


def sunburst(x, y, colour=WHITE, opacity=0.22, count=14):
    reach = 800

    def tip(turn):
        angle = math.tau * turn / count
        return x + reach * math.cos(angle), y + reach * math.sin(angle)

    return path("".join(polygon([(x, y), tip(ray), tip(ray + 0.5)]) for ray in range(count)), colour, 0, fill_opacity=opacity)


def halo(x, y, radius, colour=WHITE, opacity=0.8):
    name = f"halo{colour[1:]}"
    stops = [element("stop", offset=offset, stop_color=colour, stop_opacity=share) for offset, share in ((0.15, 1), (1, 0))]
    return element("radialGradient", *stops, id=name) + path(disc(x, y, radius), f"url(#{name})", 0, fill_opacity=opacity)


def panel(width, height, top, bottom, rim, *scene, wares=()):
    """A scene before a sky that runs from `top` to `bottom`, in a rounded frame with a lower lip.
    The frame does not cut the `wares`, which makes them much quicker to draw."""
    window = box(9, 9, width - 18, height - 25, 20)
    stops = element("stop", offset=0, stop_color=top), element("stop", offset=1, stop_color=bottom)
    return svg(width, height,
               element("linearGradient", *stops, id="sky", x2=0, y2=1), element("clipPath", path(window), id="window"),
               rect(2, 2, width - 4, height - 4, 27, shade(rim, 0.3)), rect(4, 4, width - 8, height - 15, 25, light(rim, 0.15), 0),
               group(path(window, "url(#sky)", 0), *scene, clip_path="url(#window)"),
               path(window, None, 2.5, stroke=INK, stroke_opacity=0.45), *wares)
