"""The hand lettering of the two logos. A letter is one fat pen stroke along its skeleton, standing on y = 0."""

from artkit import INK, WHITE, element, group, light, path, puff, shade, solid, svg
from artkit.paths import oval, stroke

from pictures.creatures.sheep import Breed, head
from pictures.icons.symbols import clover

PEN = 31
EDGE = 6
DEPTH = 9
#: The size of a letter's picture, and where its baseline's middle lies in it.
CELL = (180, 230)
FOOT = (90, 190)

#: Each letter's advance and its skeleton, centred on x = 0.
SKELETONS = {
    "B": (118, "M-36 0Q-32 -70 -38 -140Q34 -152 32 -110Q30 -82 -12 -78Q44 -80 42 -36Q38 8 -36 0"),
    "C": (124, "M44 -118Q40 -152 8 -150Q-48 -144 -48 -66Q-46 4 4 4Q30 4 44 -16"),
    "d": (108, "M30 -66Q20 -88 -4 -86Q-36 -80 -34 -38Q-32 2 -4 0Q20 -2 30 -26M34 -146Q28 -70 31 -20Q32 -2 42 0"),
    "e": (98, "M-28 -40Q32 -34 30 -64Q26 -88 0 -88Q-34 -84 -33 -42Q-30 2 4 1Q20 0 30 -8"),
    "f": (72, "M-6 4Q-4 -50 -7 -108Q-6 -152 24 -148Q32 -146 36 -140M-26 -82L24 -86"),
    "i": (48, "M0 0Q2 -44 0 -84M0 -130v-1"),
    "l": (50, "M-2 -146Q-6 -70 -4 -22Q-3 2 12 0"),
    "n": (104, "M-31 0Q-28 -44 -32 -86M-28 -52Q-16 -90 10 -86Q34 -82 31 -44L32 0"),
    "o": (104, oval(0, -43, 33, 44)),
    "r": (80, "M-20 0Q-17 -44 -22 -86M-17 -48Q-8 -92 24 -84"),
    "v": (96, "M-32 -86Q-20 -34 0 0Q22 -36 32 -88"),
    "w": (146, "M-54 -86Q-46 -36 -29 0Q-10 -26 0 -62Q10 -26 29 0Q48 -36 54 -88"),
}


def pen_letter(character, colour):
    """Outlined, standing out from the page, and lit from above."""
    skeleton = SKELETONS[character][1]
    lowered = f"translate(0 {DEPTH})"
    outline = stroke(skeleton, INK, PEN + 2 * EDGE) + stroke(skeleton, INK, PEN + 2 * EDGE, transform=lowered)
    ramp = element("linearGradient", element("stop", offset=0, stop_color=light(colour, 0.42)), element("stop", offset=1, stop_color=colour),
                   id="ramp", gradientUnits="userSpaceOnUse", x1=0, y1=-150, x2=0, y2=-30)
    gleam = stroke(skeleton, WHITE, 7, opacity=0.65, transform="translate(-5 -5)", stroke_dasharray="24 14 0.1 400")
    return ramp + outline + stroke(skeleton, shade(colour, 0.34), PEN, transform=lowered) + stroke(skeleton, "url(#ramp)", PEN) + gleam


def clover_letter():
    """A lucky clover, for an o."""
    return group(group(clover(INK, 8), at=(0, 4)), clover("#3FB558", 3.8), at=(0, -46), scale=1.5, rotate=-8)


def sheep_letter():
    """A sheep's face in its fleece, for an o."""
    fleece = puff(0, -42, 50, 52, 11, 0.58)
    return (path(fleece, INK, 2 * EDGE, transform=f"translate(0 {DEPTH - 3})") + solid(fleece, WHITE, EDGE, 9)
            + group(head(Breed(WHITE), "happy"), at=(1, -39), scale=1.62))


def letter_picture(art):
    return svg(*CELL, art, origin=FOOT)


def word(name, letters, arch, first_pop):
    """The files of a word whose letters pop up in turn ("Logo") and then sway ("Idle").
    `letters` holds (advance, drawing) pairs; the middle of the word stands `arch` units above its ends."""
    half = sum(advance for advance, _ in letters) / 2
    pen, images, pops, waves = -half, [], [], []
    for index, (advance, art) in enumerate(letters):
        x, node = pen + advance / 2, f"Letter{index}"
        pen += advance
        yield f"Startup/{name}/{node}.svg", letter_picture(art)
        tilt = -x / half * arch / 5 + (2 if index % 2 else -2)
        images.append(element("Image", name=node, sprite=f"Startup/{name}/{node}", pivot=f"0.5 {1 - FOOT[1] / CELL[1]:.3f}",
                              x=x, y=arch * (1 - (x / half) ** 2), rotation=tilt))
        pop, hop = first_pop + index * 0.045, 0.05 + index * 0.07
        pops.append(element("Track", target=node, property="scale", keys=f"0: 0; {pop:.2f}: 0; {pop + 0.3:.2f}: 1 outBack"))
        waves.append(element("Track", target=node, property="y", keys=f"{hop:.2f}: 0; {hop + 0.2:.2f}: 16; {hop + 0.45:.2f}: 0"))
    clips = element("Clip", *pops, name="Logo", next="Idle"), element("Clip", *waves, name="Idle", length=2.6, loop="true")
    yield f"Startup/{name}.xml", element("Rect", *images, *clips, size=0, play="Logo")


def written(text, colour):
    return [(SKELETONS[character][0], pen_letter(character, colour)) for character in text]


def game_name():
    green, gold = "#62C23E", "#FFAE2B"
    letters = (written("Cl", green) + [(116, clover_letter())] + written("ver", green)
               + written("f", gold) + [(122, sheep_letter())] + written("ld", gold))
    return word("GameName", letters, arch=34, first_pop=0.2)


def maker_name():
    return word("MakerName", written("Brindlow", "#F2784B"), arch=0, first_pop=0.55)
