"""Quests, the research that their points pay for, gold and art quests, and achievements."""

import pace
from columns import numbered
from economy import SHEEP_PER_PEN
from farms import FARMS, FARMS_WITH_ART, PENS

#: For each QuestType: {the pen at which the quest is due: its target}. The quests are set in that order.
#: One unfinished quest holds up all that follow, so the concerts, which take an ad, come last.
QUESTS = (
    {pen: round((pace.FIRST_FACTORY_PAR + pace.FACTORY_LEVELS_PER_STAGE * (pen - 0.3)) / 5) * 5
     for pen in (0, 1, 2, 3, 4, *PENS[5::2])},
    {pen - 0.5: pen + 1 for pen in (1, 2, 3, 4, 5, 6, *PENS[8::3])},
    {-1: 4, **{pen: SHEEP_PER_PEN * (pen + 1) for pen in (0, 1, 2, 3, *PENS[4::2], 29)}},
    {1: 1, 3: 3, 6: 5, 10: 8, 15: 12, 21: 16, 27: 20},
    {30: 1, 31: 3, 32: 5},
    {4: 1, 9: 3, 14: 5, 20: 8, 26: 12},
    {13: 1, 19: 2, 25: 4, 31: 8},
    {4: 1, 8: 2, 12: 4, 17: 6, 23: 9, 28: 12},
)

WOOL, PEN_COST, FACTORY_COST, SHEEP_COST, DOG_TIME, MANAGER_TIME, FEVER_TIME, IDLE_GOLD = range(8)
#: Percent that one level gives, and its cost in points.
RESEARCH = {WOOL: (10, 2), PEN_COST: (3, 1), FACTORY_COST: (3, 1), SHEEP_COST: (5, 1),
            DOG_TIME: (10, 1), MANAGER_TIME: (10, 1), FEVER_TIME: (10, 1), IDLE_GOLD: (5, 2)}
#: The level-ups that each tier allows. Together they cost what a farm's quests and resets pay.
RESEARCH_TIERS = (
    {WOOL: 2, PEN_COST: 2, FACTORY_COST: 2, SHEEP_COST: 2, IDLE_GOLD: 1},
    {WOOL: 2, FACTORY_COST: 2, DOG_TIME: 2, MANAGER_TIME: 2, IDLE_GOLD: 2},
    {WOOL: 3, PEN_COST: 3, SHEEP_COST: 3, FEVER_TIME: 3, IDLE_GOLD: 2},
    {WOOL: 3, PEN_COST: 3, FACTORY_COST: 3, DOG_TIME: 4, MANAGER_TIME: 4},
    {WOOL: 4, FACTORY_COST: 4, SHEEP_COST: 4, FEVER_TIME: 4, IDLE_GOLD: 3},
    {WOOL: 6, PEN_COST: 5, FACTORY_COST: 4, DOG_TIME: 4, IDLE_GOLD: 4},
)

#: The first goal is a few minutes of the income that the tutorial leaves. Each goal is then twice the last, the least
#: that the code allows: a farm's income doubles faster than that in play, so goals come quicker as it grows, and an
#: absence pays several at once; a steeper growth falls behind the income after a few visits and never catches up.
#: The growth is given for each count of the farm's resets, since each has a row of its own. After the fifth reset a
#: farm is rebuilt at fifty times the income and outruns goals that double (medians of 1.4 to 1.7 minutes, 9 to 15 a
#: farm completed by the reward before), so there they grow four times.
FIRST_GOLD_TARGET, GOLD_TARGET_GROWTH = 1000, (2, 2, 2, 2, 2, 4)
#: Minutes of income that a goal pays: less than the shortest goal, so that no reward completes the next one.
GOLD_QUEST_MINUTES, GOLD_QUEST_GEM_PERCENT = 1, 30
#: Gems: drawing weight.
GOLD_QUEST_GEMS = {3: 50, 5: 30, 10: 15, 20: 4, 50: 1}

#: For each ACHIEVEMENT_TYPE, the targets of its steps, each counted from the step before.
#: Nothing counts watched ads, so that achievement has no steps and is complete from the start.
ACHIEVEMENTS = (
    (10, 20, 40, 60, 90, 130, 200, 300, 400, 500),
    (5, 10, 20, 30, 45, 60, 70, 120, 160, 200),
    (1, 2, 3, 5, 8, 10, 15, 20),
    (2, 3, 5, 5, 10, 10, 15, 15),
    (1, 2, 3, 4, 5, 5),
    (1, 2, 3, 4, 5, 5),
    (1, 3, 5, 8, 12, 15, 20),
    (1, 2, 3, 5, 8, 10, 15),
    (1, 2, 3, 5, 8, 10, 15),
    (1, 2, 3, 4, 5, 8),
    (),
    (1, 1, 1, 1, 1),
)
ACHIEVEMENT_GEMS = (2, 3, 5, 5, 8, 10, 12, 15, 20, 25)


def texts(key, kind):
    return {"title": f"{key}_title{kind + 1:02}", "content": f"{key}_content{kind + 1:02}"}


def quest_order():
    steps = sorted((due, kind, level) for kind, targets in enumerate(QUESTS) for level, due in enumerate(targets, 1))
    return [{"quest_index": kind, "quest_level": level} for _, kind, level in steps]


def research():
    for kind, (percent, cost) in RESEARCH.items():
        levels = sum(tier.get(kind, 0) for tier in RESEARCH_TIERS)
        yield {**texts("Research", kind), "content_percent": percent, "image": f"research_{kind + 1:02}", "cost": cost,
               **numbered("level_{}", (percent * level / 100 for level in range(1, levels + 1)))}


def gold_quests():
    for farm in FARMS:
        # After a reset the income is that reset's multiple of what it was, and so are the goals.
        for resets, multiple in enumerate((1, *(increase for _, increase in pace.RESETS))):
            yield {"map_index": farm, "map_reset": resets, "target_gold": FIRST_GOLD_TARGET,
                   "target_coef": GOLD_TARGET_GROWTH[resets], "target_coef_multiple": multiple,
                   "reward_gold_time": GOLD_QUEST_MINUTES, "reward_gem_rate": GOLD_QUEST_GEM_PERCENT}


def tables():
    yield "Game/Contents/table_quest", [
        {**texts("Quest", kind), "max_level": len(targets), **numbered("level_{}", targets.values())}
        for kind, targets in enumerate(QUESTS)]
    yield "Game/Contents/table_quest_order", quest_order()
    yield "Game/Contents/table_research", research()
    yield "Game/Contents/table_research_order", [
        {**numbered("research_index{}", tier), **numbered("max_level{}", tier.values())} for tier in RESEARCH_TIERS]
    yield "Game/Contents/table_quest_gold", gold_quests()
    yield "Game/Item/table_item_reward_quest_gold", [
        {"reward_gem_count": count, "reward_rate": weight} for count, weight in GOLD_QUEST_GEMS.items()]
    yield "Game/Contents/table_quest_art", [
        {"mapIndex": farm, **numbered("quest_{:02}", ("SHEEP", "SHEEP_FOLD", "FACTORY"))} for farm in FARMS_WITH_ART]
    yield "Game/Contents/table_achievement", [
        {"name": f"Achievement_name{kind + 1:02}", "contents": f"Achievement_content{kind + 1:02}"}
        for kind in range(len(ACHIEVEMENTS))]
    for kind, targets in enumerate(ACHIEVEMENTS):
        yield f"Game/Contents/table_achievement_target_{kind:02}", [
            {"target": target, "reward_gem": count} for target, count in zip(targets, ACHIEVEMENT_GEMS)]
