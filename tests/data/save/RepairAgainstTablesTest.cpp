/*
 * Damages single fields of a loaded save and checks that the repair puts them right and says so in
 * the log. The fixture supplies the tables and the save, small helpers reach into that save, and a
 * repair runs inside a log capture whose warnings are the result. Two repairs are covered: one of
 * the whole save, and one of a single farm against the farm's own tables, which have to be loaded
 * first. Most one-field cases sit in a table that a parameterised test runs through.
 */
#include "data/save/DataGroupSave.h"
#include "support/DataFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Looks the save up at each call, as do the helpers built on it, so no reference is carried across
// a Restart().
DataGroupSave& Save()
{
    return ManagerData::Instance()->SaveDataInfo();
}

DataSaveUserInfo& User()
{
    return Save().UserData();
}

DataSaveMap& Farm()
{
    return *Save().GetMapData(0);
}

DataSaveCollect& CollectionPen()
{
    return *Save().GetCollectInfo(0);
}

// Needs a sheep in the pen, since front() of an empty list is undefined. Tests call
// SetCollectSheepData before they come here.
DataSaveCollectionSheep& FirstCollectionSheep()
{
    return *CollectionPen().m_listCollectionSheep.front();
}

class RepairAgainstTablesTest : public DataFixture {
protected:
    /// What the repair that follows the tables' loading tells, a line a mend.
    static std::vector<std::string> Mends()
    {
        // Made just before the repair, so that warnings from the fixture's setup or from the
        // damage are not counted.
        const LogCapture log;
        Save().RepairAgainstTables();
        return log.Warnings();
    }
};

TEST_F(RepairAgainstTablesTest, ASoundSaveNeedsNoMending)
{
    // Seed places run from 0 to SeedPositionCount - 1, that is 0 to 14. Both ends are used here
    // and must pass; 15 is refused in the table of cases below.
    Save().SetCollectSheepData(0, GameUnitType::Collection_Sheep, 0);
    Save().SetCollectSheepData(0, GameUnitType::Collection_Sheep, 1)->m_seedIndex = 0;
    Save().GetCollectionSheepInfo(0, 1, 1)->m_seedIndex = DataSaveCollect::SeedPositionCount - 1;
    EXPECT_THAT(Mends(), IsEmpty());
}

TEST_F(RepairAgainstTablesTest, AFarmResetFiveTimesKeepsItsCountThroughARestart)
{
    Farm().m_resetCount = 5;
    Data().DataSaveAll();
    Restart();
    EXPECT_EQ(Farm().m_resetCount, 5);
    EXPECT_THAT(m_log.Warnings(), testing::Not(testing::Contains(HasSubstr("m_resetCount"))));
}

// One kind of damage and its outcome. The functions are plain pointers, so the lambdas given for
// them can capture nothing and reach the save through the helpers above. `told` is a part of the
// one warning expected, and `mended` reads the field back as an int, which is why enums, floats
// and sizes are cast.
struct MendCase {
    const char* rule;
    void (*damage)();
    const char* told;
    int (*mended)();
    int expected;
};

// Built before a fixture exists. That works because the lambdas touch the save when a test calls
// them, not when the table is made.
const MendCase MendCases[] = {
    {"a negative balance of gems is none", [] { User().m_gem = -3; }, "user.m_gem held -3", [] { return User().m_gem; },
     0},
    {"a negative play time is none", [] { User().m_playTime = -5; }, "user.m_playTime held -5",
     [] { return static_cast<int>(User().m_playTime); }, 0},
    {"an expedition agrees with the kind it is filed under",
     [] { User().m_dicExpeditions[EXPEDITION_TYPE::EXPEDITION_GEM_10]->m_type = EXPEDITION_TYPE::EXPEDITION_FREE; },
     "user.m_dicExpeditions.1.m_type held 0",
     [] { return static_cast<int>(User().m_dicExpeditions[EXPEDITION_TYPE::EXPEDITION_GEM_10]->m_type); }, 1},
    {"a skin in use that the tables lack is the first", [] { User().m_currentSkinWagon = 999; },
     "the WAGON skin in use was 999", [] { return User().m_currentSkinWagon; }, 0},
    {"a reset count past a farm's fifth is its fifth", [] { Farm().m_resetCount = 99; }, "map.0.m_resetCount held 99",
     [] { return Farm().m_resetCount; }, 5},
    {"a milestone index below none is none", [] { Farm().m_factoryData->m_upgradeRewardIndex = -2; },
     "map.0.m_factoryData.m_upgradeRewardIndex held -2", [] { return Farm().m_factoryData->m_upgradeRewardIndex; }, -1},
    {"a farm has ten wastelands at most",
     [] {
         // Indexes 0 to 10 make eleven records, one more than a farm may have, so one must go.
         for (int index = 0; index < 11; ++index)
             Farm().m_listWastelandData.push_back(
                 std::make_shared<DataSaveWasteland>(DataSaveWasteland{.m_index = index, .m_mapIndex = 0}));
     },
     "map.0.m_listWastelandData had 11 records, of which a farm has at most 10",
     [] { return static_cast<int>(Farm().m_listWastelandData.size()); }, 10},
    {"a negative count of gold goals is none", [] { Farm().m_questGoldCount = -2; }, "map.0.m_questGoldCount held -2",
     [] { return Farm().m_questGoldCount; }, 0},
    {"a collection sheep on a seed place past the last is on none",
     [] { FirstCollectionSheep().m_seedIndex = DataSaveCollect::SeedPositionCount; },
     "m_seedIndex held 15, which is no seed place", [] { return FirstCollectionSheep().m_seedIndex; }, -1},
    {"a collection sheep on a seed place before the first is on none", [] { FirstCollectionSheep().m_seedIndex = -2; },
     "m_seedIndex held -2, which is no seed place", [] { return FirstCollectionSheep().m_seedIndex; }, -1},
    {"no more seeds are scattered than are stored",
     [] {
         // The upper limit is another field of the same record. With 4 stored, 9 scattered is cut
         // to 4 and not reset to 0.
         CollectionPen().m_seedStorage = 4;
         CollectionPen().m_scatterSeed = 9;
     },
     "collect.0.m_scatterSeed held 9, outside 0 to 4", [] { return CollectionPen().m_scatterSeed; }, 4},
    {"a farm chosen that the map table lacks is the first", [] { User().m_selectedMapIndex = 9; },
     "named farm 9, which the map table does not have", [] { return Save().GetCurrentMapIndex(); }, 0},
};

