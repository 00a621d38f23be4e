"""The man of the intro cartoon, his lion costume, and the cartoon's marks."""

from dataclasses import replace

from artkit import CREAM, GOLD, INK, RED, WHITE, circle, ellipse, group, path, puff, shade, solid, star, svg
from artkit.paths import cord, oval

from pictures.creatures import wardrobe as wear
from pictures.creatures.models import ModelWriter
from pictures.creatures.people import HEAD, WORKER, Outfit, person_rig
from pictures.creatures.rig import Part
from pictures.creatures.strokes import TONGUE, flat, form, mirrored, stroke
from pictures.icons.symbols import clover

FUR = "#F7BE4F"
MANE = "#D9682B"

MAN = replace(WORKER, hair="#8A5230", hat=wear.straw_hat() + group(clover(line=7), at=(-10, -23), scale=0.17),
              on_body=WORKER.on_body + flat("M-9 -53Q0 -49 9 -53Q7 -45 0 -42Q-7 -45 -9 -53Z", "#FFE27A", 1.6))


def lion_rig():
    roar = (flat("M-12 9Q-3 6 6 9Q7 22 -3 22T-12 9Z", "#7A2F38", 1.7) + ellipse(-3, 19, 4.5, 2.4, TONGUE, 0)
            + path("M-10 9l2 5l2 -6ZM0 8l2 6l2 -5Z", WHITE, 0) + flat("M-7 3h8l-4 4Z", INK, 1.6))
    whiskers = stroke("M-15 8l-11 -2M-15 11l-10 3M11 8l12 -2M11 11l11 3", INK, 1.3)
    hood = form("M-21 2Q-25 -24 0 -24Q25 -24 21 2Q16 -13 0 -13Q-16 -13 -21 2Z", FUR, 2) + mirrored(circle(16, -22, 7, FUR, 2.8), circle(16, -22, 3, MANE, 0))
    belly = flat(oval(0, -35, 9, 12), CREAM, 1.6) + stroke("M0 -46v21", shade(CREAM, 0.4), 1.6, stroke_dasharray="1 3")
    rig = person_rig(Outfit(FUR, FUR, shoes=MANE, hat=hood, on_face=roar + whiskers + wear.brows(), on_body=belly))
    parts = {part.name: part for part in rig.walk()}
    mane = form(star(0, -3, 45, 34, 14), MANE) + path(puff(0, -2, 29, 28, 12), "#EE8A35", 0)
    parts["Head"].children.insert(0, Part("Mane", group(mane, at=HEAD), (-50, -125, 50, -25), HEAD))
    tail = cord("M-10 -24Q-36 -18 -36 -42", FUR, 4, 2.6) + form(puff(-36, -47, 5, 7, 6), MANE, 2)
    parts["Body"].children.insert(0, Part("Tail", tail, (-48, -62, -2, -14), (-10, -24)))
    return rig


def models():
    writer = ModelWriter()
    writer.add("Startup/Man", person_rig(MAN), clips="Game/Unit/Clips/Person")
    writer.add("Startup/Lion", lion_rig(), clips="Game/Unit/Clips/Person")
    return writer.files.items()


def pictures():
    yield "alarm", svg(120, 120, solid(star(0, 0, 55, 39, 10), GOLD), cord("M0 -24V4M0 23v0.1", RED, 11, 3), origin=(60, 60))
    bulb = solid("M-13 24Q-13 12 -23 0A28 28 0 1 1 23 0Q13 12 13 24Z", "#FFE24A") + path("M-12 24h24v12q-12 10 -24 0Z", "#B9C4CE")
    yield "idea", svg(140, 130, bulb, mirrored(cord("M44 -18h14M32 -48l10 -10", GOLD, 5, 3)), cord("M0 -58v-12", GOLD, 5, 3), origin=(70, 80))
    waves = "".join(cord(f"M{reach} {-reach * 0.7}q{reach * 0.5} {reach * 0.7} 0 {reach * 1.4}", GOLD, 11) for reach in (36, 76, 116))
    yield "roar", svg(170, 200, waves, origin=(0, 100))
