/*
 * Drives the developer's cheat panel, free camera and frame counter as a player would, with taps,
 * drags and script commands, and reads the result from the save, the scene or the screen. Each
 * tool is switched on with a `dev` command before its controls can be used. Cheats are chosen by
 * their number on the panel, and their gain is mostly taken as the difference between the values
 * before and after.
 */
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "devtools/MapToolMove.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "game/contents/ContentGameEvent.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/NoticeEnums.h"
#include "support/GameFixture.h"

class CheatTest : public GameFixture<Start::Midgame> {
protected:
    CheatTest() { Play("dev cheats"); }

    void Cheat(int index)
    {
        // Some cheats close the panel and others leave it open, so it is opened only when needed
        // and tests can call cheats in any order.
        if (!Sight::IsOpen("UICheat"))
            Tap("m_buttonCheats");
        Tap(fmt::format("m_buttonTests#{}", index));
    }

    BigInteger GoldFrom(int index)
    {
        // A difference is used because the farm of this save may already hold gold. It is negative
        // when a cheat takes gold away.
        const BigInteger before = Save().GetGold();
        Cheat(index);
        return Save().GetGold() - before;
    }

    void Type(const std::string& text)
    {
        Tap("m_inputField");
        // The text goes to the field that the tap above has chosen, and Step runs the game on so
        // that it is taken in before the next cheat.
        Input::Get().Post({.kind = DisplayEvent::Kind::Text, .text = text});
        Step();
    }
};

