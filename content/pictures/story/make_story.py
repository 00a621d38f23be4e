"""The dialogue overlay's speakers and props, and the pictures of the story and reward popups."""

from artkit import BLUE, CREAM, GOLD, INK, WHITE, WOOD, circle, ellipse, group, light, path, puff, rect, shade, solid, svg
from artkit.paths import box, cord, disc, oval, stroke, twinkle

from pictures.creatures.flock import BREEDS, FAMILY
from pictures.creatures.sheep import sheep_figure
from pictures.creatures.strokes import clipped, flower, heart
from pictures.story.cast import CAST, clover

FACES = (1, 2, 3, 4)
CALM, DELIGHTED = 1, 2
BACKDROPS = {"Boy": "#BFE9FF", "Girl": "#C9EFB0", "OldMan": "#FFE3A8", "Sheep": "#BFE9FF"}
# The portraits that the story cards and reward popups show: the two tellers, and the sheep that hands out the tutorial's
# reward.
MEDALLIONS = {"Girl": (CALM, DELIGHTED), "OldMan": (CALM, DELIGHTED), "Sheep": (DELIGHTED,)}


def centred(width, height, *art):
    return svg(width, height, *art, origin=(width // 2, height // 2))


def layers(speaker):
    yield "body", svg(280, 260, speaker.body, origin=(140, -30))
    yield "arm", svg(160, 160, speaker.arm, origin=(40, 128))
    yield "head", centred(344, 392, speaker.head)
    for face in FACES:
        yield f"eyes_{face}", centred(170, 64, speaker.eyes(face))
        yield f"mouth_{face}", centred(84, 212, speaker.mouth(face))
        yield f"talk_{face}", centred(84, 212, speaker.mouth(face, is_talking=True))
        yield f"brows_{face}", centred(348, 220, speaker.brows(face))


def medallion(name, face):
    """A round portrait whose head stands out of its frame."""
    speaker = CAST[name]
    window = disc(0, 26, 166)
    frame = circle(0, 26, 180, WOOD, 6) + circle(0, 26, 166, BACKDROPS[name], 0)
    return centred(240, 240, group(frame, clipped(window, speaker.body), path(window, None, 5), speaker.whole_head(face),
                                   at=(0, -6), scale=0.59))


def hand():
    glove = "M36 66V16Q36 5 47 5T58 16V46Q72 38 78 52Q92 46 96 60Q110 58 110 74Q112 104 94 116H46Q28 104 12 76Q8 62 20 61Q28 62 36 74Z"
    return svg(118, 146, solid(glove, WHITE, depth=8), stroke("M58 46v20M78 52v16M96 60v12", INK, 3.5),
               solid(box(40, 112, 60, 26, 10), BLUE))


def blossom_tree(x, y, size):
    return group(cord("M0 0Q6 -50 -4 -100M2 -56L34 -96", "#8A5A44", 16), solid(puff(4, -140, 82, 58, 11), "#FFB9D2", depth=14),
                 *(flower(dx, dy, 9, WHITE, line=0) for dx, dy in ((-36, -150), (14, -168), (44, -130), (-6, -122))),
                 at=(x, y), scale=size)


def reunion():
    """A keepsake picture of the girl and her four sheep under the moon."""
    window = box(-296, -256, 592, 512, 14)
    stars = (path(twinkle(x, y, size), "#FFF3B8", 0) for x, y, size in
             ((-250, -220, 10), (-150, -190, 7), (-70, -228, 9), (110, -226, 7), (262, -140, 8), (-272, -150, 6)))
    sky = (rect(-300, -260, 600, 520, 0, "#4A4690", 0), ellipse(0, 60, 460, 220, "#6A5CAB", 0), ellipse(0, 90, 420, 150, "#9A74BF", 0),
           *stars, circle(200, -180, 66, "#FFF3B8", 0, opacity=0.2), circle(200, -180, 46, "#FFF3B8", 0),
           circle(186, -190, 9, "#F2DF94", 0), circle(216, -164, 6, "#F2DF94", 0))
    land = blossom_tree(-236, 70, 1), blossom_tree(250, 80, 0.8), solid(oval(0, 220, 470, 170), "#6FBF8A", depth=12)
    papa, mama, granny, baby = (sheep_figure(breed, "Happy") for breed in FAMILY)
    family = (group(papa, at=(-186, 150), scale=1.7, flip=True), group(mama, at=(190, 150), scale=1.65),
              group(CAST["Girl"].portrait(DELIGHTED), at=(-6, 10), scale=0.68),
              solid(puff(0, 290, 330, 84, 30), "#84CF96", depth=10),
              group(granny, at=(-160, 246), scale=1.55, flip=True), group(baby, at=(96, 240), scale=1.2))
    hearts = (path(heart(x, y, size), "#FF7FA0", 3) for x, y, size in ((-128, -70, 15), (-92, -136, 10), (124, -84, 12)))
    flowers = (flower(x, y, 11, WHITE) for x, y in ((-268, 236), (-10, 236), (206, 228), (256, 240)))
    return centred(640, 560, solid(box(-316, -276, 632, 552, 26), CREAM), clipped(window, *sky, *land, *family, *hearts, *flowers),
                   path(window, None))


def new_pasture():
    """Fresh grass behind a new fence, with its first tenant."""
    grass = "#9BDB66"
    pickets = (solid(f"M{x - 10} 30V-22L{x} -36L{x + 10} -22V30Z", CREAM, 3.5) for x in range(-150, 151, 30))
    stripes = stroke("".join(f"M{x} 0l-30 120" for x in range(-150, 200, 70)), light(grass, 0.25), 30)
    ground = oval(0, 56, 200, 56)
    tenant = sheep_figure(next(iter(BREEDS.values())), "Happy")
    return centred(420, 250, solid(ground, grass, depth=10), clipped(oval(0, 52, 190, 46), stripes),
                   cord("M-160 -8H160M-160 14H160", shade(CREAM, 0.12), 6, 3), *pickets, group(tenant, at=(6, 84), scale=1.55),
                   clover(-140, 62, 0.9), flower(140, 62, 14, WHITE), flower(108, 84, 11, "#FF9FB8"), flower(-100, 86, 11, GOLD, WHITE))


def generate():
    for name, speaker in CAST.items():
        for layer, picture in layers(speaker):
            yield f"UI/Characters/{name}/{layer}.svg", picture
    for name, faces in MEDALLIONS.items():
        for face in faces:
            yield f"Icons/Story/{name}{'_delighted' if face == DELIGHTED else ''}.svg", medallion(name, face)
    yield "UI/Dialogue/hand.svg", hand()
    yield "UI/Dialogue/spotlight.svg", svg(64, 64, rect(0, 0, 64, 64, 28, WHITE, 0), border="30 30 30 30")
    outline = rect(6, 6, 68, 68, 30, None, 11, stroke=GOLD) + rect(6, 6, 68, 68, 30, None, 4, stroke=WHITE)
    yield "UI/Dialogue/spotlight_outline.svg", svg(80, 80, outline, border="38 38 38 38")
    yield "UI/Dialogue/reunion.svg", reunion()
    yield "Image/Reward/new_pasture.svg", new_pasture()
