"""A farm's medals: four that all farms share, a fifth of its own, and the strap that they hang from."""

from artkit import GOLD, INK, WHITE, circle, element, ellipse, group, light, path, puff, rect, ring, shade, solid, star, svg
from artkit.paths import disc, stroke, twinkle
from pictures.farm.factories import BUILDINGS
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW, OASIS
from pictures.voyage.islands import SKIES

#: The rim's outline, the metal, and the face's colour.
RANKS = ((disc(0, 0, 80), "#D98E55", "#B9703C"), (puff(0, 0, 78, 78, 16), "#D5DEE8", "#9FB0C6"),
         (star(0, 0, 92, 76, 16), GOLD, "#E8961E"), (star(0, 0, 96, 72, 10), "#8FE8DC", "#2FA9A6"))
STRAPS = {MEADOW: ("#5DBB4C", "#FFE680"), HIGHLAND: ("#E0672F", "#FFD98A"), OASIS: ("#2FBFC0", "#FFE9B0"),
          FJORD: ("#4585D0", WHITE), BLOSSOM: ("#6A56B8", "#FBC4DC")}


def sheep_relief(metal):
    face = light(metal, 0.25)
    ears = "".join(group(ellipse(28, 2, 13, 7, face, 3), rotate=angle, flip=angle < 0) for angle in (14, -14))
    return (path(puff(0, -2, 33, 30, 10), light(metal, 0.75), 3) + ears + ellipse(0, 7, 20, 21, face, 3)
            + path(puff(0, -14, 15, 7, 6), light(metal, 0.75), 3) + circle(-8, 6, 2.8, INK, 0) + circle(8, 6, 2.8, INK, 0)
            + stroke("M0 13v4m-6 0q3 4 6 0q3 4 6 0", INK, 2))


def medal(rim, metal, face, rank):
    loop = circle(0, -88, 11, None, 13) + circle(0, -88, 11, None, 6, stroke=metal)
    places = ring(0, 0, 66, 66, 14, 7 - (rank - 1) / 2)[:rank]
    stars = "".join(path(star(x, y, 14, 7), "#FFF3B0", 2.5) for x, y in places)
    return svg(212, 212, loop, solid(rim, metal, depth=8), face, circle(0, 0, 58, None, 3.5),
               circle(0, 0, 66, None, 2.5, stroke=light(metal, 0.7), stroke_dasharray="1 8"), stars,
               path(twinkle(-52, -52, 15), WHITE, 0), origin=(106, 108))


def shared_medal(index):
    rim, metal, face = RANKS[index]
    return medal(rim, metal, circle(0, 0, 58, face, 0) + group(sheep_relief(metal), at=(0, -2), scale=1.2), index + 1)


def own_medal(theme):
    window = element("clipPath", circle(0, 0, 58, WHITE, 0), id="face")
    view = group(circle(0, 0, 58, SKIES[theme][0], 0), ellipse(0, 58, 90, 34, theme.ground, 3),
                 group(BUILDINGS[theme](), at=(2, 36), scale=0.32), clip_path="url(#face)")
    jewels = "".join(circle(x, y, 7, STRAPS[theme][0], 2.5) for x, y in ring(0, 0, 76, 76, 12) if -70 < y < 30)
    return medal(star(0, 0, 100, 78, 12), GOLD, window + view + jewels, len(RANKS) + 1)


def strap(theme):
    cloth, stripe = STRAPS[theme]

    def band(colour, flip):
        outline = "M-84 4H-30L26 112H-26Z"
        return group(path(outline, colour, 0), path("M-65 4H-49L8 112H-8Z", stripe, 0), path(outline), flip=flip)

    return svg(180, 132, band(shade(cloth), True), band(cloth, False), rect(-31, 104, 62, 22, 7, GOLD), origin=(90, 0))
