"""The shop's pictures, and the three sheep who work there."""

from pictures.creatures.models import ModelWriter
from pictures.creatures.sheep import sheep_rig
from pictures.shop import gem_packs, lucky_draw, packages, pieces_chest, stall

STAFF = {"Keeper": stall.KEEPER, "Wizard": lucky_draw.WIZARD, "Miner": pieces_chest.MINER}


def generate():
    for subject in (gem_packs, packages, lucky_draw, pieces_chest, stall):
        for name, picture in subject.pictures():
            yield f"Image/Shop/{name}.svg", picture

    models = ModelWriter()
    for name, breed in STAFF.items():
        models.add(f"UI/Shop/{name}", sheep_rig(breed), clips="Game/Unit/Clips/Sheep")
    yield from models.files.items()
