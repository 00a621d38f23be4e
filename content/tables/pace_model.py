"""A quick model of `build/playtest campaign`: it plays the farms on the tables' own prices and curves in a second,
and prints the campaign's figures by farm, so that the knobs in pace.py and quests.py can be searched before the real
campaign confirms them.

    python3 content/tables/pace_model.py [--farms N] [--most-resets N] [--log] [--set "STAGE_SECONDS={1: 55, 29: 2500}"]

The player is the campaign's bot, simplified: visits of ten minutes at nine, one, five and nine o'clock; in each
second it buys the next pen or wasteland when it can, saves up for it when it is within 90 seconds of income, buys
the dogs and managers as the bot does, and otherwise spends on the open pens' sheep, levels and the factory, which
raise the income evenly with the gold spent (from one stage's par income to the next over the stage's share of the
gold, and much less past par). Then it takes every gold goal reached, as the game counts them. An absence pays half
its time of income, up to six hours. With `--most-resets N` it resets each farm, up to N times, as soon as a visit
begins with the reset's price, and plays it again from its first pen with every output times the reset's multiple and
the goals too; the figures are then those of the farm after its last reset, as the campaign's closing lines give them.

It leaves out the production chain, the milestones' jumps and the units' effects. It plays the farms one after the
other, each begun in the visit and at the second at which the one before was done, as the campaign does, so that a farm
meets the night's absence at the same visits as there. Its four fitted constants below were fitted to three table sets
played by the campaign (growth 7 a stage with these stages and the first reset from the thirteenth pen, with seeds 1 and
2, once with a later farm's wastelands built in its effort times their minutes and once in the same minutes everywhere;
and growth 5 a stage with stages to 3,500 s and resets of 2, 3, 4, 8 and 25 from the seventh pen), 60 farms in all with
0, 1, 3 and 5 resets: the thirtieth pen's day came within a quarter of a day of the campaign's (the mean of two seeds
where there were two) on 44 of them and within half a day on 54, 0.25 days off on average and 1.25 at most. On today's
tables (the campaign's figures in brackets, seed 1): farms 1 to 5 without resets 4.50, 5.25, 5.50, 5.75, 6.00 (5.25,
5.50, 5.75, 6.00, 6.25), with one 4.25, 4.75, 5.00, 5.25, 5.75 (4.25, 5.00, 5.50, 5.50, 5.75), with three 3.25, 4.25,
4.00, 4.25, 4.25 (3.50, 4.25, 4.00, 4.25, 4.50), with five 3.25, 3.75, 3.75, 3.75, 3.75 (3.25, 3.25, 3.50, 3.50, 3.50);
gold goals in range 145 of 428 without resets (145 of 436), 221 of 431 after one (202 of 431), 205 of 425 after three
(195 of 424), the farms' medians within three minutes and their goals an absence within half a goal of the campaign's.
After five resets it takes more goals than the campaign (618 against 422), more of them completed by the reward. So it
is good for a farm's day to about a visit, which is the size of the steps that a reset is worth, and no better: a visit
either way decides whether a reset saves anything, and only the campaign settles that, on more than one seed. Before the
fit (a logarithm past par, the farms each begun at nine o'clock) it was a day slower than the campaign with resets,
because the bot levels far past par on a farm reset at a large multiple, where levels cost so few seconds of income.
"""

import argparse
import ast
import importlib
import math
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import economy  # noqa: E402
import pace  # noqa: E402
import quests  # noqa: E402
from columns import neat  # noqa: E402
from farms import GROUP_SIZE, PENS  # noqa: E402

MINUTE = 60.0
VISIT = 10 * MINUTE
GAPS = (4 * 3600, 4 * 3600, 4 * 3600, 12 * 3600)
MOST_AWAY = 6 * 3600
SAVING_UP = 90
SPARE_MINUTES = 2
SPARE_WAITS_FOR_PEN = 4
FIRST_UNIT_COST = 100
#: The income when the tutorial ends, and when the factory reaches the level that offers the first manager, in seconds
#: (the factory's first levels hold the income at 1 gold a second until then).
TUTORIAL_INCOME = 1.0
MANAGER_OFFERED_AFTER = 165
#: Fitted to the campaign: the share of the even-spending income that the bot gets from its gold below par (the chain's
#: bottlenecks, purchases out of order), and what its gold past par brings: PAST_PAR times what the same gold brings
#: below par for the first stage's worth of it, falling off as a power of the gold spent past par (PAST_PAR_POWER; at 0
#: a logarithm). Levels past par cost more and more for the same wool, but on a farm reset at a large multiple they cost
#: so few seconds of income that the bot climbs far past par.
EFFICIENCY, PAST_PAR, PAST_PAR_POWER = 0.4, 0.2, 0.95
#: Fitted too: the share of the absence's gold that has become income when the goals that it reached are taken. The
#: coins land over a few seconds and the bot takes each goal as its button shows, so the goals of a visit's start are
#: measured against an income that the rest of that gold has not yet raised.
SPENT_BEFORE_CLAIMS = 0.5
#: A farm that takes longer is stuck.
MOST_DAYS = 30


