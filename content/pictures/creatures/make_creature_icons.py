"""Portraits of the creatures, the icons of their skills, and the carts and ships as the skin screens show them."""

from artkit import GOLD, GREEN, WHITE, circle, group, light, solid, svg
from artkit.paths import cord, disc

from pictures.creatures.animals import SHEEPDOGS, WILD_ANIMALS, animal_figure
from pictures.creatures.flock import BREEDS
from pictures.creatures.people import MANAGERS, person_figure
from pictures.creatures.sheep import sheep_figure
from pictures.creatures.strokes import leaf
from pictures.creatures.vehicles import CARTS, FARM_BOATS, SHIPS, cart_figure, ship_figure
from pictures.icons import items, symbols, wealth

PORTRAIT = 144
SKILL = 72

GRASS = group(*(leaf(0, 22, length, angle, GREEN) for length, angle in ((36, -38), (36, 38), (46, 0))), scale=1.6)
SPEED = "".join(cord(f"M{x} -26l24 26l-24 26", GOLD, 13) for x in (-28, 6))
DOG_SKILLS = {"eat": ("#FFE9A8", GRASS), "move": ("#7CCBFF", SPEED), "cost": ("#C9A6F2", items.CHEAPER)}
MANAGER_SKILLS = {"pickup": ("#FFB36B", symbols.cart()), "move": DOG_SKILLS["move"], "cost": DOG_SKILLS["cost"]}


def portrait(figure, scale, foot):
    return svg(PORTRAIT, PORTRAIT, group(figure, at=foot, scale=scale))


def ship_icon(figure):
    return svg(190, 130, group(figure, at=(93, 120), scale=0.88))


def skill_icon(colour, emblem, look):
    """Active is a bright medal, Inactive the same medal faded to grey, and Buff the bare emblem on a glow."""
    if look == "Buff":
        drawing = circle(0, 0, 34, WHITE, 0, opacity=0.45) + circle(0, 0, 28, light(colour), 0) + group(emblem, scale=0.56)
    else:
        active = look == "Active"
        medal = solid(disc(0, 0, 33), colour if active else "#C4C0BD", depth=5)
        drawing = medal + group(emblem, scale=0.54, opacity=None if active else 0.4)
    return svg(SKILL, SKILL, drawing, origin=(SKILL // 2, SKILL // 2))


def generate():
    for name, breed in BREEDS.items():
        family, number = name.lower().rsplit("_", 1)
        yield f"Icons/Sheep/{family}_{int(number):02}.svg", portrait(sheep_figure(breed), 1.06, (76, 118))
    more_wool = group(wealth.wool(), at=(-6, 0), scale=0.9) + group(symbols.arrow(GREEN), at=(26, 20), scale=0.7)
    yield "Icons/Sheep/icon_coin_increase.svg", skill_icon("#FFC2D9", more_wool, "Active")

    for family, animals in (("sheepdog", SHEEPDOGS), ("wild_animal", WILD_ANIMALS)):
        for number, animal in enumerate(animals, 1):
            yield f"Icons/Sheepdog/{family}_{number:02}.svg", portrait(animal_figure(animal), 1.36, (73, 128))
    for number, outfit in enumerate(MANAGERS, 1):
        yield f"Icons/Manager/manager_{number:02}.svg", portrait(person_figure(outfit), 1.1, (70, 136))

    for folder, skills in (("SheepdogSkill", DOG_SKILLS), ("ManagerSkill", MANAGER_SKILLS)):
        for name, (colour, emblem) in skills.items():
            for look in ("Active", "Inactive", "Buff"):
                yield f"Icons/{folder}/{look}/skill_{name}.svg", skill_icon(colour, emblem, look)

    for skin in range(len(CARTS)):
        yield f"Icons/Skin/Wagon/wagon_{skin + 1:02}.svg", svg(150, 130, group(cart_figure(skin), at=(75, 83), scale=1.38))
    for skin in range(len(SHIPS)):
        yield f"Icons/Skin/Ship/ship_{skin + 1:02}.svg", ship_icon(ship_figure(skin))
    for farm in range(len(FARM_BOATS)):
        yield f"Icons/Skin/Ship/Theme_{farm + 1:02}/ship_01.svg", ship_icon(ship_figure(0, farm=farm))
