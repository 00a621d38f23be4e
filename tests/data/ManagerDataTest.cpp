/*
 * Takes the player's save through saving, restarting, damage, cloud answers and a broken table,
 * and checks what is left afterwards. The global and local groups lie in the preferences as Base64
 * text under a key each, and Restart loads them from there again. A gem count serves as the mark
 * that tells which save came back. Tests that provoke errors read them from m_log and then clear
 * it.
 */
#include "core/UtilSaveLoad.h"
#include "core/nrbf/Nrbf.h"
#include "data/DataHooks.h"
#include "platform/Files.h"
#include "support/DataFixture.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Also the stem of the fallback keys and of the names of the set-aside files, which the tests
// build from it.
const std::string GlobalKey = "TQ_DN_GLOBALGAMESAVEDATA";

Preferences& Store()
{
    return Platform::GetPreferences();
}

class ManagerDataTest : public DataFixture {
protected:
    void SaveWithGems(int gems)
    {
        Save().UserData().m_gem = gems;
        Data().DataSaveAll();
    }

    // Puts a text of the test's choice in place of the stored group, so that the next loading has
    // to cope with it.
    void RestartWith(const std::string& storedText)
    {
        Store().SetString(GlobalKey, storedText);
        Store().Flush();
        Restart();
    }

    /// Begins the loading that follows the player's wish to load from the cloud, which has not answered yet.
    RoutineHandle StartCloudLoad()
    {
        // Keeps the callback instead of calling it, so the test decides when the cloud answers, by
        // calling m_answer.
        DataHooks::Get().cloud.loadData = [this](Callback<bool, const Bytes&> answer) { m_answer = answer; };
        Save().LoadCloud();
        return Data().StartRoutine(Data().LoadAsync());
    }

    static Bytes GroupWithGems(int gems)
    {
        GlobalSaveGroup group;
        group.user->m_gem = gems;
        return group.Encode();
    }

    Callback<bool, const Bytes&> m_answer;
};

TEST_F(ManagerDataTest, AFirstLaunchOpensOneFarmOfFive)
{
    EXPECT_EQ(Save().GetProductionPoint(), 60);
    EXPECT_EQ(Save().UserData().m_dicExpeditions.Count(), 3);
    ASSERT_EQ(Save().GetMapData().size(), 5u);
    for (int farm = 0; farm < 5; ++farm) {
        EXPECT_EQ(Save().GetMapData(farm)->m_state, farm == 0 ? MAP_STATE::OPEN : MAP_STATE::CLOSE);
        EXPECT_EQ(Save().GetCollectInfo(farm)->m_index, farm);
    }
}

TEST_F(ManagerDataTest, ARestartKeepsEveryDigitAndTheOptions)
{
    const std::string balance = "1234567890123456789012345678901234567891";
    Save().AddGold(*BigInteger::Parse(balance));
    Save().GameSound().SetMuteBGM(true);
    Data().DataSaveAll();
    // Added after the save, so the restart has to lose these gems while the gold keeps its 40
    // digits.
    Save().AddGem(5);
    Restart();
    EXPECT_EQ(Save().GetGold().ToString(), balance);
    EXPECT_TRUE(Save().GameSound().GetMuteBGM());
    EXPECT_EQ(Save().GetGem(), 0);
}

TEST_F(ManagerDataTest, EntriesOfALaterVersionOutliveARestartAndASave)
{
    // Bytes under a key that has no member in either group. They must pass through decoding and
    // encoding unchanged.
    const Bytes unknown{1, 2, 3};
    GlobalSaveGroup global;
    global.entries["TQ_DN_FROMALATERVERSION"] = unknown;
    LocalSaveGroup local;
    local.entries["TQ_DN_FROMALATERVERSION"] = unknown;
    Store().SetString("TQ_DN_LOCALGAMESAVEDATA", UtilSaveLoad::ToBase64(local.Encode()));
    RestartWith(UtilSaveLoad::ToBase64(global.Encode()));
    // This save writes the group anew from memory, so the foreign entries survive only if the
    // loading carried them along. The 3 gems prove that it was really written.
    SaveWithGems(3);

    std::string error;
    const auto stored = [&](const std::string& key) { return *UtilSaveLoad::FromBase64(Store().GetString(key)); };
    EXPECT_EQ(GlobalSaveGroup::Decode(stored(GlobalKey), error)->entries.Get("TQ_DN_FROMALATERVERSION"), unknown);
    EXPECT_EQ(LocalSaveGroup::Decode(stored("TQ_DN_LOCALGAMESAVEDATA"), error)->entries.Get("TQ_DN_FROMALATERVERSION"),
              unknown);
    EXPECT_EQ(GlobalSaveGroup::Decode(stored(GlobalKey), error)->user->m_gem, 3);
}

TEST_F(ManagerDataTest, QuittingBeforeTheTitleLeavesTheSaveAlone)
{
    SaveWithGems(7);
    Data().Release();
    // Saving after Release must not replace the stored 7 gems.
    Data().DataSaveAll();
    Restart();
    EXPECT_EQ(Save().GetGem(), 7);
}