def past_par_gain(spent):
    """What gold past par brings, for `spent` stages' worth of it: ((1 + spent)^p - 1) / p, log(1 + spent) at p 0."""
    if PAST_PAR_POWER == 0:
        return math.log1p(spent)
    return ((1 + spent) ** PAST_PAR_POWER - 1) / PAST_PAR_POWER


class Farm:
    """One farm's economy: what the next pen costs, and the income that the gold spent on open pens has bought."""

    def __init__(self, effort, multiple=1):
        self.effort = effort
        # A reset multiplies every output of the farm, and none of its prices.
        self.multiple = multiple
        self.open_pens = 1
        self.income = TUTORIAL_INCOME * multiple
        # Gold still to spend on each open stage, and the income that each gold of it brings.
        self.left = {0: self.content(0) * 0.5}
        self.slope = {0: self.stage_slope(0, self.income)}
        self.wasteland_ready = {0: 0.0}  # group: the second at which its pens can be bought
        self.wasteland_bought = {0}
        # Gold spent past par since the last pen opened.
        self.past_par = 0.0

    def content(self, pen):
        shares = pace.SHEEP_SHARE + pace.LEVELS_SHARE + pace.FACTORY_SHARE
        return economy.STAGE_GOLD[pen] * shares * self.effort

    def stage_slope(self, pen, start):
        return (economy.par_income(pen) * self.multiple - start) / self.content(pen)

    def next_purchase(self, clock):
        """The next pen or wasteland: (kind, price), or None when the last pen is open or its builders are at work."""
        if self.open_pens >= len(PENS):
            return None
        pen = self.open_pens
        group = pen // GROUP_SIZE
        if group not in self.wasteland_bought:
            return "wasteland", neat(economy.STAGE_GOLD[group * GROUP_SIZE] * pace.WASTELAND_SHARE * self.effort, 2)
        if clock < self.wasteland_ready[group]:
            return None
        return "pen", neat(economy.STAGE_GOLD[pen] * pace.PEN_SHARE, 2)

    def buy(self, kind, clock):
        if kind == "wasteland":
            group = self.open_pens // GROUP_SIZE
            self.wasteland_bought.add(group)
            minutes = pace.CONSTRUCTION_MINUTES[group]
            self.wasteland_ready[group] = clock + round(minutes) * MINUTE
            return
        pen = self.open_pens
        self.open_pens += 1
        self.past_par = 0.0
        self.left[pen] = self.content(pen)
        self.slope[pen] = self.stage_slope(pen, economy.par_income(pen - 1) * self.multiple)

    def spend_on_levels(self, gold):
        """Spends up to `gold` on the open stages, earliest first; returns what was spent."""
        spent = 0.0
        for pen in sorted(self.left):
            take = min(self.left[pen], gold - spent)
            if take <= 0:
                continue
            self.left[pen] -= take
            self.income += take * self.slope[pen] * EFFICIENCY
            spent += take
        self.left = {pen: left for pen, left in self.left.items() if left > 1e-9 * self.content(pen)}
        if gold > spent:
            # Past par, levels cost more and more for the same wool: each further stage's worth of gold brings less.
            last = self.open_pens - 1
            scale = self.content(last)
            before = past_par_gain(self.past_par / scale)
            self.past_par += gold - spent
            self.income += (past_par_gain(self.past_par / scale) - before) * scale * self.slope[last] * PAST_PAR
            spent = gold
        return spent


class Figures:
    def __init__(self, farm):
        self.farm = farm
        self.goal_minutes = []
        self.by_reward = 0
        self.units = {"dog": [], "manager": []}
        self.pen_waits = []
        self.too_soon = 0
        self.days = None
        self.absence_goals = []


