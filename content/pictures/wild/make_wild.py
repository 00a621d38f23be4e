"""What goes with the wild visitors: their smile, the hand that shows where to tap, and the new arrivals' stage."""

from artkit import GOLD, INK, WHITE, ellipse, group, path, shade, solid, svg
from artkit.paths import box, disc, oval, stroke
from pictures.farm.plants import clover, flower, tuft
from pictures.farm.themes import MEADOW

BLUSH = "#FF8E7A"


def smile():
    bubble = path("M-11-18A44 44 0 1 1 11-18L0-3Z", WHITE)
    face = (solid(disc(0, 0, 31), GOLD, 3.5, 5) + stroke("M-18-4q6-9 12 0M6-4q6-9 12 0", INK, 3.5)
            + path("M-10 6H10Q9 18 0 18Q-9 18-10 6Z", "#C9493F", 3)
            + ellipse(-20, 7, 5.5, 4, BLUSH, 0) + ellipse(20, 7, 5.5, 4, BLUSH, 0))
    return svg(96, 110, bubble, group(face, at=(0, -60)), origin=(48, 110))


def finger():
    glove = ("M-20 6V-46C-20-61 1-61 1-46V-18C4-27 16-25 17-14C21-21 31-19 32-8C37-13 45-10 45 0V16C45 30 38 36 35 42H-10"
             "C-18 32-30 22-40 6C-46-6-33-13-26-3Z")
    return svg(104, 128, solid(glove, WHITE, depth=5), stroke("M1-18v14M17-14v12M32-8v9", INK, 3),
               solid(box(-16, 38, 58, 19, 8), "#3FA9F5", depth=4), origin=(52, 64))


def stage():
    grass = MEADOW.pasture
    growth = [(tuft(shade(grass)), -128, 4), (tuft(shade(grass)), 118, -10), (clover(shade(grass, 0.2)), -70, 26),
              (tuft(shade(grass)), 40, 28), (flower(WHITE), -150, -4), (flower(MEADOW.blooms[2]), 142, 12),
              (flower(MEADOW.blooms[1]), 98, 25), (flower(MEADOW.blooms[2]), -106, 22)]
    return svg(380, 100, solid(oval(0, 0, 184, 44), grass, depth=9),
               *(group(plant, at=(x, y), scale=1.25) for plant, x, y in growth), origin=(190, 50))


def generate():
    for drawing in (smile, finger, stage):
        yield f"Image/Wild/{drawing.__name__}.svg", drawing()
