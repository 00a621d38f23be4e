"""The shop and the store's products."""

from columns import numbered
from goods import DAY, HOUR, boost, ticket

CONSUMABLE, BOUGHT_ONCE = 0, 1
PACKAGE_SLOTS = 8

#: Type, item and count of what each package holds.
PACKAGES = {
    "starter": (("GEMSTONE", 0, 300), ("BOOST", boost(2, HOUR), 2), ("TIMETICKET", ticket(HOUR), 2)),
    "double": (("DOUBLE_EARN", 0, 1), ("GEMSTONE", 0, 500)),
    "time": (("GEMSTONE", 0, 1000), ("TIMETICKET", ticket(3 * HOUR), 4), ("TIMETICKET", ticket(12 * HOUR), 2),
             ("TIMETICKET", ticket(DAY), 1)),
    "tycoon": (("GEMSTONE", 0, 4000), ("BOOST", boost(5, 4 * HOUR), 3), ("BOOST", boost(10, HOUR), 3),
               ("BOOST", boost(100, 10), 1), ("TIMETICKET", ticket(DAY), 3), ("TIMETICKET", ticket(3 * DAY), 1)),
}
FREE_GEMS = 10
GEM_PACKS = (100, 550, 1200, 2600, 7000)
#: Pieces needed, pieces held, bonus in percent.
CHESTS = ((200, 400, 10), (400, 800, 20), (700, 1400, 30), (1100, 2200, 40), (1600, 3200, 50))
POINTS_OFFERS = (100, 550)

#: Item: gems.
BOOST_PRICES = {boost(2, 30): 30, boost(2, 4 * HOUR): 150, boost(3, HOUR): 100,
                boost(5, HOUR): 180, boost(10, 30): 220, boost(50, 10): 380}
TICKET_PRICES = {ticket(HOUR): 60, ticket(3 * HOUR): 160, ticket(6 * HOUR): 300,
                 ticket(12 * HOUR): 550, ticket(DAY): 1000, ticket(3 * DAY): 2600}

#: The groups of each random draw: chance in percent, and the boosts.
RANDOM_BOOSTS = {
    "GEM": ((50, (boost(2, HOUR), boost(3, 30), boost(4, 30))), (32, (boost(3, HOUR), boost(5, 30), boost(10, 10))),
            (14, (boost(5, HOUR), boost(10, 30), boost(50, 5))), (4, (boost(50, 10), boost(100, 10)))),
    "ADS": ((60, (boost(2, 5), boost(2, 10), boost(3, 5))), (28, (boost(2, 30), boost(3, 10), boost(4, 5))),
            (9, (boost(4, 10), boost(5, 10))), (3, (boost(10, 5), boost(10, 10)))),
}


class Store:
    """Gathers the products that the shop's rows sell."""

    def __init__(self):
        self.rows = []

    def product(self, name, item_type, inapp_type=CONSUMABLE):
        """Returns the product's index."""
        self.rows.append({"inapp_type": inapp_type, "item_type": item_type, "id": f"cloverfold.{name}"})
        return len(self.rows) - 1


def package_tables(store):
    nothing = 0
    packages, contents = [], [{"type": "NONE", "rewardIndex": 0, "count": 0}]
    for number, (name, held) in enumerate(PACKAGES.items(), 1):
        slots = [len(contents) + slot if slot < len(held) else nothing for slot in range(PACKAGE_SLOTS)]
        contents += [{"type": kind, "rewardIndex": item, "count": count} for kind, item, count in held]
        packages.append({"name": f"Package_name{number:02}", **numbered("reward{:02}", slots),
                         "inappIndex": store.product(f"package.{name}", "PACKAGE", BOUGHT_ONCE)})
    yield "Game/Contents/table_shop_package", packages
    yield "Game/Contents/table_shop_package_reward", contents
    # No screen offers a pen's package, so there are none.
    yield "Game/Contents/table_sheepfold_package", []


def gem_tables(store):
    free = {"type": "ADS", "name": "GemPack_name01", "inappIndex": -1, "amount": FREE_GEMS}
    yield "Game/Contents/table_shop_gem", [free] + [
        {"type": "INAPP", "name": f"GemPack_name{number + 1:02}", "inappIndex": store.product(f"gems.{number}", "GEM"),
         "amount": amount} for number, amount in enumerate(GEM_PACKS, 1)]
    yield "Game/Contents/table_shop_pieces", [
        {"level": level, "minCount": needed, "maxCount": held, "bonus_percent": bonus,
         "inappIndex": store.product(f"chest.{level}", "PIECESOFGEM")}
        for level, (needed, held, bonus) in enumerate(CHESTS, 1)]
    yield "Game/Contents/table_playpoint_gem", [
        {"inapp_index": store.product(f"points.{number}", "GOOGLE_POINTS"), "gem": amount}
        for number, amount in enumerate(POINTS_OFFERS, 1)]


def random_boost_tables():
    groups = [(category, *group) for category, own in RANDOM_BOOSTS.items() for group in own]
    yield "Game/Contents/table_shop_randomboost_group", [
        {"category": category, "group_rate": chance} for category, chance, _ in groups]
    yield "Game/Contents/table_shop_randomboost_item", [
        {"group": group, "item": item} for group, (*_, boosts) in enumerate(groups) for item in boosts]


def tables():
    store = Store()
    yield from package_tables(store)
    yield from gem_tables(store)
    yield "Game/Contents/table_inapp", store.rows
    for name, prices in (("boost", BOOST_PRICES), ("timeticket", TICKET_PRICES)):
        yield f"Game/Contents/table_shop_{name}", [{"item": item, "cost": cost} for item, cost in prices.items()]
    yield from random_boost_tables()
