"""The stall that welcomes the player to the shop. Its keeper stands between the wall and the counter."""

from artkit import GREEN, RED, WOOD, light, rect, shade, solid, svg
from artkit.paths import box, stroke
from pictures.creatures import wardrobe as wear
from pictures.creatures.sheep import Breed
from pictures.icons import symbols, wealth
from pictures.shop.props import GEM, bottle, place, ticket

KEEPER = Breed("#FFFDF6", on_head=wear.bowler(), on_face=wear.glasses(), on_neck=wear.bow_tie(GREEN))


def wall():
    timber = "#E7C08A"
    planks = stroke("".join(f"M{x} 0V260" for x in range(45, 720, 90)), shade(timber, 0.14), 3)
    shelf = solid(box(8, 126, 226, 15, 6), WOOD, depth=4)
    bottles = "".join(bottle(multiple, 40 + 54 * i, 94, 0.55) for i, multiple in enumerate((2, 3, 10, 50)))
    return svg(720, 260, rect(0, 0, 720, 260, 0, timber, 0), planks, bottles, shelf)


def counter():
    boards = stroke("".join(f"M{x} 112V176" for x in range(60, 720, 100)), shade(WOOD, 0.3), 3)
    wares = (place(wealth.HEAPS["gem_chest"], 70, 52, 0.56) + place(GEM, 134, 80, 0.36, 20) + ticket(176, 72, 0.42, -10)
             + place(symbols.gift(RED), 682, 66, 0.66))
    return svg(720, 180, rect(-6, 104, 732, 72, 0, shade(WOOD, 0.1)), boards, solid(box(-12, 90, 744, 24, 8), light(WOOD, 0.2), depth=5), wares)


def pictures():
    yield "stall/wall", wall()
    yield "stall/counter", counter()