def play_farm(number, log, most_resets=0, start=(0, 0)):
    """Plays a farm from `start`, the visit (counted from the first farm's first) and the second in it at which the
    farm before was done, as the campaign goes on to the next farm within the same visit."""
    farm = Farm(pace.FARM_EFFORT[number])
    figures = Figures(number)
    resets = 0
    farm_start = 0.0
    gold = 0.0
    quest_gold = 0.0
    goals = 0
    goal_income = farm.income
    first_target = quests.FIRST_GOLD_TARGET
    coef = quests.GOLD_TARGET_GROWTH[0]
    counters = {"dog": 1 if number == 0 else 0, "manager": 0}
    owed = {"dog": 0, "manager": 0}
    clock = 0.0
    last_pen = 0.0
    visit, first_second = start
    days = 0.0

    def target():
        return first_target * coef ** goals

    def buy_unit(kind):
        nonlocal gold
        price = FIRST_UNIT_COST * (2 if kind == "dog" else 3) ** counters[kind]
        if price > gold:
            return False
        gold -= price
        counters[kind] += 1
        figures.units[kind].append(price / farm.income / MINUTE)
        return True

    def spend():
        nonlocal gold, last_pen
        while True:
            nxt = farm.next_purchase(clock)
            if nxt and nxt[1] <= gold:
                gold -= nxt[1]
                farm.buy(nxt[0], clock)
                if nxt[0] == "pen":
                    note_pen()
                    owed["dog"] += 1
                continue
            break
        saving = nxt is not None and nxt[1] - gold <= farm.income * SAVING_UP
        for kind in ("dog", "manager"):
            while owed[kind] and not saving and buy_unit(kind):
                owed[kind] -= 1
        pen_near = nxt is not None and nxt[1] - gold <= farm.income * SAVING_UP * SPARE_WAITS_FOR_PEN
        while not pen_near and not saving:
            prices = {kind: FIRST_UNIT_COST * (2 if kind == "dog" else 3) ** counters[kind] for kind in counters}
            kind = min(prices, key=prices.get)
            if prices[kind] > farm.income * SPARE_MINUTES * MINUTE or not buy_unit(kind):
                break
        if not saving:
            gold -= farm.spend_on_levels(gold)

    def note_pen():
        nonlocal last_pen
        wait = clock - last_pen
        last_pen = clock
        figures.pen_waits.append(wait)
        if log:
            print(f"farm {number + 1} pen {farm.open_pens:2}: day {days:.2f}, played {clock / MINUTE:.0f} min, "
                  f"wait {wait / MINUTE:.1f}")
        if clock - farm_start > VISIT:
            waits = figures.pen_waits
            if wait < 2 * MINUTE or (len(waits) >= 3 and wait + 1 < waits[-3]):
                figures.too_soon += 1

    def claim(at_start):
        nonlocal goals, quest_gold, gold, goal_income
        taken = 0
        while quest_gold >= target():
            minutes = target() / goal_income / MINUTE
            figures.goal_minutes.append(minutes)
            if log:
                print(f"farm {number + 1} goal {goals + 1:2}: {minutes:.1f} minutes{' (absence)' if at_start else ''}")
            quest_gold -= target()
            goals += 1
            taken += 1
            goal_income = farm.income
            reward = farm.income * quests.GOLD_QUEST_MINUTES * MINUTE
            before = quest_gold
            gold += reward
            quest_gold += reward
            if before < target() <= quest_gold:
                figures.by_reward += 1
        return taken

    def reset_if_paid():
        """As the campaign's bot does with --resets: at a visit's start, once the absence's gold pays for it."""
        nonlocal farm, resets, farm_start, gold, quest_gold, goals, goal_income, first_target, coef, counters, owed
        nonlocal manager_offered, last_pen
        if resets >= min(most_resets, len(pace.RESETS)):
            return
        pen, multiple = pace.RESETS[resets]
        if gold < neat(economy.STAGE_GOLD[pen] * pace.PEN_SHARE, 2) * multiple:
            return
        resets += 1
        if log:
            print(f"farm {number + 1} reset {resets}: day {days:.2f}, x{multiple}")
        farm = Farm(pace.FARM_EFFORT[number], multiple)
        farm_start = last_pen = clock
        gold = quest_gold = 0.0
        goals = 0
        goal_income = farm.income
        first_target = quests.FIRST_GOLD_TARGET * multiple
        coef = quests.GOLD_TARGET_GROWTH[resets]
        counters = {"dog": 0, "manager": 0}
        owed = {"dog": 0, "manager": 0}
        manager_offered = False
        # The figures are those of the farm as it was played last, as the campaign's closing lines give them.
        figures.__init__(number)

    manager_offered = False
    arrived = False
    while farm.open_pens < len(PENS):
        if arrived:
            away = GAPS[(visit - 1) % 4] - VISIT
            absence = farm.income * min(away, MOST_AWAY) / 2
            gold += absence
            quest_gold += absence
            days += 0.25
            if log:
                print(f"visit on day {days:.2f}: absence {absence / farm.income / MINUTE:.0f} minutes of "
                      f"{farm.income:.3g}/s")
            reset_if_paid()
        for second in range(first_second, int(VISIT)):
            if not manager_offered and clock - farm_start >= MANAGER_OFFERED_AFTER:
                manager_offered = True
                owed["manager"] += 1
            # Only a share of the absence's gold is spent before the goals are taken; the rest a moment later.
            held = gold * (1 - SPENT_BEFORE_CLAIMS) if second == 0 and arrived else 0
            gold -= held
            spend()
            taken = claim(second == 0 and arrived)
            gold += held
            if second == 0 and arrived and clock > farm_start:
                figures.absence_goals.append(taken)
            gold += farm.income
            quest_gold += farm.income
            clock += 1
            if farm.open_pens >= len(PENS):
                break
        if farm.open_pens >= len(PENS):
            break
        visit += 1
        first_second = 0
        arrived = True
        if days > MOST_DAYS:
            break
    figures.days = days
    figures.resets = resets
    figures.end = (visit, min(second + 1, int(VISIT) - 1))
    return figures


