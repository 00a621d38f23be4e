"""The world map, the farms' medals and the expedition's ship."""

from pictures.creatures.flock import FARM_SHEEP
from pictures.creatures.models import ModelWriter
from pictures.creatures.people import person_rig
from pictures.farm.themes import THEMES
from pictures.voyage import chart, harbour, islands, medals

SAILOR_CLIPS = "Expedition/Sailor"


def world_map():
    for name, drawing in chart.pictures():
        yield f"WorldMap/{name}.svg", drawing
    for theme in THEMES:
        yield f"WorldMap/island_{theme.number}.svg", islands.island_picture(theme)
        yield f"WorldMap/Farm_{theme.number}.xml", islands.island_template(theme)
        yield f"Icons/Map/map_{theme.number:02}.svg", islands.icon(theme)
        yield f"Image/theme/theme_photo_{theme.number:02}.svg", islands.photo(theme)


def honours():
    for index in range(len(medals.RANKS)):
        yield f"Image/medal/medal_{index + 1:02}.svg", medals.shared_medal(index)
    for theme in THEMES:
        yield f"Image/medal/medal_05_{theme.number:02}.svg", medals.own_medal(theme)
        yield f"Image/medal/medal_strap_{theme.number:02}.svg", medals.strap(theme)


def expedition():
    for name, drawing in harbour.pictures():
        yield f"Expedition/{name}.svg", drawing
    models = ModelWriter()
    for number, (outfit, breed) in enumerate(zip(harbour.SAILORS, FARM_SHEEP), 1):
        models.add(f"Expedition/Sailor_{number}", person_rig(outfit, ("Calm", "Happy")), clips=SAILOR_CLIPS)
        yield f"Expedition/passenger_{number}.svg", harbour.passenger(breed)
    yield from models.files.items()
    yield f"{SAILOR_CLIPS}.anim", harbour.sailor_clips()


def generate():
    yield from world_map()
    yield from honours()
    yield from expedition()
