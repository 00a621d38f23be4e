"""The emblems and scenes of the quests, the research, the achievements and the offline reward."""

from artkit import BLUE, GOLD, GREEN, RED, VIOLET, ellipse, group
from pictures.creatures import animals, sheep
from pictures.creatures.flock import WILD
from pictures.icons import items, symbols, wealth
from pictures.icons.make_icons import square
from pictures.quests import scenes

ORANGE, PINK, INDIGO = "#FF9A3C", "#FF8FA8", "#6F82C8"
BOOST = group(items.boost(2), scale=0.74)
MORE = symbols.plus(GREEN)
HIGHER = symbols.arrow(GREEN)


def marked(subject, mark):
    return group(subject, at=(-4, -4), scale=1.1) + group(mark, at=(36, 36), scale=0.52)


def angel():
    halo = ellipse(0, -48, 24, 7, None, 11) + ellipse(0, -48, 24, 7, None, 5, stroke=GOLD)
    return group(items.wings(), at=(0, 6)) + group(symbols.sheep_face(), at=(0, 10)) + halo


#: By QuestType.
QUESTS = [marked(symbols.factory(), HIGHER), marked(symbols.fence(), MORE), marked(symbols.sheep_face(), MORE),
          marked(group(animals.head(animals.SHEEPDOGS[0]), at=(0, 6), scale=1.45), MORE), group(symbols.note(), scale=1.2), angel(),
          group(items.ticket_icon(), scale=1.25), items.boost(2)]

#: By ACHIEVEMENT_TYPE.
ACHIEVEMENTS = [(BLUE, symbols.factory()), (PINK, symbols.sheep_face()), (VIOLET, symbols.gift()), (GREEN, symbols.scroll()),
                (wealth.TEAL, group(sheep.head(WILD[0]), at=(0, 4), scale=1.35)), (ORANGE, symbols.paw()),
                (RED, wealth.production_point()), (BLUE, symbols.ship()), (GOLD, BOOST), (INDIGO, items.ticket_icon()),
                (BLUE, symbols.video()), (GREEN, symbols.refresh(GOLD))]

#: By QUEST_ART_TYPE, from 1.
ART_GOALS = [(PINK, symbols.sheep_face()), (GOLD, symbols.fence()), (BLUE, symbols.factory())]


def generate():
    for number, emblem in enumerate(QUESTS, 1):
        yield f"Icons/Quest/quest_{number:02}.svg", square(128, emblem)
    for number, (colour, emblem) in enumerate(ACHIEVEMENTS, 1):
        yield f"Icons/Achievement/medal_{number:02}.svg", square(128, scenes.medal(colour, emblem))
    for number, (colour, emblem) in enumerate(ART_GOALS, 1):
        yield f"Icons/QuestArt/tolma_quest_icon_{number:02}.svg", square(128, items.medallion(colour, group(emblem, scale=0.74)))
    for scene in (scenes.night_meadow, scenes.sleeper, scenes.snore, scenes.hoard, scenes.notice_board, scenes.professor,
                  scenes.trophy_shelf, scenes.artist):
        yield f"Image/Quest/{scene.__name__}.svg", scene()
