"""The animated models of the creatures, for the farm and for the interface."""

from pictures.creatures import motions
from pictures.creatures.animals import SHEEPDOGS, WILD_ANIMALS, animal_rig
from pictures.creatures.flock import BREEDS
from pictures.creatures.models import ModelWriter
from pictures.creatures.people import MANAGERS, person_rig
from pictures.creatures.rig import Part
from pictures.creatures.sheep import sheep_rig
from pictures.creatures.vehicles import CARTS, FARM_BOATS, PILE_BOUNDS, PILES, SHIPS, cart_rig, ship_rig, wool_pile, worker_rig

CLIPS = {"Sheep": motions.SHEEP, "Animal": motions.ANIMAL, "Person": motions.PERSON, "Worker": motions.WORKER, "Ship": motions.SHIP}
FARM_SCALE = 0.85
INTERFACE_SCALE = 1.2


def clips(rig):
    return f"Game/Unit/Clips/{rig}"


def add_for_both(models, family, name, rig, clip_path, farm_scale=FARM_SCALE):
    models.add(f"Game/Unit/{family}/Animation/{name}", rig, clips=clip_path, scale=farm_scale, bounded=True)
    models.add(f"UI/{family}/Animation/{name}", rig, clips=clip_path, scale=INTERFACE_SCALE)


def add_animals(models):
    for name, breed in BREEDS.items():
        add_for_both(models, "Sheep", name, sheep_rig(breed), clips("Sheep"))
    for number, dog in enumerate(SHEEPDOGS, 1):
        add_for_both(models, "Sheepdog", f"Sheepdog_{number}", animal_rig(dog), clips("Animal"))
    for number, animal in enumerate(WILD_ANIMALS, 1):
        add_for_both(models, "Sheepdog", f"Wild_Animal_{number}", animal_rig(animal), clips("Animal"))
        add_for_both(models, "WildAnimal", f"Wild_Animal_{number}", animal_rig(animal, tame=False), clips("Animal"), INTERFACE_SCALE)


def add_factory_crew(models):
    for number, outfit in enumerate(MANAGERS, 1):
        models.add(f"Game/Unit/Manager/Animation/Manager_{number}", person_rig(outfit, ("Calm", "Happy")), clips=clips("Person"))
    models.add("Game/Unit/Worker/Animation/Worker_1", worker_rig(), clips=clips("Worker"), scale=0.92)
    for skin in range(len(CARTS)):
        models.add(f"Game/Unit/Worker/Parts/Cart/Cart_{skin + 1}", *cart_rig(skin))
    for step in range(len(PILES)):
        models.files[f"Game/Unit/Worker/Parts/wool_{step + 1}.svg"] = Part("Pile", wool_pile(step), PILE_BOUNDS).picture()
    for skin in range(len(SHIPS)):
        models.add(f"Game/Unit/Transport/Animation/Transport_{skin + 1}", *ship_rig(skin), clips=clips("Ship"))
    for farm in range(len(FARM_BOATS)):
        models.add(f"Game/Unit/Transport/Animation/Theme_{farm + 1:02}/Transport_1", *ship_rig(0, farm), clips=clips("Ship"))


def generate():
    for rig, text in CLIPS.items():
        yield f"{clips(rig)}.anim", text
    models = ModelWriter()
    add_animals(models)
    add_factory_crew(models)
    yield from models.files.items()
