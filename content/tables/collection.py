"""The collection book: products, the collection sheep's rewards, skins, art and the two stories."""

from columns import numbered
from farms import FARMS, FARMS_WITH_ART
from goods import (BOOST, DAY, FOOD_SKIN, HOUR, POINTS, SHIP_SKIN, STORY, TICKET, WAGON_SKIN, RewardList, boost, reward,
                   ticket)
from units import FIRST_FAMILY

PRODUCTS_PER_SET = 4
#: What each set of products may give, from the likeliest to the rarest.
PRODUCT_SETS = (
    ("GEM", (10, 15, 20, 30, 50)),
    ("BOOST", (boost(2, 10), boost(2, 30), boost(3, 30), boost(4, 30), boost(5, HOUR))),
    ("TIMETICKET", (ticket(30), ticket(HOUR), ticket(2 * HOUR), ticket(3 * HOUR), ticket(6 * HOUR))),
    ("GEM", (20, 30, 40, 60, 100)),
    ("BOOST", (boost(3, 30), boost(5, 30), boost(10, 10), boost(10, 30), boost(50, 10))),
    ("TIMETICKET", (ticket(HOUR), ticket(2 * HOUR), ticket(3 * HOUR), ticket(6 * HOUR), ticket(12 * HOUR))),
)
PRODUCT_REWARD_PERCENT = (45, 28, 16, 8, 3)

#: Affection needed, and the reward. A box of seeds makes a hundred points of affection.
AFFECTION_REWARDS = (
    (10, "Boost", boost(2, 5)), (30, "Boost", boost(3, 5)), (60, "Boost", boost(2, 30)),
    (100, "TimeTicket", ticket(30)), (100, "Boost", boost(5, 10)), (200, "TimeTicket", ticket(HOUR)),
)

SKIN_SLOTS = ("food", "wagon", "ship")
#: The first and the last level of each skin of a slot.
SKIN_LEVELS = ((1, 10), (6, 15), (11, 20), (16, 25), (21, 30))
SKIN_PERCENT_PER_LEVEL = 5

STORY_REWARDS = RewardList(STORY)
#: One chapter for each art: the farms' paintings earn skins, the two from expeditions earn items.
OLD_MAN_CHAPTERS = [
    *(STORY_REWARDS.add(*(reward(slot, farm + 1) for slot in (FOOD_SKIN, WAGON_SKIN, SHIP_SKIN)))
      for farm in FARMS_WITH_ART),
    STORY_REWARDS.add(reward(BOOST, boost(50, HOUR)), reward(TICKET, ticket(12 * HOUR)), reward(POINTS, count=300)),
    STORY_REWARDS.add(reward(BOOST, boost(100, HOUR)), reward(TICKET, ticket(DAY)), reward(POINTS, count=500)),
]
#: One chapter on each farm after the first.
GIRL_CHAPTERS = [STORY_REWARDS.add(reward(TICKET, ticket(hours * HOUR)), reward(POINTS, count=points))
                 for hours, points in ((2, 100), (3, 150), (6, 200), (12, 300))]


def product_sets():
    for number, (kind, rewards) in enumerate(PRODUCT_SETS):
        first = number * PRODUCTS_PER_SET
        yield {**numbered("product{:02}", range(first, first + PRODUCTS_PER_SET)), "reward_type": kind,
               **numbered("reward{:02}", rewards), **numbered("reward{:02}_rate", PRODUCT_REWARD_PERCENT)}


def skin_tables():
    for slot in SKIN_SLOTS:
        yield f"Game/Contents/table_warehouse_skin_{slot}", [
            {"name": f"Skin_{slot}{grade:02}", "image": f"{slot}_{grade:02}", "grade": grade, "start_Lv": first,
             "max_Lv": last} for grade, (first, last) in enumerate(SKIN_LEVELS, 1)]
    yield "Game/Contents/table_warehouse_ability", [{"image": f"{slot}_01"} for slot in SKIN_SLOTS]
    yield "Game/Contents/table_warehouse_upgrade", [
        {"index": level, "Effect": SKIN_PERCENT_PER_LEVEL * (level - 1), "Point": 10 + 10 * level,
         "Time": 5 * round(level ** 1.5), "skin_open": 0} for level in range(1, SKIN_LEVELS[-1][1] + 1)]


def story_tables():
    yield "Game/Item/table_item_art", [{"name": f"Art_name{art:02}"} for art in range(len(OLD_MAN_CHAPTERS))]
    yield "Game/Contents/table_story_oldman", [
        {"target": art, **numbered("reward{:02}", rewards)} for art, rewards in enumerate(OLD_MAN_CHAPTERS)]
    yield "Game/Contents/table_story_girl", [
        {"sheep_index": FIRST_FAMILY + chapter, "taming_count": 6 + 2 * chapter, "map_index": farm,
         "open_sheepfold_index": 6 + 3 * chapter, **numbered("reward{:02}", rewards)}
        for chapter, (farm, rewards) in enumerate(zip(FARMS[1:], GIRL_CHAPTERS, strict=True))]


def tables():
    yield "Game/Item/table_item_product", [
        {"name": f"Goods_name{product + 1:02}", "size_x": 1, "size_y": 1}
        for product in range(len(PRODUCT_SETS) * PRODUCTS_PER_SET)]
    yield "Game/Contents/table_collect_product", product_sets()
    yield "Game/Item/table_item_reward_collection_sheep", [
        {"need_affection": affection, "reward_type": kind, "reward_index": item, "reward_count": 1}
        for affection, kind, item in AFFECTION_REWARDS]
    yield from skin_tables()
    yield from story_tables()
