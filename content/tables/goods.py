"""The boosts and time tickets, and the numbered rewards that several features hand out."""

HOUR = 60
DAY = 24 * HOUR

BOOST_MULTIPLES = (2, 3, 4, 5, 10, 50, 100)
BOOST_MINUTES = (5, 10, 30, HOUR, 4 * HOUR, 12 * HOUR, DAY)
BOOSTS_PER_MULTIPLE = 20
TICKET_MINUTES = (30, *(hours * HOUR for hours in (1, 2, 3, 6, 12)), *(days * DAY for days in range(1, 11)))

TUTORIAL, TREASURE, STORY, DAILY_AD = 0, 1, 2, 4
POINTS, GOLD, BOOST, TICKET, FOOD_SKIN, WAGON_SKIN, SHIP_SKIN = range(7)


def boost(multiple, minutes):
    """The index of that boost."""
    return BOOST_MULTIPLES.index(multiple) * BOOSTS_PER_MULTIPLE + BOOST_MINUTES.index(minutes)


def ticket(minutes):
    """The index of that time ticket."""
    return TICKET_MINUTES.index(minutes)


def reward(kind, item=-1, count=1):
    return {"reward_type": kind, "reward_index": item, "reward_count": count}


def gems(count):
    """The tutorial and the daily ads read only the count of such a row. Its type is one that grants nothing else."""
    return reward(-1, count=count)


class RewardList:
    """The rewards of one feature. They count from 1, because a story chapter takes 0 for no reward."""

    def __init__(self, contents_type):
        self.contents_type = contents_type
        self.rows = []

    def add(self, *rewards):
        """Returns the indexes that the rewards were given."""
        first = len(self.rows) + 1
        self.rows += [{"index": index, "contents_type": self.contents_type, **row}
                      for index, row in enumerate(rewards, first)]
        return list(range(first, len(self.rows) + 1))
