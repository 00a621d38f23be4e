"""Items, and what wastelands, cleaning, resets, expeditions, the tutorial and the daily ads give."""

import collection
import events
from columns import numbered
from farms import GROUPS, PENS
from goods import (BOOST, BOOST_MINUTES, BOOST_MULTIPLES, DAILY_AD, HOUR, TICKET_MINUTES, TUTORIAL, RewardList, boost,
                   gems, reward, ticket)

TUTORIAL_REWARDS = RewardList(TUTORIAL)
TUTORIAL_REWARDS.add(gems(20))

DAILY_AD_REWARDS = RewardList(DAILY_AD)
DAILY_ADS = [DAILY_AD_REWARDS.add(gems(count), reward(BOOST, item))
             for count, item in ((10, boost(2, 10)), (15, boost(3, 10)), (25, boost(5, 10)))]

WASTELAND_BOOSTS = (boost(2, 5), boost(2, 5), boost(2, 10), boost(3, 5), boost(2, 30),
                    boost(3, 10), boost(4, 10), boost(3, 30), boost(5, 10), boost(10, 10))

#: Gems and research points.
RESET_REWARDS = ((50, 5), (100, 8), (150, 10), (200, 12), (300, 15))

#: For each ten pens: the least and most gem pieces, the boosts, the tickets.
CLEANING_FINDS = (
    ((12, 24), (boost(2, 5), boost(2, 10), boost(3, 5)), (ticket(30),)),
    ((24, 42), (boost(2, 10), boost(3, 10), boost(4, 5)), (ticket(30), ticket(HOUR))),
    ((36, 60), (boost(2, 30), boost(4, 10), boost(5, 10)), (ticket(30), ticket(HOUR), ticket(2 * HOUR))),
)
#: A ticket is worth several of the first pens, so these give none.
PENS_WITHOUT_TICKETS = range(6)

#: Coins are seconds of production, and each gem stands for five.
EXPEDITIONS = (
    {"opencost_gems": 0, "openTime_hour": 0, "time_hour": 2, "reward_min": 1, "reward_max": 2, "finds": (
        ("COIN", 300, 900, 35), ("GEM", 1, 2, 15), ("GOODS", 0, 11, 30),
        ("TIMETICKET", ticket(30), ticket(30), 5), ("BOOST", boost(2, 5), boost(2, 30), 15), ("NONE", 0, 0, 0))},
    {"opencost_gems": 10, "openTime_hour": 1, "time_hour": 4, "reward_min": 2, "reward_max": 4, "finds": (
        ("COIN", 1200, 2400, 30), ("GEM", 2, 4, 15), ("GOODS", 0, 19, 25),
        ("TIMETICKET", ticket(30), ticket(HOUR), 12), ("BOOST", boost(3, 10), boost(3, HOUR), 18), ("NONE", 0, 0, 0))},
    {"opencost_gems": 50, "openTime_hour": 2, "time_hour": 6, "reward_min": 4, "reward_max": 5, "finds": (
        ("COIN", 3600, 7200, 22), ("GEM", 5, 12, 18), ("GOODS", 12, 23, 22),
        ("TIMETICKET", ticket(HOUR), ticket(3 * HOUR), 18), ("BOOST", boost(5, 10), boost(5, HOUR), 20),
        ("ART", 4, 5, 0))},
)


def cleaning_tables():
    finds = [{"item_type": kind, **numbered("reward_{}", values)}
             for tier in CLEANING_FINDS for kind, values in enumerate(tier)]
    order = []
    for pen in PENS:
        pieces = pen * len(CLEANING_FINDS) // len(PENS) * 3
        boosts, tickets = pieces + 1, -1 if pen in PENS_WITHOUT_TICKETS else pieces + 2
        order.append(numbered("reward_index_{}", (pieces, boosts, tickets)))
    yield "Game/Item/table_item_reward_sheepfold_clean", finds
    yield "Game/Item/table_item_reward_sheepfold_clean_order", order


def expedition_tables():
    trips, finds = [], []
    for expedition in EXPEDITIONS:
        trip = dict(expedition)
        own = trip.pop("finds")
        trips.append({**trip, "reward_art": any(kind == "ART" for kind, *_ in own),
                      **numbered("reward{:02}", range(len(finds), len(finds) + len(own))),
                      **numbered("reward{:02}_chance", (chance for *_, chance in own))})
        finds += [{"reward": kind, "min": least, "max": most} for kind, least, most, _ in own]
    yield "Game/Contents/table_expedition", trips
    yield "Game/Item/table_item_reward_expedition", finds


def tables():
    yield "Game/Item/table_item_boost", [
        {"index": boost(multiple, minutes), "multiple": multiple, "time": minutes, "icon": f"icon_{number}"}
        for number, multiple in enumerate(BOOST_MULTIPLES, 1) for minutes in BOOST_MINUTES]
    yield "Game/Item/table_item_timeticket", [{"time": minutes} for minutes in TICKET_MINUTES]
    yield "Game/Item/table_item_reward_wasteland", [
        {"gem": 10 + 5 * group, "boost_index": item} for group, item in zip(GROUPS, WASTELAND_BOOSTS, strict=True)]
    yield "Game/Item/table_item_reward_reset", [
        {"gem": count, "research_point": points, "gold": 0} for count, points in RESET_REWARDS]
    yield "Game/Item/table_item_reward_daily_ad", [
        {"contents_type": DAILY_AD, **numbered("reward{}_index", rewards)} for rewards in DAILY_ADS]
    features = (TUTORIAL_REWARDS, events.TREASURE_REWARDS, collection.STORY_REWARDS, DAILY_AD_REWARDS)
    yield "Game/Item/table_item_reward_contents", [row for feature in features for row in feature.rows]
    yield from cleaning_tables()
    yield from expedition_tables()
