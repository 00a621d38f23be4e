"""Random events and the treasure hunt."""

from farms import FARMS
from goods import BOOST, GOLD, HOUR, POINTS, TICKET, TREASURE, RewardList, boost, reward, ticket

#: Seconds between random events, between wild visitors, and between visits of a lost family sheep.
INTERVALS = ((100, 200), (300, 540), (180, 360))
CHORUS = (-1, -1, 100, 101, 102)


def event(first_pen, weight, seconds, standard, least, most):
    return {"open_map_index": 0, "open_index": first_pen, "persent": weight, "limit_time": seconds,
            "standard_multiply": standard, "multiply_min": least, "multiply_max": most}


EVENTS = (
    # The angel sheep: seconds of production, and the range of the ad's multiple.
    event(first_pen=0, weight=35, seconds=24, standard=60, least=3, most=6),
    # The musician: seconds of fever.
    event(first_pen=4, weight=15, seconds=45, standard=120, least=1, most=2),
    # The mole: like the angel sheep.
    event(first_pen=2, weight=20, seconds=45, standard=90, least=3, most=6),
    # The emergency: minutes allowed, the target in seconds of production, and the reward as its multiple.
    event(first_pen=6, weight=10, seconds=60, standard=4, least=180, most=2),
    # The treasure hunt: further seconds for each open pen.
    event(first_pen=7, weight=20, seconds=60, standard=4, least=2, most=3),
)

TREASURE_REWARDS = RewardList(TREASURE)
#: What a chest may hold, from each pen on.
TREASURES = {
    0: TREASURE_REWARDS.add(reward(POINTS, count=20), reward(GOLD, count=180), reward(BOOST, boost(2, 5)),
                            reward(BOOST, boost(3, 5))),
    10: TREASURE_REWARDS.add(reward(POINTS, count=30), reward(GOLD, count=420), reward(BOOST, boost(2, 10)),
                             reward(BOOST, boost(4, 5)), reward(TICKET, ticket(30))),
    20: TREASURE_REWARDS.add(reward(POINTS, count=50), reward(GOLD, count=900), reward(BOOST, boost(3, 10)),
                             reward(BOOST, boost(5, 5)), reward(TICKET, ticket(30)), reward(TICKET, ticket(HOUR))),
}
#: Drawing weight, and the range of the ad's multiple.
TREASURE_RATES = {POINTS: (40, 2, 3), GOLD: (35, 3, 5), BOOST: (18, 2, 2), TICKET: (7, 2, 2)}


def tables():
    yield "Game/Contents/table_event_time", [{"interval_min": least, "interval_max": most} for least, most in INTERVALS]
    yield "Game/Contents/table_event_content", EVENTS
    yield "Game/Contents/table_event_musician", [
        {"musician_main": farm, "musician_chorus": CHORUS[farm], "musician_text": f"Musician_line{farm + 1:02}",
         "popup_text": f"Musician_popup{farm + 1:02}"} for farm in FARMS]
    yield "Game/Contents/table_event_treasurehunt", [
        {"map_index": farm, "sheepfold_index": pen, "array_reward_index": "#".join(map(str, rewards))}
        for farm in FARMS for pen, rewards in TREASURES.items()]
    yield "Game/Contents/table_event_treasurehunt_reward_rate", [
        {"reward_type": kind, "reward_persent": weight, "multiply_min": least, "multiply_max": most}
        for kind, (weight, least, most) in TREASURE_RATES.items()]