class MendTest : public RepairAgainstTablesTest, public testing::WithParamInterface<MendCase> {};

INSTANTIATE_TEST_SUITE_P(Repair, MendTest, testing::ValuesIn(MendCases));

TEST_P(MendTest, ADamagedFieldIsMendedAndTheMendIsTold)
{
    SCOPED_TRACE(GetParam().rule);
    // The cases rely on these two: a first collection sheep and a factory record. Both are sound
    // by themselves, so the damage that follows must account for the single warning.
    Save().SetCollectSheepData(0, GameUnitType::Collection_Sheep, 0);
    Farm().m_factoryData = std::make_shared<DataSaveFactory>();
    GetParam().damage();
    EXPECT_THAT(Mends(), ElementsAre(HasSubstr(GetParam().told)));
    EXPECT_EQ(GetParam().mended(), GetParam().expected);
    // A second repair must find nothing, which shows that the value put in is itself a valid one.
    EXPECT_THAT(Mends(), IsEmpty()) << "mended once and for all";
}

/// The repair of a farm when it is entered, against its own tables.
class FarmRepairTest : public RepairAgainstTablesTest {
protected:
    FarmRepairTest()
    {
        // The farm's tables must be there before RepairFarm compares levels with them. EXPECT is
        // used because ASSERT returns from the function, which a constructor does not allow.
        EXPECT_TRUE(Data().LoadCurrentWorldGameData(0));
        Farm().m_factoryData = std::make_shared<DataSaveFactory>();
        for (const auto state : {EventSheepfoldState::Open, EventSheepfoldState::Close}) {
            // The size before the push is the new record's index, so on an empty list the open pen
            // gets 0 and the closed one 1. OpenPen() counts on that order. The open pen starts
            // with one sheep, the least it may have, and the closed one with none.
            const int index = static_cast<int>(Farm().m_listSheepfoldData.size());
            Farm().m_listSheepfoldData.push_back(std::make_shared<DataSaveSheepfold>(
                DataSaveSheepfold{.m_index = index,
                                  .m_mapIndex = 0,
                                  .m_sheepfoldType = static_cast<SheepfoldType>(index),
                                  .m_eventState = state,
                                  .m_sheepCount = state == EventSheepfoldState::Open ? 1 : 0}));
        }
    }

    static std::vector<std::string> FarmMends()
    {
        const LogCapture log;
        Save().RepairFarm(0);
        return log.Warnings();
    }

    static DataSaveSheepfold& OpenPen() { return *Farm().m_listSheepfoldData[0]; }
};

TEST_F(FarmRepairTest, AFarmAtItsFirstLevelsNeedsNoMending)
{
    EXPECT_THAT(FarmMends(), IsEmpty());
    EXPECT_THAT(Mends(), IsEmpty());
}

TEST_F(FarmRepairTest, AnOpenPenHasItsFirstSheepAndThePenAndFactoryTheirFirstLevels)
{
    OpenPen().m_sheepCount = 0;
    OpenPen().m_level = 0;
    Farm().m_factoryData->m_level = 0;
    // ElementsAre also fixes the order: the factory, then the pen's level, then its sheep. The
    // upper limits are left out of the expected texts.
    EXPECT_THAT(FarmMends(), ElementsAre(HasSubstr("m_factoryData.m_level held 0, outside 1 to"),
                                         HasSubstr("m_listSheepfoldData.0.m_level held 0, outside 1 to"),
                                         HasSubstr("m_listSheepfoldData.0.m_sheepCount held 0, outside 1 to")));
    EXPECT_EQ(OpenPen().m_sheepCount, 1);
    EXPECT_EQ(OpenPen().m_level, 1);
    EXPECT_EQ(Farm().m_factoryData->m_level, 1);
}

TEST_F(RepairAgainstTablesTest, AFarmsUnitsThatShareAnIdAreCountedAndAllButTheFirstDropped)
{
    // Three dogs with id 7 give two records too many. They are told of in one warning with a
    // count, not one warning a dog.
    for (int dog = 0; dog < 3; ++dog)
        Save().CreateSheepdogData(0, 50)->m_id = 7;
    const LogCapture log;
    Save().RepairFarm(0);
    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("m_listNormalSheepdogData had 2 records with an id that another unit has; "
                                      "they were dropped")));
    EXPECT_EQ(Farm().m_listNormalSheepdogData.size(), 1u);
}

} // namespace
