"""Prices and outputs of pens, sheep, wastelands and the factory, worked out from the knobs in pace.py."""

import math
import re
from pathlib import Path

import pace
from columns import along, neat, rising
from farms import GROUP_SIZE, GROUPS, PENS

PEN_LEVELS = range(1, 201)
FACTORY_LEVELS = range(1, 601)
SHEEP_PER_PEN = 9

FIRST_WOOL = 10
WOOL_GAIN_PER_LEVEL = 0.25
#: The pen levels at which the wool doubles, with the gems they give.
PEN_MILESTONES = {10: 1, 25: 1, 50: 2, 75: 2, 100: 3, 125: 3, 150: 4, 175: 4, 200: 5}
#: The factory levels that bring a worker. Every other multiple of FACTORY_GEM_STEP gives gems.
WORKER_LEVELS = (1, 10, 30, 60, 100, 160, 240, 340, 460)
FACTORY_GEM_STEP = 20

# Seconds, by level.
EATING_TIME = {1: 2.6, 50: 2.0, 200: 1.4}
WALKING_TIME = {1: 4.4, 50: 3.6, 200: 2.6}
PICKUP_TIME = {1: 0.9, 100: 0.55, 600: 0.25}
WORKER_TIME = {1: 2.4, 100: 1.4, 300: 0.85, 600: 0.6}
SHIP_TIME = {1: 8.0, 100: 6.5, 600: 4.5}

#: Wool a second that a new factory can move, by level, up to its first par. Under 2 up to MANAGER_LEVEL, so that the
#: income stays at the tutorial's 1 gold a second until the first manager is offered and he costs over a minute of it.
FIRST_FACTORY_FLOW = {1: 1.2, 5: 1.9}
#: The factory level that offers the first manager: the game's rule, not a knob.
MANAGER_LEVEL = 5
#: Ships run this far ahead of the workers and then behind them, so that the two take turns as the bottleneck.
SHIP_SWING, SHIP_SWING_LEVELS = 0.12, 45

#: The game's own statement of the production chain's times, which the units, the rates and the checks use too.
PRODUCTION_MODEL = Path(__file__).resolve().parents[2] / "src/data/tables/ProductionModel.h"
READS = [PRODUCTION_MODEL]


def production_model():
    lines = re.findall(r"inline constexpr float (\w+) = ([\d.]+)f;", PRODUCTION_MODEL.read_text())
    if not lines:
        raise SystemExit(f"{PRODUCTION_MODEL}: no times found; keep them as `inline constexpr float Name = 1.0f;`")
    return {name: float(value) for name, value in lines}


_MODEL = production_model()
SHEARING_TIME = _MODEL["ShearingSeconds"]
UNLOADING_TIME = _MODEL["UnloadingSeconds"]
#: The way up to the last pen and back down, which goes faster.
ROUND_TRIP = 1 + 1 / _MODEL["DeliverSpeedMultiply"]
# Where the game's layout puts the pens, in units of the walk to the first.
FIRST_PEN_DISTANCE, MEAN_PEN_DISTANCE = 2.8, 3.1


def wool_factor(level):
    doublings = sum(level >= milestone for milestone in PEN_MILESTONES)
    return (1 + WOOL_GAIN_PER_LEVEL * (level - 1)) * 2 ** doublings


def full_pen_rate(level):
    """Wool a second of a full pen for each unit of its first level's wool, with the milestones' jumps evened out."""
    factor = along({step: wool_factor(step) for step in (1, *PEN_MILESTONES)}, level)
    return SHEEP_PER_PEN * factor / (along(EATING_TIME, level) + along(WALKING_TIME, level) + SHEARING_TIME)


def par_level(pen):
    return along(pace.PAR_LEVEL, pen)


def par_income(stage):
    """The income at the end of a stage, which may have a fraction: each stage multiplies it by its growth."""
    whole = math.floor(stage)
    income = FIRST_WOOL * full_pen_rate(par_level(0))
    for step in range(1, whole + 1):
        income *= along(pace.INCOME_GROWTH, step)
    return income * along(pace.INCOME_GROWTH, whole + 1) ** (stage - whole)


STAGE_GOLD = {0: pace.FIRST_STAGE_GOLD,
              **{pen: par_income(pen - 1) * along(pace.STAGE_SECONDS, pen) for pen in PENS[1:]}}


def first_of_series(total, growth, count):
    """The first of `count` prices that grow evenly and add up to `total`."""
    return total * (growth - 1) / (growth ** count - 1)


def pen_prices():
    return [{"gem_cost": 30 + 15 * pen, "cost": neat(STAGE_GOLD[pen] * pace.PEN_SHARE, 2)} for pen in PENS]


def pen_levels(pen, effort):
    first_wool = par_income(pen) / full_pen_rate(par_level(pen))
    growth = along(pace.LEVEL_COST_GROWTH, pen)
    first_cost = first_of_series(STAGE_GOLD[pen] * pace.LEVELS_SHARE * effort, growth, par_level(pen))
    wool = rising(first_wool * wool_factor(level) for level in PEN_LEVELS)
    costs = rising(first_cost * growth ** (level - 1) for level in PEN_LEVELS)
    return [{"index": level, "cost": cost, "product_wool": amount, "gem_cost": 0}
            for level, cost, amount in zip(PEN_LEVELS, costs, wool)]