TEST_F(ManagerDataTest, ADamagedSaveFallsBackOnTheLastSavePointNotOnTheLastStart)
{
    SaveWithGems(1);
    Restart();
    SaveWithGems(5);
    // The last start saw 1 gem and the last save point 7, so the 7 expected below shows which of
    // them the fallback follows.
    SaveWithGems(7);

    std::string error;
    SaveEntries entries = GlobalSaveGroup::Decode(GroupWithGems(99), error)->entries;
    // Only one entry inside the container is spoilt. The group must still be refused as a whole,
    // or its 99 gems would show up.
    entries["TQ_DN_DATASAVECOLLECT"].resize(40);
    const std::string damaged[] = {UtilSaveLoad::ToBase64(Nrbf::ConvertToBytes(entries)), "not Base64!", ""};
    const std::filesystem::path setAside = UtilSaveLoad::GetSetAsideFolder();
    for (const std::string& text : damaged) {
        RestartWith(text);
        EXPECT_EQ(Save().GetGem(), 7);
        // Taken out of the preferences once it is kept in a file of its own.
        EXPECT_THAT(m_log.Errors(), testing::ElementsAre(testing::AllOf(HasSubstr(GlobalKey),
                                                                        HasSubstr("kept in " + setAside.string()))));
        m_log.Clear();
        // Stores a readable group again, so the next damaged text also finds 7 gems to fall back
        // on.
        Data().DataSaveAll();
    }
    EXPECT_EQ(Files::Read(setAside / (GlobalKey + ".txt")), damaged[0]);
    // A second text for the same key gets a number and does not overwrite the first.
    EXPECT_EQ(Files::Read(setAside / (GlobalKey + "-2.txt")), damaged[1]);
}

TEST_F(ManagerDataTest, OlderGenerationsStandInWhenTheNewerOnesAreDamagedToo)
{
    for (const int gems : {1, 2, 3, 4})
        SaveWithGems(gems);
    // The newest fallback copy equals the last save, so these three keys held 4, 4 and 3 gems, and
    // the next older generation brings back 2.
    for (const std::string& key : {GlobalKey, GlobalKey + "_LAST_GOOD", GlobalKey + "_LAST_GOOD_2"})
        Store().SetString(key, "damaged");
    Store().Flush();
    Restart();
    EXPECT_EQ(Save().GetGem(), 2);
    EXPECT_EQ(m_log.Errors().size(), 3u);
    m_log.Clear();
}

TEST_F(ManagerDataTest, AWritingFaultThatDoesNotReadBackKeepsTheLastSave)
{
    SaveWithGems(4);
    // Three bytes that decode to no group: Save has to notice this and return false with the good
    // save still in place.
    EXPECT_FALSE(UtilSaveLoad::Save<GlobalSaveGroup>(Bytes{1, 2, 3}, GlobalSaveGroup::Key));
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre(HasSubstr("does not read back")));
    m_log.Clear();
    Restart();
    EXPECT_EQ(Save().GetGem(), 4);
}

TEST_F(ManagerDataTest, AGroupOfTheWrongKindIsSetAsideWithItsValue)
{
    SaveWithGems(4);
    // An integer where a text belongs. It is set aside as its digits, so the value is not lost.
    Store().SetInt(GlobalKey, 1234);
    Store().Flush();
    Restart();
    EXPECT_EQ(Save().GetGem(), 4);
    EXPECT_EQ(Files::Read(UtilSaveLoad::GetSetAsideFolder() / (GlobalKey + ".txt")), "1234");
    m_log.Clear();
}

TEST_F(ManagerDataTest, OnlyTheNewestSetAsideTextsAreKept)
{
    // Two texts more than the limit, so the oldest have to go. The first file has no number and
    // the second ends in -2, which puts damage 6, counted from 0, in -7: the numbers run on
    // although older files are deleted.
    for (int damage = 0; damage < UtilSaveLoad::SetAsideKept + 2; ++damage) {
        SaveWithGems(damage);
        RestartWith(fmt::format("damage {}", damage));
    }
    m_log.Clear();
    const std::filesystem::path setAside = UtilSaveLoad::GetSetAsideFolder();
    const auto kept = std::distance(std::filesystem::directory_iterator(setAside), {});
    EXPECT_EQ(kept, UtilSaveLoad::SetAsideKept);
    EXPECT_EQ(Files::Read(setAside / (GlobalKey + "-7.txt")), "damage 6");
}

TEST_F(ManagerDataTest, ADamagedSaveWithNothingToFallBackOnStartsANewPlayer)
{
    // Valid Base64 that holds no group, with no earlier save behind it. The player gets the 60
    // production points of a first launch, and one error is logged.
    RestartWith("AAAA");
    EXPECT_EQ(Save().GetProductionPoint(), 60);
    EXPECT_EQ(m_log.Errors().size(), 1u);
    m_log.Clear();
}

