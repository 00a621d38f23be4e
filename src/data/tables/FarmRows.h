#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "data/tables/TableEnums.h"

#include <array>
#include <string>

/// A farm. Its position in the table is its index.
struct TableMapCost {
    int index = -1;
    std::string name;
    /// The farm that the hint on this farm's lock names.
    int open_condition = 0;
    std::string icon;
    /// Below 0 for a farm without an art quest.
    int reward_art = -1;
    int worldIndex = -1;
    int sheep_index = -1;
    /// The chance, in percent, that cleaning a new pen turns up rewards.
    int sheepfold_cleaning_reward_rate = -1;
    int open_reward_boost = 0;
    std::string bgm_type;
    FIELDS(index, name, open_condition, icon, reward_art, worldIndex, sheep_index, sheepfold_cleaning_reward_rate,
           open_reward_boost, bgm_type)
};

/// A page of the world map, with the farms on its five pins.
struct TableWorld {
    int index = 0;
    std::string name;
    int farm_01 = 0;
    int farm_02 = 0;
    int farm_03 = 0;
    int farm_04 = 0;
    int farm_05 = 0;
    FIELDS(index, name, farm_01, farm_02, farm_03, farm_04, farm_05)

    std::array<int, 5> GetFarms() const { return {farm_01, farm_02, farm_03, farm_04, farm_05}; }
};

/// Where a farm's pin stands on the world map. Every direction but LEFT mirrors it.
struct TableWorldMapFarmInfo {
    int index = 0;
    float posiX = 0;
    float posiY = 0;
    DIRECTION direction{};
    FIELDS(index, posiX, posiY, direction)
};

/// The times of a factory level, the same on every farm. The two speeds are seconds too: less is faster.
struct TableFactory {
    int index = 0;
    float worker_pickup_time = 0;
    float worker_speed = 0;
    float ship_speed = 0;
    FIELDS(index, worker_pickup_time, worker_speed, ship_speed)
};

/// The amounts of a factory level on one farm. The cost is that of leaving the level for the next.
struct TableFactoryUpgrade {
    int index = 0;
    BigInteger cost;
    BigInteger worker_capacity;
    BigInteger ship_capacity;
    FIELDS(index, cost, worker_capacity, ship_capacity)
};

/// The price of a pen, in gems or in gold.
struct TableSheepfoldCost {
    int index = -1;
    int gem_cost = 0;
    BigInteger cost;
    FIELDS(index, gem_cost, cost)
};

/// A level of one pen. The cost is that of leaving the level for the next; the wool is that of one shearing.
struct TableSheepfoldUpgrade {
    int index = 0;
    BigInteger cost;
    BigInteger product_wool;
    int gem_cost = 0;
    FIELDS(index, cost, product_wool, gem_cost)
};

/// A farm reset. It costs the named pen's price times `increase`, which then is the farm's profit multiple.
struct TableSheepfoldReset {
    int index = -1;
    int sheepfold_index = -1;
    int cost_multiple = 0;
    int increase = 0;
    FIELDS(index, sheepfold_index, cost_multiple, increase)
};

/// The land for a group of three pens.
struct TableWasteland {
    int index = -1;
    /// Minutes.
    int create_time = 0;
    int reward_index = -1;
    int gem_cost = 0;
    BigInteger cost;
    FIELDS(index, create_time, reward_index, gem_cost, cost)
};