TEST_F(CheatTest, GoldGrowsAThousandfoldOrIsAsTyped)
{
    // The panel is opened and given a second before the clock stops, since a time scale of 0 also
    // halts anything that moves by game time.
    Tap("m_buttonCheats");
    Wait(1);
    Time::SetScale(0); // so that the farm earns nothing meanwhile
    EXPECT_EQ(GoldFrom(0), BigInteger(10'000));
    EXPECT_EQ(GoldFrom(0), BigInteger(10'000'000));
    EXPECT_EQ(GoldFrom(0), BigInteger::Parse("10000000000"));
    // With nothing typed the second cheat gives 0, and so it does for text that is no number. A
    // negative number is accepted and takes gold away.
    EXPECT_EQ(GoldFrom(1), BigInteger(0));
    Type("-500");
    EXPECT_EQ(GoldFrom(1), BigInteger(-500));
    Type("x");
    EXPECT_EQ(GoldFrom(1), BigInteger(0));
}

TEST_F(CheatTest, GiftsAndCountersLeaveThePanelOpen)
{
    // Each case is the cheat's number, the path of the field in the save and the gain expected
    // from one press.
    const struct {
        int cheat;
        const char* field;
        int gain;
    } cases[] = {
        {2, "user.m_gem", 1000},
        {3, "map.0.m_researchPoint", 100},
        {4, "user.m_dicItemBoost.126", 1},
        {5, "user.m_dicItemTimeTicket.15", 1},
        {7, "user.m_gemPieces", 50},
        {8, "user.m_dicItemBoost.-2", 1},
        {9, "map.0.m_dicQuestInfo.Use_ItemBoost", 1000},
        {11, "user.m_productionPoint", 100},
    };
    for (const auto& [cheat, field, gain] : cases) {
        // std::stoi throws on empty text, so these fields must already have a value in the save.
        const int before = std::stoi(Get(field));
        Cheat(cheat);
        EXPECT_EQ(std::stoi(Get(field)) - before, gain) << field;
        EXPECT_TRUE(Sight::IsOpen("UICheat"));
    }

    // Two presses give one each of products 0 and 1, not two of the same.
    Cheat(6);
    Cheat(6);
    EXPECT_EQ(Save().GetDataSaveProduct(0)->count, 1);
    EXPECT_EQ(Save().GetDataSaveProduct(1)->count, 1);
    Cheat(10);
    EXPECT_EQ(Save().GetDataSaveAchievement(static_cast<int>(ACHIEVEMENT_TYPE::RESET_MAP))->currentCount, 1000);
}

TEST_F(CheatTest, EveryBoostTicketQuestAndAchievementHasItsShare)
{
    // An item without an entry in the save is read as empty text and counts as 0, so it can be
    // compared before and after like the others.
    const auto counts = [this](const std::string& field, const std::vector<int>& keys) {
        std::vector<int> values;
        for (const int key : keys) {
            const std::string value = Get(fmt::format("{}.{}", field, key));
            values.push_back(value.empty() ? 0 : std::stoi(value));
        }
        return values;
    };
    const auto plus = [](std::vector<int> values, int step) {
        for (int& value : values)
            value += step;
        return values;
    };
    // The keys come from the table because boost indices have gaps and can be negative, such as
    // -2.
    std::vector<int> boosts;
    for (const TableItemBoost& row : Managers::Data()->ItemInfo().GetTableItemBoosts())
        boosts.push_back(row.index);
    std::vector<int> tickets;
    for (const TableItemTimeTicket& row : Managers::Data()->ItemInfo().GetTableItemTimeTickets())
        tickets.push_back(row.index);
    // The fixed sizes keep the comparisons below from passing on empty lists.
    ASSERT_EQ(boosts.size(), 49u);
    ASSERT_EQ(tickets.size(), 16u);

    const std::vector<int> boostsBefore = counts("user.m_dicItemBoost", boosts);
    const std::vector<int> ticketsBefore = counts("user.m_dicItemTimeTicket", tickets);
    Cheat(4);
    Cheat(5);
    EXPECT_EQ(counts("user.m_dicItemBoost", boosts), plus(boostsBefore, 1));
    EXPECT_EQ(counts("user.m_dicItemTimeTicket", tickets), plus(ticketsBefore, 1));

    // Quests and achievements are read before cheats 9 and 10, which add 1000 to every type.
    std::vector<int> quests(8);
    for (int type = 0; type < 8; ++type)
        quests[type] = Save().GetMapData(0)->m_dicQuestInfo.Ensure()[static_cast<QuestType>(type)];
    std::vector<int> achievements;
    for (int type = 0; type < 12; ++type)
        achievements.push_back(Save().GetDataSaveAchievement(type)->currentCount);
    Cheat(9);
    Cheat(10);
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(Save().GetMapData(0)->m_dicQuestInfo.Ensure()[static_cast<QuestType>(type)], quests[type] + 1000);
    for (int type = 0; type < 12; ++type)
        EXPECT_EQ(Save().GetDataSaveAchievement(type)->currentCount, achievements[type] + 1000) << type;
}

TEST_F(CheatTest, VisitorsAndEventsComeAndStoriesBeginAnew)
{
    // The stories are moved on first, so that the start values checked below can only come from a
    // cheat.
    Play("set user.m_currentStoryOldmanIndex 3 \n set user.m_currentStoryGirlState COMPLETE");
    Save().UserData().m_listCatchingStorySheep.Ensure().push_back(1);
    Cheat(18);
    EXPECT_FALSE(Sight::IsOpen("UICheat"));
    Cheat(19);
    Play("expect user.m_currentStoryOldmanIndex == 0 \n expect user.m_currentStoryGirlState == OPEN");
    Play("expect user.m_listCatchingStorySheep.count == 0");

    // The list must be empty beforehand, or the one visitor counted below might not be the
    // cheat's.
    ASSERT_TRUE(Game::Maker().GetTotalListWildUnit().empty());
    Cheat(17);
    EXPECT_EQ(Game::Maker().GetTotalListWildUnit().size(), 1u);

    using enum EventContentType;
    // Cheats 12 to 16 start the events in the order of this list. Each closes the panel, which
    // Cheat opens again for the next one.
    int cheat = 12;
    for (const EventContentType event :
         {EventAngelSheep, EventMole, EventMusician, EventEmergency, EventTreasureHunt}) {
        Cheat(cheat++);
        EXPECT_TRUE(Game::Contents().GameEvent().GetEventActiveState(event)) << EnumName(event);
        EXPECT_FALSE(Sight::IsOpen("UICheat"));
    }
}

using DeveloperToolsTest = GameFixture<Start::Midgame>;

TEST_F(DeveloperToolsTest, TheFreeCameraFollowsADragBetweenTheTopAndTheLastPen)
{
    Play("dev camera");
    // The camera is looked up only after the command above has put it in the scene.
    auto* camera = Scenes::FindComponent<MapToolMove>();
    const auto height = [camera] { return camera->GetNode()->GetPosition().y; };
    camera->MoveToIndex(3);
    Wait(2);
    EXPECT_FLOAT_EQ(height(), -11);

    // A drag of 100 pixels upwards moves the camera down by 1, from -11 to -12.
    Play("drag 360 700 360 600 \n wait 1");
    EXPECT_NEAR(height(), -12, 0.01);

    camera->MoveToTop();
    // By the same measure 400 pixels would take the camera 4 above the top, but it is held at 0.
    // The drag at the bottom is held at the last pen's height in the same way.
    Play("wait 2 \n drag 360 500 360 900 \n wait 1");
    EXPECT_FLOAT_EQ(height(), 0);

    camera->MoveToBottom();
    Play("wait 4 \n drag 360 900 360 500 \n wait 1");
    EXPECT_FLOAT_EQ(height(), Game::Maker().GetTotalListSheepfold().back()->GetNode()->GetPosition().y);

    // Lifting the finger stops the camera where it is, short of where a fast drag was taking it.
    camera->MoveToIndex(3);
    // The full 700 pixels would lead from -11 to -18. The camera trails behind a fast finger, so
    // it must stop before that, yet further than the slower drag went.
    Play("wait 2 \n drag 360 1100 360 400 \n wait 1");
    EXPECT_GT(height(), -17.5);
    EXPECT_LT(height(), -12);
}

TEST_F(DeveloperToolsTest, TheFrameCounterSettlesAndForgetsItsFirstSamplesWhenReset)
{
    // The counter is reset after three seconds and read a tenth of a second later. Had slower
    // first frames been kept, the minimum and the average would be below 60.
    Play("dev fps \n wait 3 \n tap m_buttonReset \n wait 0.1");
    EXPECT_TRUE(Sight::Shows("60.00fps / 16.7ms, min : 60.0, max : 60.0, ave : 60.0"));
}
