"""The five farms, the world map, and which sheep live where."""

from columns import numbered
from goods import boost

FARMS = range(5)
PENS = range(30)
GROUP_SIZE = 3
GROUPS = range(len(PENS) // GROUP_SIZE)
FARMS_WITH_ART = FARMS[:-1]

#: Each farm's pin, from the middle of the world map.
# Where each farm sits on the world map, from its middle, y up. Opened on the first farm, a 1280 or 1560 high view
# shows the next farm's sign whole below the title or not at all; the last farm stays clear of the title at the top.
PINS = ((-112, -850), (116, -450), (-112, -55), (116, 530), (-104, 950))
OPENING_GIFTS = (boost(2, 10), boost(2, 60), boost(3, 60), boost(4, 60), boost(5, 60))
CLEANING_REWARD_PERCENT = 70
TIPS = range(1, 11)


def sheep_of(farm, group):
    return farm * len(GROUPS) + group


def farm_row(farm):
    return {"name": f"Farm_name{farm + 1:02}", "open_condition": max(0, farm - 1), "icon": f"map_{farm + 1:02}",
            "reward_art": farm if farm in FARMS_WITH_ART else -1, "worldIndex": 0, "sheep_index": sheep_of(farm, 0),
            "sheepfold_cleaning_reward_rate": CLEANING_REWARD_PERCENT, "open_reward_boost": OPENING_GIFTS[farm],
            "bgm_type": f"BGM{farm + 1}"}


def tables():
    yield "Game/Map/table_map_cost", map(farm_row, FARMS)
    yield "Game/Map/table_world", [{"name": "World_name01", **numbered("farm_{:02}", FARMS)}]
    yield "Game/Map/table_worldMap_farm_info", [
        {"posiX": x, "posiY": y, "direction": "LEFT" if x > 0 else "RIGHT"} for x, y in PINS]
    yield "Game/Sheep/table_sheep_order", [
        {"map_index": farm, "sheepfold_index": group * GROUP_SIZE, "sheep_index": sheep_of(farm, group)}
        for farm in FARMS for group in GROUPS]
    yield "Game/Contents/table_loading_tip_order", [{"tip_keyword": f"Loading_tip{number:02}"} for number in TIPS]
