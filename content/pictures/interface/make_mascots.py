"""The sheep that keep the shared popups company."""

from artkit import BLUE, ellipse, group, svg
from artkit.paths import cord
from pictures.creatures.flock import BREEDS
from pictures.creatures.sheep import sheep_figure
from pictures.icons import symbols

SHEEP = next(iter(BREEDS.values()))


def scene(mood, *extras):
    grass = ellipse(0, 0, 104, 20, "#A9D977", 0)
    return svg(240, 220, grass, group(sheep_figure(SHEEP, mood), at=(2, 2), scale=1.6), *extras, origin=(120, 196))


def snore(x, y, size):
    return group(cord("M-10-10H10L-10 10H10", BLUE, 5, 3), at=(x, y), scale=size, rotate=-10)


def generate():
    moon = group(symbols.moon(), at=(84, -162), scale=0.68)
    yield "Interface/sleeping_sheep.svg", scene("Content", snore(-98, -138, 0.75), snore(-72, -170, 1.05), moon)
    hearts = [group(symbols.heart(), at=place, scale=size, rotate=turn)
              for place, size, turn in (((-92, -156), 0.46, -18), ((-50, -176), 0.3, 8), ((92, -150), 0.38, 20))]
    yield "Interface/happy_sheep.svg", scene("Happy", *hearts)