def sheep_prices(effort):
    for pen in PENS:
        first = first_of_series(STAGE_GOLD[pen] * pace.SHEEP_SHARE * effort, pace.SHEEP_COST_GROWTH, SHEEP_PER_PEN - 1)
        for bought in range(SHEEP_PER_PEN):
            yield {"sheepfold_index": pen, "cost": neat(first * pace.SHEEP_COST_GROWTH ** bought, 2)}


def wastelands(effort):
    for group, minutes in zip(GROUPS, pace.CONSTRUCTION_MINUTES, strict=True):
        yield {"create_time": minutes, "reward_index": group, "gem_cost": 50 + 50 * group,
               "cost": neat(STAGE_GOLD[group * GROUP_SIZE] * pace.WASTELAND_SHARE * effort, 2)}


def factory_stage(level):
    """The stage, with a fraction, at whose end the factory should have this level."""
    return (level - pace.FIRST_FACTORY_PAR) / pace.FACTORY_LEVELS_PER_STAGE


def factory_flow(level):
    at_par = par_income(max(0, factory_stage(level))) * pace.FACTORY_HEADROOM
    if level >= pace.FIRST_FACTORY_PAR:
        return at_par
    return along({**FIRST_FACTORY_FLOW, pace.FIRST_FACTORY_PAR: at_par}, level)


def worker_capacity(level):
    last_pen = min(max(0, factory_stage(level)), PENS[-1])
    walk = along(WORKER_TIME, level) * (1 + last_pen * MEAN_PEN_DISTANCE / FIRST_PEN_DISTANCE)
    trip = walk * ROUND_TRIP + along(PICKUP_TIME, level) * (last_pen + 1) + UNLOADING_TIME
    # Workers are counted as arriving bit by bit, so that they fall behind before each new one and catch up with it.
    workers = along({joins: count for count, joins in enumerate(WORKER_LEVELS, 1)}, min(level, WORKER_LEVELS[-1]))
    return factory_flow(level) * trip / max(1, workers - 0.5)


def ship_capacity(level):
    swing = 1 + SHIP_SWING * math.sin(math.tau * level / SHIP_SWING_LEVELS)
    return factory_flow(level) * swing * along(SHIP_TIME, level) / 2


def factory_cost(level):
    """The stage's share is spread over its levels, which cost more and more up to the par level.

    Below the first par the levels fall from the first stage's price by the first stage's growth, and those after the
    first manager cost at least EARLY_FACTORY_SECONDS of the wool that the level before moves."""
    growth = along(pace.INCOME_GROWTH, math.floor(factory_stage(level)) + 1) ** (1 / pace.FACTORY_LEVELS_PER_STAGE)
    share = pace.FACTORY_SHARE * first_of_series(1, 1 / growth, pace.FACTORY_LEVELS_PER_STAGE)
    if level >= pace.FIRST_FACTORY_PAR:
        return along(STAGE_GOLD, factory_stage(level)) * share
    cost = STAGE_GOLD[0] * growth ** (level - pace.FIRST_FACTORY_PAR) * share
    if level > MANAGER_LEVEL:
        cost = max(cost, pace.EARLY_FACTORY_SECONDS * factory_flow(level - 1))
    return cost


def factory_levels(effort):
    costs = rising(factory_cost(level) * effort for level in FACTORY_LEVELS)
    carts = rising(map(worker_capacity, FACTORY_LEVELS))
    ships = rising(map(ship_capacity, FACTORY_LEVELS))
    return [{"index": level, "cost": cost, "worker_capacity": cart, "ship_capacity": ship}
            for level, cost, cart, ship in zip(FACTORY_LEVELS, costs, carts, ships)]


def factory_milestones():
    for level in FACTORY_LEVELS:
        if level in WORKER_LEVELS:
            yield {"level": level, "reward_type": "Add_Worker", "reward_value": 1}
        elif level % FACTORY_GEM_STEP == 0:
            yield {"level": level, "reward_type": "Gem", "reward_value": 5 + level // 200 * 5}


def seconds(level, **curves):
    return {column: round(along(curve, level), 3) for column, curve in curves.items()}


def tables():
    yield "Game/Factory/table_factory", [
        {"index": level,
         **seconds(level, worker_pickup_time=PICKUP_TIME, worker_speed=WORKER_TIME, ship_speed=SHIP_TIME)}
        for level in FACTORY_LEVELS]
    yield "Game/Sheep/table_sheep_upgrade", [
        {"level": level, **seconds(level, eating_time=EATING_TIME, move_time=WALKING_TIME)} for level in PEN_LEVELS]
    yield "Game/Sheep/table_sheep_increase", [{"increase": count} for count in range(1, SHEEP_PER_PEN + 1)]
    yield "Game/Sheepfold/table_sheepfold_reset", [
        {"sheepfold_index": pen, "cost_multiple": multiple, "increase": multiple} for pen, multiple in pace.RESETS]
    yield "Game/Item/table_item_reward_factory_upgrade", factory_milestones()
    yield "Game/Item/table_item_reward_sheepfold_upgrade", [
        {"level": level, "gem": gems} for level, gems in PEN_MILESTONES.items()]

    for number, effort in enumerate(pace.FARM_EFFORT, 1):
        folder = f"World/{number:02}"
        yield f"{folder}/table_factory_upgrade", factory_levels(effort)
        yield f"{folder}/table_sheepfold_cost", pen_prices()
        yield f"{folder}/table_sheepfold_wasteland", wastelands(effort)
        yield f"{folder}/table_sheep_cost", sheep_prices(effort)
        for pen in PENS:
            yield f"{folder}/table_sheepfold_upgrade_{pen + 1:02}", pen_levels(pen, effort)
