/*
 * Loads single table groups from tables that a test may first have edited or replaced, and checks
 * how rows are read, which tables are refused, what lookups answer at their edges and how draws
 * follow their weights. A group reads its common tables in LoadTables, and a group with tables for
 * each farm needs LoadWorldGameData as well before lookups on that farm. Edits therefore have to
 * come before these calls. A refused load is checked twice, by its false result and by the one
 * logged error that names the table.
 */
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupManager.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "support/DownloadedTables.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class TableGroups : public testing::Test {
protected:
    template <class Group>
    Group Load()
    {
        Group group;
        // The function returns a group, so it can't use an ASSERT, which returns nothing. A failed
        // load is recorded and the test goes on with the group as it is.
        EXPECT_TRUE(group.LoadTables());
        return group;
    }

    LogCapture m_log;
    DownloadedTables m_tables;
};

template <class Row>
Row ParseRow(const std::string& object)
{
    // ParseRows takes an array, so the object is wrapped in one and its only row is returned.
    return UtilJson::ParseRows<Row>("[" + object + "]", "test").value().front();
}

} // namespace

TEST(TableRows, OpenEndedColumnsAreReadInWrittenOrder)
{
    // The order is that of the text, not of the numbers in the names: level_9 comes before
    // level_1. The zero of level_2 is left out, even as text with spaces around it.
    EXPECT_THAT(
        ParseRow<TableQuest>(R"({"max_level": 3, "level_9": 10, "level_2": " 0 ", "level_1": 30})").listQuestValue,
        ElementsAre(10, 30));
    // A name without the underscore counts too, as does a number written as text, while
    // content_percent does not become a level.
    EXPECT_THAT(ParseRow<TableResearch>(R"({"level_1": 0.5, "content_percent": 5, "level2": "1"})").listLevel,
                ElementsAre(0.5f, 1.f));
    // Here a -1 is left out, whereas the next table keeps it.
    EXPECT_THAT(ParseRow<TableRewardSheepfoldClean>(R"({"reward_1": -1, "reward_2": 5})").listReward, ElementsAre(5));
    EXPECT_THAT(
        ParseRow<TableRewardSheepfoldCleanOrder>(R"({"reward_index_1": -1, "reward_index_2": 5})").listRewardIndex,
        ElementsAre(-1, 5));
    // The list is either text split at `#` or a single plain number.
    EXPECT_THAT(ParseRow<TableEventTreasureHunt>(R"({"array_reward_index": "3#7#12"})").array_reward_index,
                ElementsAre(3, 7, 12));
    EXPECT_THAT(ParseRow<TableEventTreasureHunt>(R"({"array_reward_index": 5})").array_reward_index, ElementsAre(5));
    // In this table the number in the name does set the place: 3 and 1 fill the third and first,
    // and the missing second becomes 0.
    EXPECT_THAT(ParseRow<TableWildTaming>(R"({"decrease_per_second3": 2, "decrease_per_second1": 1})")
                    .array_decrease_per_second,
                ElementsAre(1, 0, 2));
}

TEST_F(TableGroups, AFarmIsHeldOnlyOnceAllItsTablesHaveLoaded)
{
    auto pens = Load<DataGroupSheepfold>();
    ASSERT_TRUE(pens.LoadWorldGameData(0));
    const BigInteger firstFarmPrice = pens.GetCostWastelandForGold(9);

    // World/02 is farm 1. Its first row is sound and its second has a cost that is no number, so
    // the error must name row 2.
    m_tables.Write("World/02/table_sheepfold_upgrade_30", R"([{"cost": 1}, {"cost": "lots"}])");
    EXPECT_FALSE(pens.LoadWorldGameData(1));
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("Data/World/02/table_sheepfold_upgrade_30, row 2")));
    // A farm whose load failed is not remembered as loaded, so asking again fails again.
    EXPECT_FALSE(pens.LoadWorldGameData(1));

    // The first farm can still be used after the failure, at the same price as before.
    ASSERT_TRUE(pens.LoadWorldGameData(0));
    EXPECT_EQ(pens.GetCostWastelandForGold(9), firstFarmPrice);
    // Farm 0 is already held, so loading it again succeeds even without this file. Only after
    // Release are its files read again, and then the missing one makes the load fail.
    m_tables.Remove("World/01/table_sheepfold_cost");
    EXPECT_TRUE(pens.LoadWorldGameData(0));
    pens.Release();
    EXPECT_FALSE(pens.LoadWorldGameData(0));
}

