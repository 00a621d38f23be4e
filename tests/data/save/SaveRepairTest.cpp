/*
 * Breaks chosen fields of a user and a farm in memory, walks both records with one repair object,
 * and checks the mends reported and the values put in. It then repairs twenty random saves twice
 * over, where the second walk must find nothing.
 */
#include "data/save/SaveRepair.h"
#include "data/save/SaveRecords.h"
#include "support/RandomSave.h"

#include <gmock/gmock.h>

namespace {

TEST(SaveRepair, MendsFieldsWithTheirDefaultsAndFindsNothingTheSecondTime)
{
    GlobalSaveGroup group;
    group.user->m_tutorialState = static_cast<TutorialState>(77);
    group.user->m_playTime = std::numeric_limits<float>::quiet_NaN();
    group.user->m_TotalUsedItemBoost = nullptr;
    group.user->m_dicOpenContent[static_cast<OpenContentType>(-9)] = true;
    auto farm = std::make_shared<DataSaveMap>();
    farm->m_gold = -5;
    farm->m_listSheepfoldData.push_back(std::make_shared<DataSaveSheepfold>());
    farm->m_listSheepfoldData[0]->m_sheepType = static_cast<SheepType>(60);

    SaveRepair repair;
    repair.Walk("user", group.user);
    repair.Walk("map.0", farm);
    // One object gathers the mends of both walks, under the path given to each. Their order is not
    // that of the damage above, and ElementsAre holds the repair to it.
    EXPECT_THAT(repair.Mends(),
                testing::ElementsAre(testing::HasSubstr("user.m_TotalUsedItemBoost was missing"),
                                     testing::HasSubstr("user.m_dicOpenContent had an entry for -9"),
                                     testing::HasSubstr("user.m_tutorialState held 77"),
                                     testing::HasSubstr("user.m_playTime held nan"),
                                     testing::HasSubstr("map.0.m_gold held a negative amount"),
                                     testing::HasSubstr("map.0.m_listSheepfoldData.0.m_sheepType held 60")));
    EXPECT_EQ(group.user->m_tutorialState, TutorialState::Tutorial_1);
    EXPECT_EQ(group.user->m_TotalUsedItemBoost->m_multiplyType, BoostMultiplyType::Total);
    EXPECT_EQ(farm->m_gold, 0);

    for (unsigned seed = 1; seed <= 20; ++seed) {
        GlobalSaveGroup random = RandomSave(seed).Global();
        SaveRepair first;
        first.Walk("user", random.user);
        // Must be a new object, since the mends of earlier walks stay in the list. What the first
        // repair finds is not checked.
        SaveRepair second;
        second.Walk("user", random.user);
        EXPECT_THAT(second.Mends(), testing::IsEmpty()) << seed;
    }
}

} // namespace
