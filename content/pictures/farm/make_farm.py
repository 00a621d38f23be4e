"""The farm's scenery: land and water, pens, factories and wastelands, for each of the five themes."""

from pictures.farm import factories, food, pens, templates, terrain, wasteland
from pictures.farm.themes import THEMES


def pictures():
    for subject in (terrain, pens, factories, wasteland):
        for name, drawing in subject.common_pictures():
            yield f"Farm/Common/{name}", drawing
        for theme in THEMES:
            for name, drawing in subject.pictures(theme):
                yield f"{theme.folder}/{name}", drawing
    for theme in THEMES:
        yield f"Prefabs/Themes/Factory/factory_{theme.number:02}", factories.factory(theme)
    yield from food.pictures()


def generate():
    drawings = dict(pictures())
    for path, drawing in drawings.items():
        yield f"{path}.svg", drawing
    yield "Styles/Farm.xml", templates.styles(drawings)
    for theme in THEMES:
        for path, template in templates.themed(theme):
            yield f"{path}.xml", template