TEST_F(TableGroups, ARepeatedIndexStopsAKeyedTable)
{
    // Rows 1 and 3 now share an index, and the error names the later of the two.
    m_tables.Edit("Game/Item/table_item_boost", [](auto& rows) { rows[2]["index"] = rows[0]["index"]; });
    EXPECT_FALSE(DataGroupItem().LoadTables());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("table_item_boost, row 3")));
}

TEST_F(TableGroups, ABrokenAchievementTableStopsTheContents)
{
    // A target's table first: the broken achievement table then stops the load before the targets are read.
    for (const std::string table : {"table_achievement_target_01", "table_achievement"}) {
        m_tables.Write("Game/Contents/" + table, R"([{"index": "first"}])");
        m_log.Clear();
        EXPECT_FALSE(DataGroupContents().LoadTables()) << table;
        // The target's table is still broken in the second round. A single error, for the
        // achievement table, shows that the load ends at the first table it can't read.
        EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr(table + ", row 1")));
    }
}

TEST_F(TableGroups, ABrokenUnitAbilityTableStopsTheUnitAbilities)
{
    // The last read first, so that each broken table is the first that the load meets.
    for (const std::string table : {"table_unitability_effect", "table_unitability_duration",
                                    "table_unitability_cooltime", "table_unitability_grade"}) {
        // Tables broken in earlier rounds stay broken, so the single error in each round proves
        // both the order of reading and the stop at the first failure.
        m_tables.Write("Game/Unit/" + table, R"([{"index": "first"}])");
        m_log.Clear();
        EXPECT_FALSE(DataGroupUnitAbility().LoadTables()) << table;
        EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr(table + ", row 1")));
    }
}

TEST_F(TableGroups, AQuestStepAtALevelThatItsQuestLacksAsksForNothing)
{
    const auto contents = Load<DataGroupContents>();
    const TableQuestOrder& first = *contents.GetQuestOrderInfo(0);
    const int levels = std::ssize(contents.GetQuestInfo(first.quest_index).listQuestValue);
    // Levels count from 1 up to the number of values, so 0 and levels + 1 are the nearest ones
    // outside on either side.
    for (const int level : {0, levels + 1}) {
        // The step is changed in a copy, which leaves the loaded table as it is.
        TableQuestOrder step = first;
        step.quest_level = level;
        m_log.Clear();
        EXPECT_EQ(contents.GetQuestTarget(step), 0) << "level " << level;
        EXPECT_THAT(m_log.Errors(), SizeIs(1)) << "level " << level;
    }
}

TEST_F(TableGroups, AGoldQuestTableThatLacksAResetOfAFarmIsRefused)
{
    // Each farm has a row for no reset and one for each of the resets.
    m_tables.Edit("Game/Contents/table_quest_gold", [](auto& rows) { rows.erase(rows.begin()); });
    EXPECT_FALSE(DataGroupContents().LoadTables());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("table_quest_gold")));
}

TEST_F(TableGroups, LookupsOutsideATableAreChecked)
{
    // An empty table still loads, and it is only the draw from it below that logs an error.
    m_tables.Write("Game/Manager/table_manager_skill", "[]");
    const auto items = Load<DataGroupItem>();
    auto factory = Load<DataGroupFactory>();
    auto pens = Load<DataGroupSheepfold>();
    ASSERT_TRUE(factory.LoadWorldGameData(0) && pens.LoadWorldGameData(0));

    EXPECT_EQ(items.GetTableItemArt(-1), nullptr);
    EXPECT_EQ(items.GetRewardReset(-1), nullptr);
    EXPECT_EQ(items.GetRotationRewardCollectionSheepInfo(1000).index, 0);
    // Pens run from 0 to 29, so 30 is the first outside. Level 0 of a real pen is answered with
    // the row of level 1.
    EXPECT_EQ(pens.GetSheepfoldUpgradeInfo(30, 1), nullptr);
    EXPECT_EQ(pens.GetSheepfoldUpgradeInfo(0, 0), pens.GetSheepfoldUpgradeInfo(0, 1));
    EXPECT_EQ(pens.GetSheepfoldResetIncrease(5), 0);
    EXPECT_EQ(factory.GetFactoryUpgradeInfo(0).index, 1);
    // The lookups above give null, 0 or a default row without logging. The four below answer too,
    // but bring four errors in all.
    EXPECT_THAT(m_log.Errors(), SizeIs(0));

    const int lastLevel = factory.GetMaxUpgradeCount();
    // A level past the last costs as much as the last.
    EXPECT_EQ(factory.GetCostFactoryUpgrade(lastLevel + 1), factory.GetCostFactoryUpgrade(lastLevel));
    EXPECT_EQ(Load<DataGroupManager>().GetRandomManagerSkill().description, "");
    EXPECT_EQ(Load<DataGroupSheep>().GetRandomWildSheepIndex(9), -1);
    EXPECT_EQ(items.GetSheepfoldCleanRandomRewardPieceGem({}), -1);
    EXPECT_THAT(m_log.Errors(), SizeIs(4));
}

