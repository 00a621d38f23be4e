"""Ties the hand-written farm templates to the five themes, and to where each picture stands."""

import re

from artkit import element
from pictures.farm.factories import CHIMNEYS, HUBS
from pictures.farm.themes import BLOSSOM, FJORD, HIGHLAND, MEADOW

OVERLAYS = ("Close", "Lock", "Unlock", "Cleaning")
# How many things a second drift over each stretch of the farm, and which way they head in degrees.
WEATHER = {HIGHLAND: (1.0, "-70 -40"), FJORD: (3.5, "-100 -70"), BLOSSOM: (1.6, "0 360")}
BREEZE = (0.6, "-10 25")


def style(path, drawing):
    """A style named after the picture, which shows it with the drawing's origin as the pivot."""
    left, top, width, height = map(float, re.search(r'viewBox="([^"]+)"', drawing)[1].split())
    return element("Style", name=path, for_="Image", sprite=path, pivot=f"{-left / width:.4f} {1 + top / height:.4f}")


def styles(pictures):
    return element("Styles", *(style(path, drawing) for path, drawing in pictures.items() if path.startswith("Farm/")))


def upward(point):
    return f"{point[0]} {-point[1]}"


def themed(theme):
    def include(source, **parameters):
        return element("Include", src=f"Farm/{source}", theme=theme.folder, **parameters)

    rate, heading = WEATHER.get(theme, BREEZE)
    yield f"Prefabs/Themes/Theme_{theme.number:02}", include(
        "Landscape", hub=upward(HUBS[theme]), chimney=upward(CHIMNEYS[theme]), driftRate=rate, driftHeading=heading,
        isNight=str(theme is BLOSSOM).lower())
    folder = f"Game/Structure/Sheepfold/Sheepfold_{theme.number}"
    yield f"{folder}/Sheepfold_Field_{theme.number}", include("Sheepfold/Field", hasEdging=str(theme is not MEADOW).lower())
    for overlay in OVERLAYS:
        yield f"{folder}/{overlay}", include(f"Sheepfold/{overlay}")
