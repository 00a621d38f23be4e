#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "core/UtilJson.h"
#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"

#include <array>
#include <string>
#include <vector>

/// A kind of sheep. The index is a SheepType.
struct TableSheep {
    int index = -1;
    std::string name;
    std::string image;
    SheepSizeType sheep_size{};
    /// Hex digits without the "#".
    std::string color_rgb;
    FIELDS(index, name, image, sheep_size, color_rgb)

    /// The model's scale, beside that of a large sheep.
    float GetSizeScale() const
    {
        switch (sheep_size) {
        case SheepSizeType::Small:
            return 0.8f;
        case SheepSizeType::Medium:
            return 0.9f;
        case SheepSizeType::Large:
            return 1;
        }
        return 0;
    }
};

/// Which kind of sheep lives in a pen.
struct TableSheepOrder {
    int index = -1;
    int map_index = -1;
    int sheepfold_index = -1;
    int sheep_index = -1;
    FIELDS(index, map_index, sheepfold_index, sheep_index)
};

/// The seconds that a sheep eats and walks at a pen level.
struct TableSheepUpgrade {
    int index = -1;
    int level = 0;
    float eating_time = 0;
    float move_time = 0;
    FIELDS(index, level, eating_time, move_time)
};

/// A pen's increase value for a number of sheep.
struct TableSheepIncrease {
    int index = -1;
    int increase = 0;
    FIELDS(index, increase)
};

/// The price of a pen's next sheep.
struct TableSheepCost {
    int index = -1;
    int sheepfold_index = -1;
    BigInteger cost;
    FIELDS(index, sheepfold_index, cost)
};

/// How the sheep of the collection pen gain experience from one kind of training. Times are seconds.
struct TableCollectionSheep {
    int index = -1;
    CollectionSheepTrainingType trining_type{};
    int exp = 0;
    int require_exp = 0;
    int training_time = 0;
    int offline_exp_up_time = 0;
    FIELDS(index, trining_type, exp, require_exp, training_time, offline_exp_up_time)
};

/// How hard a wild visitor is to tame in one wild area.
struct TableWildTaming : KeyByKeyRow {
    int index = -1;
    /// How fast the gauge drains for the low, middle and high grade.
    std::array<float, 3> array_decrease_per_second{};
    int max_exp = -1;
    /// The area's first pen.
    int wasteland_index = -1;
    FIELDS(index, max_exp, wasteland_index)

    bool ReadOtherKey(const JsonProperty& property);
};

struct TableWildSheepTaming : TableWildTaming {};

struct TableWildAnimalTaming : TableWildTaming {};

/// The wild sheep that may visit a farm.
struct TableWildSheepOrder {
    int index = -1;
    int map_index = -1;
    std::vector<int> list_sheepIndex;
};

/// The wild animals that may visit a farm.
struct TableWildAnimalOrder {
    int index = -1;
    int map_index = -1;
    std::vector<int> array_sheepdog_index;
};

/// A kind of sheepdog or wild animal (the index is a SheepdogType) or of manager (a FactoryManagerType).
struct TableUnitKind {
    int index = 0;
    std::string name;
    std::string image;
    FIELDS(index, name, image)
};

struct TableSheepdog : TableUnitKind {};

struct TableManager : TableUnitKind {};

/// A skill's description takes its effect as {0}.
struct TableSheepdogSkill {
    int index = 0;
    SheepdogSkillType skill_type{};
    std::string description;
    std::string image;
    FIELDS(index, skill_type, description, image)
};

struct TableManagerSkill {
    int index = 0;
    ManagerSkillType skill_type{};
    std::string description;
    std::string image;
    FIELDS(index, skill_type, description, image)
};

/// A grade, with its drawing weight among the three grades of its family.
struct TableUnitAbilityGrade {
    int index = 0;
    UnitGradeType grade{};
    int cost = 0;
    int persent = 0;
    std::string name;
    FIELDS(index, grade, cost, persent, name)
};

/// Minutes of rest after a skill. For a wild sheep: its eating time in percent.
struct TableUnitAbilityCoolTime {
    int index = 0;
    UnitGradeType grade{};
    int cool_time = 0;
    FIELDS(index, grade, cool_time)
};

/// Minutes that a skill runs. For a wild sheep: its walking time in percent.
struct TableUnitAbilityDuration {
    int index = 0;
    UnitGradeType grade{};
    int duration = 0;
    FIELDS(index, grade, duration)
};

/// A skill's strength in percent. For a wild sheep: its extra wool, as a multiple of a plain sheep's.
struct TableUnitAbilityEffect {
    int index = 0;
    UnitGradeType grade{};
    int effect = 0;
    FIELDS(index, grade, effect)
};
