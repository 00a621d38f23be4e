// Sheep, dogs, managers and wild visitors.

#include "data/tables/check/TableChecker.h"

#include <set>

namespace {

constexpr int SkillCount = 3;
// No leading # is allowed for: FFA07A passes, while #FFA07A has seven characters and fails.
constexpr std::size_t ColorDigits = 6;
// Farm kinds are taken to be numbered from 0 without gaps up to Sheep_50, so the last value plus
// one is their count. Adding a farm kind after it means changing this line.
constexpr std::size_t FarmSheepKinds = static_cast<std::size_t>(SheepType::Sheep_50) + 1;

bool IsWildKind(int index)
{
    return index >= static_cast<int>(SheepType::Wild_Sheep_1) && index <= static_cast<int>(SheepType::Wild_Sheep_5);
}

} // namespace

void TableChecker::CheckSheep()
{
    for (const SheepType type : EnumValues<SheepType>()) {
        About("Sheep {}", type);
        const TableSheep* sheep = m_sheep.GetSheepInfo(type);
        // The checks that follow read the row, so a missing one is noted and the loop moves on to
        // the next type.
        if (!Require(sheep, "it needs a row"))
            continue;
        NameText(sheep->name);
        NamePicture("Icons/Sheep", sheep->image);
        Require(IsEnumDefined(sheep->sheep_size), "its size must be 0, 1 or 2");
        Require(sheep->color_rgb.size() == ColorDigits &&
                    sheep->color_rgb.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos,
                "its colour must be six hex digits");
    }
    About("Sheep order");
    // A set drops repeats, so a kind that comes twice counts once. Its size reaches FarmSheepKinds
    // only when each farm kind turns up at least once.
    std::set<int> farmKinds;
    for (int farm = 0; farm < FarmCount; ++farm) {
        // Stepping by PensPerGroup visits just the first pen of each group; kinds that appear in
        // other pens do not count.
        for (int pen = 0; pen < PenCount; pen += PensPerGroup) {
            const TableSheepOrder* order = m_sheep.GetSheepOrderInfoBySheepfoldIndex(farm, pen);
            // Missing rows and numbers outside the farm kinds are passed over here without a
            // message. They show up afterwards, as a set that is too small.
            if (order && order->sheep_index >= 0 && order->sheep_index < static_cast<int>(FarmSheepKinds))
                farmKinds.insert(order->sheep_index);
        }
    }
    Require(farmKinds.size() == FarmSheepKinds, "the first pen of each group, on every farm, must bring a farm kind "
                                                "of its own, so that all fifty are met");
    About("Sheep increase");
    RequireNumbered(m_sheep.m_arrayTable_SheepIncrease);
    About("Collection sheep");
    RequireNumbered(m_sheep.m_arrayTable_CollectionSheepTraining);
    for (const TableCollectionSheep& training : m_sheep.m_arrayTable_CollectionSheepTraining) {
        // The enum value doubles as the row number, so a reordered table or enum is caught here.
        Require(static_cast<int>(training.trining_type) == training.index, "each training needs a row in its place");
        Require(training.exp > 0 && training.require_exp > 0 && training.training_time > 0 &&
                    training.offline_exp_up_time > 0,
                "experience, training time and interval must be above 0");
    }
}