TEST_F(TableGroups, AResetCostsItsPensPriceTimesTheIncrease)
{
    // The first reset is tied to pen 1, whose price is in rows[1], and the price is multiplied by
    // the increase of 2. The cost_multiple of 9 must have no part in it.
    m_tables.Edit("Game/Sheepfold/table_sheepfold_reset", [](auto& rows) {
        rows[0]["sheepfold_index"] = 1;
        rows[0]["cost_multiple"] = 9;
        rows[0]["increase"] = 2;
    });
    // Forty digits are beyond any built-in integer, and a floating-point step would lose the last
    // of them, so the doubled price ending in 782 shows exact arithmetic.
    m_tables.Edit("World/01/table_sheepfold_cost",
                  [](auto& rows) { rows[1]["cost"] = "1234567890123456789012345678901234567891"; });
    auto pens = Load<DataGroupSheepfold>();
    ASSERT_TRUE(pens.LoadWorldGameData(0));
    EXPECT_EQ(pens.GetCostSheepfoldReset(0).ToString(), "2469135780246913578024691357802469135782");
}

TEST_F(TableGroups, MilestonesAddUpToALevel)
{
    m_tables.Write("Game/Item/table_item_reward_factory_upgrade", R"([
        {"index": 0, "level": 10, "reward_type": "Add_Worker", "reward_value": 5},
        {"index": 1, "level": 20, "reward_type": "Gem", "reward_value": 30},
        {"index": 2, "level": 30, "reward_type": "Gem", "reward_value": 50}])");
    const auto items = Load<DataGroupItem>();
    // The index is the first milestone not yet counted. The answer gives the workers and gems from
    // there up to the level, and the next milestone to wait for.
    const auto sum = [&](int index, int level) {
        const UpgradeRewardTotal total = items.GetTotalRewardFactoryUpgrade(index, level);
        return std::tuple(total.addWorker, total.addGem, total.nextIndex);
    };
    EXPECT_EQ(sum(0, 9), std::tuple(0, 0, 0));
    // Levels 10 and 20 are reached and 30 is not, so index 2 is next. The worker's milestone adds
    // one worker although its reward_value is 5.
    EXPECT_EQ(sum(0, 20), std::tuple(1, 30, 2));
    // Starting at 2 leaves out the earlier rewards. With no milestone left the next index is -1,
    // and starting from -1 gives nothing.
    EXPECT_EQ(sum(2, 40), std::tuple(0, 50, -1));
    EXPECT_EQ(sum(-1, 40), std::tuple(0, 0, -1));
}

TEST_F(TableGroups, WildVisitorsAreGroupedByFarmAndTamedByArea)
{
    m_tables.Write("Game/Sheep/table_wild_sheep_order",
                   R"([{"map_index": 3, "sheep_index": 1002}, {"map_index": -1, "sheep_index": 1004},
        {"map_index": 0, "sheep_index": 1000}, {"map_index": 3, "sheep_index": -1}])");
    m_tables.Write("Game/Sheep/table_wild_sheep_taming", R"([{"index": 8, "max_exp": 100, "wasteland_index": 3}])");
    const auto sheep = Load<DataGroupSheep>();
    // Both rows of farm 3 are joined in the order of the table, and the sheep index -1 is kept
    // among them.
    EXPECT_THAT(sheep.GetWildSheepOrderInfo(3).list_sheepIndex, ElementsAre(1002, -1));
    // Groups are numbered as their farms first appear: farm 3 is 0 and farm 0 is 1. The row with
    // farm -1 between them takes no number.
    EXPECT_EQ(sheep.GetWildSheepOrderInfo(0).index, 1);
    EXPECT_EQ(sheep.GetRandomWildSheepIndex(0), 1000);
    // GetWildSheepTamingInfo(0) goes by position, as the only row has index 8.
    EXPECT_EQ(sheep.GetCurrentWildSheepTamingInfo(7), &sheep.GetWildSheepTamingInfo(0));
    EXPECT_EQ(sheep.GetCurrentWildSheepTamingInfo(9), nullptr);
}