def play_farms(count, log=False, most_resets=0):
    """The farms one after the other, each begun where the one before was done."""
    start = (0, 0)
    for number in range(count):
        figures = play_farm(number, log, most_resets, start)
        start = figures.end
        yield figures


def summarise(figures):
    goals = figures.goal_minutes
    in_range = sum(3 <= minutes <= 15 for minutes in goals)
    dogs = figures.units["dog"][: 10 - (1 if figures.farm == 0 else 0)]
    managers = figures.units["manager"][:10]
    in_units = [sum(1 <= minutes <= 30 for minutes in units) for units in (dogs, managers)]
    absence = statistics.mean(figures.absence_goals) if figures.absence_goals else 0
    after = f" after {figures.resets} resets" if figures.resets else ""
    return (f"farm {figures.farm + 1}{after}: {figures.days:.2f} days; mark 1: {in_range} of {len(goals)} goals 3 to "
            f"15 minutes (median {statistics.median(goals):.1f}), {figures.by_reward} by the reward before, "
            f"{absence:.1f} goals an absence; mark 2: {in_units[0]} of {len(dogs)} dogs and {in_units[1]} of "
            f"{len(managers)} managers; mark 3: {figures.too_soon} of {len(figures.pen_waits)} pens too soon")


def set_knob(assignment):
    """KNOB=VALUE, such as STAGE_SECONDS={1: 55, 29: 3500}: a knob of pace.py or quests.py for this run."""
    name, _, value = assignment.partition("=")
    module = next((module for module in (pace, quests) if hasattr(module, name)), None)
    if module is None:
        raise SystemExit(f"{name}: no such knob in pace.py or quests.py")
    setattr(module, name, ast.literal_eval(value))


def main():
    global economy
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--farms", type=int, default=5)
    parser.add_argument("--log", action="store_true", help="print each visit, pen and goal")
    parser.add_argument("--most-resets", type=int, default=0, metavar="N",
                        help="reset each farm as soon as a visit begins with its price, up to N times")
    parser.add_argument("--set", action="append", default=[], metavar="KNOB=VALUE", help="try another knob's value")
    arguments = parser.parse_args()
    for assignment in arguments.set:
        set_knob(assignment)
    economy = importlib.reload(economy)
    stuck = False
    for figures in play_farms(arguments.farms, arguments.log, arguments.most_resets):
        print(summarise(figures))
        stuck = stuck or figures.days > MOST_DAYS
    return 1 if stuck else 0


if __name__ == "__main__":
    sys.exit(main())