void TableChecker::CheckSkilledUnits()
{
    // Dogs and managers share these two helpers. This one takes the common row type, and it reads
    // the name and picture only after the row is known to exist.
    const auto checkKind = [this](const TableUnitKind* kind, std::string_view folder) {
        if (Require(kind, "each kind needs a row")) {
            NameText(kind->name);
            NamePicture(folder, kind->image);
        }
    };
    // The parameter is generic because the skill tables of dogs and managers are passed in as they
    // are; their rows need a skill_type, index, description and image.
    const auto checkSkills = [this](const auto& skills, std::string_view folder) {
        RequireNumbered(skills, SkillCount);
        for (const auto& skill : skills) {
            Require(static_cast<int>(skill.skill_type) == skill.index, "each skill needs one row");
            NameText(skill.description);
            // One picture name has to exist in three folders, such as Icons/ManagerSkill/Active,
            // Inactive and Buff.
            for (const std::string_view look : {"Active", "Inactive", "Buff"})
                NamePicture(fmt::format("{}/{}", folder, look), skill.image);
        }
    };

    About("Sheepdogs");
    for (const SheepdogType type : EnumValues<SheepdogType>())
        checkKind(m_sheepdog.GetSheepdogInfo(static_cast<int>(type)), "Icons/Sheepdog");
    checkSkills(m_sheepdog.m_arrayTable_SheepdogSkill, "Icons/SheepdogSkill");

    About("Managers");
    for (const FactoryManagerType type : EnumValues<FactoryManagerType>())
        checkKind(m_manager.GetManagerInfo(static_cast<int>(type)), "Icons/Manager");
    checkSkills(m_manager.m_arrayTable_ManagerSkill, "Icons/ManagerSkill");
}

void TableChecker::CheckGrades()
{
    // The loading holds every grade to a cool-down, a duration and an effect.
    const auto checkValues = [this](const auto& rows, auto value) {
        // The member to read is passed as a pointer to member, so one loop serves the cool-down,
        // duration and effect tables.
        for (const auto& row : rows)
            Require(row.*value > 0, "its values must be above 0");
    };
    for (const UnitGradeType grade : EnumValues<UnitGradeType>()) {
        About("Grade {}", grade);
        // The row is fetched by position and must then carry the same grade, which catches rows in
        // the wrong order. The null test stands first, as the other conditions read the row.
        const TableUnitAbilityGrade* row = m_unitAbility.m_arrayTable_UnitAbilityGrade.TryAt(static_cast<int>(grade));
        if (Require(row && row->grade == grade && row->persent > 0, "it needs a row in its place, with a weight"))
            NameText(row->name);
        checkValues(m_unitAbility.m_arrayTable_UnitAbilityCoolTime.Of(grade), &TableUnitAbilityCoolTime::cool_time);
        checkValues(m_unitAbility.m_arrayTable_UnitAbilityDuration.Of(grade), &TableUnitAbilityDuration::duration);
        checkValues(m_unitAbility.m_arrayTable_UnitAbilityEffect.Of(grade), &TableUnitAbilityEffect::effect);
        // Together with the check above, this keeps an effect over 0 and under 100.
        for (const TableUnitAbilityEffect& effect : m_unitAbility.m_arrayTable_UnitAbilityEffect.Of(grade))
            Require(effect.effect < 100, "its effects must stay below 100 percent");
    }
}

void TableChecker::CheckWildVisitors()
{
    // The row found for a pen must also start at that pen. A lookup that lands on the row of a
    // neighbouring group is therefore not accepted.
    const auto checkTaming = [this](const TableWildTaming* taming, int firstPen) {
        Require(taming && taming->wasteland_index == firstPen && taming->max_exp > 0,
                "each group of pens needs a taming row");
    };
    const auto checkVisitors = [this](const std::vector<int>& kinds) {
        // std::ranges::all_of is true for an empty list, so emptiness needs a test of its own.
        Require(!kinds.empty() && std::ranges::all_of(kinds, IsWildKind), "each farm needs visitors of the wild kinds");
    };

    About("Wild visitors");
    for (int pen = 0; pen < PenCount; pen += PensPerGroup) {
        checkTaming(m_sheep.GetCurrentWildSheepTamingInfo(pen), pen);
        checkTaming(m_sheepdog.GetCurrentWildAnimalTamingInfo(pen), pen);
    }
    for (int farm = 0; farm < FarmCount; ++farm) {
        checkVisitors(m_sheep.GetWildSheepOrderInfo(farm).list_sheepIndex);
        checkVisitors(m_sheepdog.GetWildAnimalOrderInfo(farm).array_sheepdog_index);
    }
}