TEST_F(TableGroups, ATreasureIsThatOfTheNearestPenBefore)
{
    m_tables.Write("Game/Contents/table_event_treasurehunt",
                   R"([{"index": 1, "map_index": 0, "sheepfold_index": 4, "array_reward_index": "1"},
        {"index": 2, "map_index": 0, "sheepfold_index": 9, "array_reward_index": "1"}])");
    const auto contents = Load<DataGroupContents>();
    // With treasures at pens 4 and 9, pen 8 gets the first and pen 9 already the second. Pen 2
    // lies before both and gets none, but pen 0 is an exception and gets the first.
    for (const auto& [pen, index] : std::map<int, int>{{0, 1}, {2, -1}, {8, 1}, {9, 2}, {29, 2}}) {
        const TableEventTreasureHunt* treasure = contents.GetCurrentTreasureHuntInfo(0, pen);
        EXPECT_EQ(treasure ? treasure->index : -1, index) << pen;
    }
}

TEST_F(TableGroups, GradesAreDrawnByWeightWithinTheirFamily)
{
    // Grade 3 belongs to another family, so its weight of 50 must not count. Of the others,
    // weights 3, 0 and 1 leave two grades that can come, and High takes a quarter of 4000 draws.
    m_tables.Edit("Game/Unit/table_unitability_grade", [](auto& rows) {
        for (const auto& [grade, weight] : {std::pair(0, 3), {1, 0}, {2, 1}, {3, 50}})
            rows[grade]["persent"] = weight;
    });
    const auto abilities = Load<DataGroupUnitAbility>();
    Random::Seed(1);
    std::map<UnitGradeType, int> counts;
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[abilities.GetNormalUnitAbilityGrade().grade];
    EXPECT_THAT(counts, SizeIs(2));
    EXPECT_NEAR(counts[UnitGradeType::High], 1000, 100);
}

TEST_F(TableGroups, ASheepsTimesAreTheRowOfItsLevel)
{
    const auto sheep = Load<DataGroupSheep>();
    for (const int level : {1, 2, 100, 200}) {
        const TableSheepUpgrade* row = sheep.GetSheepUpgradeInfo(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->level, level);
    }
    // Pens count from 0, so SheepfoldsPerFarm is one past the last. Its cost is 0 and no error is
    // logged.
    EXPECT_EQ(sheep.GetSheepCost(DataGroupSheepfold::SheepfoldsPerFarm, 0), 0) << "a pen with no prices";
    EXPECT_THAT(m_log.Errors(), SizeIs(0));
    const TableSheepUpgrade* unbuilt = sheep.GetSheepUpgradeInfo(0);
    ASSERT_NE(unbuilt, nullptr) << "a pen not yet built has the first level's sheep";
    EXPECT_EQ(unbuilt->level, 1);
}

TEST_F(TableGroups, EveryManagerCanBeDrawn)
{
    const auto managers = Load<DataGroupManager>();
    Random::Seed(1);
    std::set<int> drawn;
    // With five managers, 200 draws make it almost impossible to miss one by chance, and the seed
    // keeps the result the same on every run.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(managers.GetRandomManager().index);
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(TableGroups, APensLevelIsItsRow)
{
    auto pens = Load<DataGroupSheepfold>();
    ASSERT_TRUE(pens.LoadWorldGameData(0));
    // The index column of this table starts at 1, so a row found by level must carry that same
    // number.
    for (const int level : {1, 2, 200}) {
        const TableSheepfoldUpgrade* row = pens.GetSheepfoldUpgradeInfo(0, level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->index, level);
    }
}
