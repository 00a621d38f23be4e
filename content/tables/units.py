"""Sheep, dogs, wild visitors and managers, with their grades and skills."""

from columns import numbered
from farms import FARMS, GROUP_SIZE, GROUPS
from pictures.creatures.flock import FAMILY, FARM_SHEEP, WILD

FIRST_WILD, FIRST_FAMILY = 1000, 1100
KINDS = 5
SMALL, MEDIUM, LARGE = range(3)
#: By the pen group that the sheep lives in.
FARM_SHEEP_SIZES = (MEDIUM, SMALL, MEDIUM, SMALL, MEDIUM, MEDIUM, MEDIUM, LARGE, MEDIUM, LARGE)
FAMILY_SIZES = (LARGE, MEDIUM, MEDIUM, SMALL)

#: Weight in its family, then the values it may draw: minutes of rest, minutes of skill, percent of effect.
#: For wild sheep those are eating time in percent, walking time in percent, and extra wool as a multiple.
GRADES = {
    "Low": (65, (10, 12, 15), (1, 2), (20, 25, 30)),
    "Middle": (28, (10, 12, 15), (3, 4), (35, 40, 45)),
    "High": (7, (8, 10, 12), (5, 6), (50, 55, 60)),
    "Wild_Animal_Low": (60, (10, 12), (3, 4), (40, 45, 50)),
    "Wild_Animal_Middle": (30, (8, 10), (5, 6), (55, 60, 65)),
    "Wild_Animal_High": (10, (6, 8), (8, 10), (70, 75, 80)),
    "Wild_Sheep_Low": (60, (90, 100), (90, 100), (1,)),
    "Wild_Sheep_Middle": (30, (80, 90), (80, 90), (2, 3)),
    "Wild_Sheep_High": (10, (60, 70), (60, 70), (4, 5)),
}
#: Taps a second that only hold the taming gauge still, by grade, in the first wild area.
TAMING_DRAIN = (1.0, 1.7, 2.4)

#: Experience for one training, its seconds, and the seconds between two of them while the player is away.
TRAININGS = {"Seed": (10, 2, 60), "Treadmill": (20, 10, 120), "Trampoline": (30, 15, 180), "Obstacle": (40, 20, 240)}
EXPERIENCE_PER_AFFECTION = 100


def kinds(key, image, count=KINDS, first=0):
    return [{"index": first + kind, "name": f"{key}_name{kind + 1:02}", "image": f"{image}_{kind + 1:02}"}
            for kind in range(count)]


def sheep(key, image, first, breeds, sizes):
    return [{**row, "sheep_size": size, "color_rgb": breed.wool.lstrip("#")}
            for row, breed, size in zip(kinds(key, image, len(breeds), first), breeds, sizes, strict=True)]


def skills(key, images):
    return [{"skill_type": skill, "description": f"{key}_skill{skill + 1:02}", "image": f"skill_{image}"}
            for skill, image in enumerate(images)]


def taming():
    return [{**numbered("decrease_per_second{}", (round(drain + 0.1 * group, 1) for drain in TAMING_DRAIN)),
             "max_exp": 20 + 4 * group, "wasteland_index": group * GROUP_SIZE} for group in GROUPS]


def visitors(column):
    """Three kinds come to each farm, one of them new."""
    return [{"map_index": farm, column: FIRST_WILD + (farm + offset) % KINDS} for farm in FARMS for offset in range(3)]


def grade_tables():
    yield "Game/Unit/table_unitability_grade", [
        {"grade": grade, "cost": 0, "persent": weight, "name": f"Grade_name{position % 3 + 1:02}"}
        for position, (grade, (weight, *_)) in enumerate(GRADES.items())]
    for position, column in enumerate(("cool_time", "duration", "effect"), 1):
        yield f"Game/Unit/table_unitability_{column.replace('_', '')}", [
            {"grade": grade, column: value} for grade, values in GRADES.items() for value in values[position]]


def tables():
    yield "Game/Sheep/table_sheep", (sheep("Sheep", "sheep", 0, FARM_SHEEP, FARM_SHEEP_SIZES * len(FARMS))
                                     + sheep("WildSheep", "wild_sheep", FIRST_WILD, WILD, [LARGE] * KINDS)
                                     + sheep("FamilySheep", "family_sheep", FIRST_FAMILY, FAMILY, FAMILY_SIZES))
    yield "Game/Sheep/table_collection_sheep", [
        {"trining_type": training, "exp": experience, "require_exp": EXPERIENCE_PER_AFFECTION,
         "training_time": duration, "offline_exp_up_time": interval}
        for training, (experience, duration, interval) in TRAININGS.items()]
    yield "Game/Sheep/table_wild_sheep_taming", taming()
    yield "Game/Sheep/table_wild_sheep_order", visitors("sheep_index")
    yield "Game/Sheepdog/table_sheepdog", (kinds("Sheepdog", "sheepdog")
                                           + kinds("WildAnimal", "wild_animal", first=FIRST_WILD))
    yield "Game/Sheepdog/table_sheepdog_skill", skills("Sheepdog", ("eat", "move", "cost"))
    yield "Game/Sheepdog/table_wild_animal_taming", taming()
    yield "Game/Sheepdog/table_wild_animal_order", visitors("sheepdog_index")
    yield "Game/Manager/table_manager", kinds("Manager", "manager")
    yield "Game/Manager/table_manager_skill", skills("Manager", ("pickup", "move", "cost"))
    yield from grade_tables()