TEST_F(ManagerDataTest, ASaveThatLacksPartsIsMadePlayable)
{
    GlobalSaveGroup group;
    // No farm has the index 77, so the selection falls back to 0. The null members, and the
    // collect info that is never filled in here, have to be there after loading.
    group.user->m_selectedMapIndex = 77;
    group.user->m_TotalUsedItemBoost = nullptr;
    group.map[0] = std::make_shared<DataSaveMap>();
    group.map[0]->m_ADBoost = nullptr;
    RestartWith(UtilSaveLoad::ToBase64(group.Encode()));
    EXPECT_EQ(Save().GetCurrentMapIndex(), 0);
    EXPECT_NE(Save().GetTotalUsedItemBoost(), nullptr);
    EXPECT_NE(Save().GetAdBoostInfo(0), nullptr);
    EXPECT_NE(Save().GetCollectInfo(0), nullptr);
}

TEST_F(ManagerDataTest, TheLoadingWaitsForTheCloudAndThenAddsTheMissingFarms)
{
    SaveWithGems(7);
    const RoutineHandle loading = StartCloudLoad();
    Play(5);
    EXPECT_TRUE(loading.IsRunning());
    // GroupWithGems adds no farms, so the five found below show that missing farms are added after
    // the cloud's group is taken over, not before.
    m_answer(true, GroupWithGems(42));
    Play(1);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_EQ(Save().GetGem(), 42);
    EXPECT_EQ(Save().GetMapData().size(), 5u);
}

TEST_F(ManagerDataTest, ALateCloudAnswerIsDropped)
{
    SaveWithGems(7);
    const RoutineHandle loading = StartCloudLoad();
    Play(ManagerData::CloudTimeoutSeconds + 1);
    EXPECT_FALSE(loading.IsRunning());
    // Held as an object, so the last check would notice a swapped group even if the contents were
    // alike.
    const auto farm = Save().GetCurrentMapData();
    m_answer(true, GroupWithGems(42));
    EXPECT_EQ(Save().GetGem(), 7);
    EXPECT_EQ(Save().GetCurrentMapData(), farm);
}

TEST_F(ManagerDataTest, AnUnusableCloudAnswerIsAFailureAndKeepsTheDevicesSave)
{
    SaveWithGems(7);
    // Success without bytes, success with bytes that do not decode, and failure with a group that
    // would decode. All three must report false and leave the 7 gems.
    const std::pair<bool, Bytes> answers[] = {{true, {}}, {true, {1, 2, 3}}, {false, GroupWithGems(42)}};
    for (const auto& answer : answers) {
        // Answers within the call, so result is set when LoadCloud returns and no frame has to
        // pass.
        DataHooks::Get().cloud.loadData = [&](Callback<bool, const Bytes&> done) { done(answer.first, answer.second); };
        std::optional<bool> result;
        Save().LoadCloud([&](bool isSuccess) { result = isSuccess; });
        EXPECT_EQ(result, false);
        EXPECT_EQ(Save().GetGem(), 7);
    }
}

TEST_F(ManagerDataTest, ACloudSaveHoldsTheStoredGroupStampedWithNow)
{
    Bytes sent;
    DataHooks::Get().cloud.saveData = [&](const Bytes& bytes, Callback<bool>) { sent = bytes; };
    // Moves the clock on, so an offline time left over from an earlier save would not match.
    m_now = m_now.AddHours(2);
    Save().SaveCloud(nullptr);
    std::string error;
    EXPECT_EQ(GlobalSaveGroup::Decode(sent, error).value().map.At(0)->GetOfflineTime(), m_now);
    // The device must hold the same bytes as the cloud, stamp included.
    EXPECT_EQ(Store().GetString(GlobalKey), UtilSaveLoad::ToBase64(sent));
}

TEST_F(ManagerDataTest, ACloudSaveWithNoCloudFails)
{
    DataHooks::Get().cloud.saveData = nullptr;
    // The optional tells a callback that reported false from one that was never called.
    std::optional<bool> isSaved;
    Save().SaveCloud([&](bool isSuccess) { isSaved = isSuccess; });
    EXPECT_EQ(isSaved, false);
}

TEST_F(ManagerDataTest, AMalformedTableStopsTheLoadingWithoutTouchingTheSave)
{
    SaveWithGems(7);
    const std::string stored = Store().GetString(GlobalKey);
    AddAsset("Data/Game/Item/table_item_boost.json", "[{");
    Restart();
    EXPECT_TRUE(Data().HasLoadFailed());
    EXPECT_TRUE(m_log.Contains("table_item_boost"));
    m_log.Clear();
    // After a failed loading this save must write nothing. Comparing the whole stored text catches
    // a change in any part, not just in the gems.
    SaveWithGems(8);
    EXPECT_EQ(Store().GetString(GlobalKey), stored);
}

} // namespace
