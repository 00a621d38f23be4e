"""The figures and props of the random events."""

from artkit import BLUE, CREAM, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, element, ellipse, group, light, shade, shadow, solid, svg
from artkit.paths import box, cord, oval, stroke

from pictures.creatures.models import ModelWriter
from pictures.creatures.people import person_rig
from pictures.events import event_motions, mole
from pictures.events.angel import ANGELS, angel_rig
from pictures.events.visitors import ARTIST, CHORUS, MUSICIANS, VIKING, easel, guitar, musician_rig

CLIPS = {"Musician": event_motions.MUSICIAN, "Singer": event_motions.SINGER, "Viking": event_motions.VIKING, "Angel": event_motions.ANGEL}
BALLOON_COLOURS = (RED, GOLD, GREEN, BLUE, VIOLET)
#: People are drawn looking right, and the farm's characters face left.
FACING_LEFT = "-1 1"


def clips(rig):
    return f"Game/Unit/Clips/{rig}"


def add_figures(models):
    band = [(f"Musician_{number}", musician_rig(*cast), "Musician") for number, cast in enumerate(MUSICIANS, 1)]
    band += [(f"Musician_Chorus_{number}", musician_rig(outfit), "Singer") for number, outfit in enumerate(CHORUS, 1)]
    for name, rig, motion in band:
        models.add(f"Game/Unit/Musician/Animation/{name}", rig, clips=clips(motion), scale="-0.85 0.85" if motion == "Singer" else FACING_LEFT)
        models.add(f"UI/Musician/Animation/{name}", rig, clips=clips(motion), scale=1.8)
    models.add("Game/Unit/Artist/Artist", person_rig(ARTIST, ("Calm", "Happy")), clips=clips("Person"), scale=FACING_LEFT)
    models.add("UI/Event/Viking", person_rig(VIKING, ("Calm", "Happy", "Sad")), clips=clips("Viking"), scale=1.85)


def add_angels(models):
    for number, angel in enumerate(ANGELS, 1):
        figure = f"UI/AngelSheepTitle/AngelSheepTitle_{number}"
        models.add(figure, angel_rig(*angel), clips=clips("Angel"), scale=1.6)
        models.files[f"UI/AngelSheep/AngelSheep_{number}.xml"] = element("Include", src="UI/AngelSheep/Flyer", figure=figure)


def note(colour=WHITE):
    heads = solid(oval(-13, 14, 9, 7), colour, 3, 2) + solid(oval(11, 10, 9, 7), colour, 3, 2)
    return cord("M-6 12V-14L18 -19V8", colour, 4.5, 3) + heads + stroke("M-6 12V0M18 8V-4", colour, 4.5)


def balloon(colour):
    return (stroke("M0 40q-9 16 0 28t0 26", WHITE, 2.4) + solid("M0 34l-7 10h14Z", colour, 3, 1)
            + solid("M0 38C-44 22 -38 -40 0 -40C38 -40 44 22 0 38Z", colour, 3.4)
            + ellipse(-13, -18, 5, 9, WHITE, 0, opacity=0.7, transform="rotate(25 -13 -18)"))


def signpost():
    """A finger post at the roadside: its plank reaches back over the road and points into the glade."""
    plank = solid("M-104 -150H16L40 -112L16 -74H-104a14 14 0 0 1 -14 -14V-136a14 14 0 0 1 14 -14Z", WOOD)
    face = solid("M-99 -141H12L29 -112L12 -83H-99a9 9 0 0 1 -9 -9V-132a9 9 0 0 1 9 -9Z", CREAM, 2.5, 2)
    return shadow(0, -1, 34, 9) + solid(box(-10, -160, 20, 160, 6), shade(WOOD, 0.15)) + plank + face


def treasure_map():
    paper = "M-128 -84Q-60 -98 0 -86T128 -88Q138 0 126 84Q60 98 0 86T-126 88Q-138 0 -128 -84Z"
    island = solid("M-104 20Q-112 -48 -44 -56Q0 -76 48 -58Q116 -52 106 14Q100 66 30 62Q-10 76 -50 62Q-100 62 -104 20Z", light(GREEN, 0.3), 3)
    fences = "".join(group(cord("M-20 -4h40M-20 5h40", "#D9A866", 3, 2), cord("M-14 -11v22M0 -11v22M14 -11v22", WOOD, 4, 2), at=spot)
                     for spot in ((-58, -28), (6, 44)))
    trail = stroke("M-80 30Q-44 52 -28 16T14 -10Q34 -2 46 -16", INK, 4, stroke_dasharray="7 10")
    return solid(paper, "#F7E3B0") + island + fences + trail + cord("M54 -40l26 26M80 -40l-26 26", RED, 8, 3)


def ground_patch():
    tufts = "".join(stroke(f"M{x} {y}l-4 -8M{x + 4} {y}v-11M{x + 8} {y}l4 -8", shade(GREEN, 0.25), 3) for x, y in ((-140, 6), (-96, 18), (108, 14), (138, 0)))
    return solid(oval(0, 0, 172, 30), GREEN) + tufts


def stage():
    boards = stroke("M-110 -17L-130 14M-55 -23L-66 21M0 -25V24M55 -23L66 21M110 -17L130 14", shade(WOOD, 0.1), 2.5)
    return solid("M-170 0v14a170 26 0 0 0 340 0V0Z", shade(WOOD, 0.15)) + solid(oval(0, 0, 170, 26), "#E2B073") + boards


def bunting():
    def flag(index):
        x = index * 58
        return group(solid("M-21 0H21L0 40Z", BALLOON_COLOURS[index % len(BALLOON_COLOURS)], 3, 3), at=(x, 26 - x * x / 2400), rotate=-x / 21)
    return stroke("M-250 0Q0 52 250 0", INK, 4) + "".join(flag(index) for index in (-4, -3, -2, 2, 3, 4))


def props():
    """(name, width, height, origin, drawing)."""
    yield "mole", 76, 104, (38, 87), mole.mole()
    yield "mole_laughing", 76, 104, (38, 87), mole.mole("happy")
    yield "mole_hole", 120, 60, (60, 30), mole.hole()
    yield "mole_rim", 120, 60, (60, 30), mole.rim()
    yield "mole_bump", 120, 60, (60, 30), mole.bump()
    yield "mole_caught", 120, 120, (60, 89), mole.mole_figure("happy")
    yield "clod", 20, 20, (10, 10), mole.clod()
    yield "shovel", 44, 114, (22, 97), mole.shovel()
    yield "easel", 84, 136, (42, 126), easel()
    yield "guitar", 96, 96, (48, 48), group(group(guitar(), at=(-4, 30)), rotate=-22, scale=1.22, at=(-6, 10))
    yield "note", 56, 56, (28, 28), note()
    yield "signpost", 162, 176, (120, 165), signpost()
    yield "treasure_map", 280, 200, (140, 100), treasure_map()
    yield "ground_patch", 352, 68, (176, 34), ground_patch()
    yield "stage", 348, 76, (174, 31), stage()
    yield "bunting", 520, 72, (260, 6), bunting()
    for number, colour in enumerate(BALLOON_COLOURS, 1):
        yield f"balloon_{number}", 76, 144, (38, 45), balloon(colour)


def generate():
    for rig, text in CLIPS.items():
        yield f"{clips(rig)}.anim", text
    models = ModelWriter()
    add_figures(models)
    add_angels(models)
    yield from models.files.items()
    for name, width, height, origin, drawing in props():
        yield f"Image/Event/{name}.svg", svg(width, height, drawing, origin=origin)
