/*
 * Plays the farm's timed events from start to end and checks what they pay, what they leave on the
 * screen and whether a later event can still come. Most tests drive the game with short scripts
 * built from the string constants below, while others open an event's popup directly or call the
 * event code. Rewards are checked through the stored gold, the item counts and the counters in the
 * save. The last test starts the game on several screen shapes and looks for farm labels hidden by
 * the treasure chest.
 */
#include "game/contents/ContentGameEvent.h"

#include "data/tables/DataGroupContents.h"
#include "engine/base/Time.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "game/units/events/TreasureHuntNormal.h"
#include "playtest/Clearance.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"
#include "ui/events/UIEventMole.h"
#include "ui/events/UIEventTreasureHunt.h"

#include <algorithm>
#include <set>

namespace {

const std::string SitThroughAd = "wait 5.5\n back\n";
// Strings in one file are initialised in the order they are defined, so a script must stand below
// the pieces it is joined from. The pieces end in a line break, which lets them be chained with a
// plus.
const std::string WatchAd = "tap m_buttonAD\n" + SitThroughAd;
const std::string Close = "tap m_buttonClose\n";
/// The back key closes the ad that greets the player.
const std::string GoAway = "away 170\n wait 0.2\n back\n";

const std::string CatchAngel = "event AngelSheep\n wait 3\n catch AngelSheep\n";
const std::string CatchMole =
    "event Mole\n tap m_buttonEventMole\n wait 2\n catch m_buttonMole\n until UIEventMole 1\n";
// The flag is set by the script and not left to the starting save, so the taps that follow meet a
// known state.
const std::string FindChest = "set user.m_dicOpenContent.EventTreasureHunt_First_Complete false\n event TreasureHunt\n"
                              "tap m_buttonOk\n tap m_eventTrigger\n until UIEventTreasureHunt 1\n";
const std::string GreetMusician = "event Musician\n catch m_buttonMusician 5\n until UIEventMusician 1\n";
const std::string AcceptOrder =
    "event Emergency\n tap m_buttonEventEmergency\n tap m_buttonQuestAccept\n tap m_buttonQuestAcceptOk\n";
const std::string WinOrder = "until \"Delivered!\" 240\n";
const std::string LoseOrder = "clock 236\n until \"Time's Up\" 6\n";

// One way through an event. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct Course {
    std::string name;
    std::string script;
    /// How long the event may take to end after the script.
    int seconds = 6;
    // The number of rewarded ads the save must have counted by the end.
    int adsCounted = 0;
};

// GoogleTest finds this by argument lookup and uses it both in messages and, through
// PrintToStringParamName, as the test's name.
void PrintTo(const Course& course, std::ostream* out)
{
    *out << course.name;
}

// After the script come the seconds allowed and the ads counted, for example 6 and 1 for a reward
// multiplied by an ad. OrderRetried sits through an ad as well but expects a count of 0, so an ad
// that buys a retry must not count as a rewarded one. MusicianWithAd allows 125 seconds because
// the fever goes on after its script.
const Course Courses[] = {
    {"AngelPlayed", CatchAngel + Close},
    {"AngelWithAd", CatchAngel + WatchAd, 6, 1},
    {"AngelIgnored", "event AngelSheep\n wait 23\n back\n until UIGameQuit 1\n back\n", 2},
    {"AngelLeft", "event AngelSheep\n wait 3\n" + GoAway, 22},
    {"MolePlayed", CatchMole + "back\n"},
    {"MoleWithAd", CatchMole + WatchAd, 6, 1},
    {"MoleIgnored", "event Mole\n", 50},
    {"MoleLeft", "event Mole\n wait 3\n" + GoAway},
    {"ChestPlayed", FindChest + Close},
    {"ChestWithAd", FindChest + WatchAd, 6, 1},
    {"ChestIgnored", "event TreasureHunt\n", 95},
    {"ChestLeft", "event TreasureHunt\n wait 3\n" + GoAway},
    {"MusicianDeclined", GreetMusician + Close, 50},
    {"MusicianWithAd", GreetMusician + WatchAd + "until UIEffectFever 1\n", 125, 1},
    {"MusicianIgnored", "event Musician\n", 52},
    {"MusicianLeft", "event Musician\n wait 1\n" + GoAway, 52},
    {"FeverLeft", GreetMusician + WatchAd + "wait 5\n" + GoAway, 6, 1},
    {"OrderWon", AcceptOrder + WinOrder + Close},
    {"OrderWonWithAd", AcceptOrder + WinOrder + WatchAd, 6, 1},
    {"OrderLost", AcceptOrder + LoseOrder + Close},
    {"OrderRetried", AcceptOrder + LoseOrder + "tap m_buttonFailADRetry\n" + SitThroughAd + WinOrder + Close},
    {"OrderIgnored", "event Emergency\n tap m_buttonEventEmergency\n", 61},
    {"OfferLeft", "event Emergency\n wait 1\n" + GoAway},
    {"OrderLeft", AcceptOrder + GoAway + "wait 1\n" + GoAway},
};

class EventCourseTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<Course> {};

TEST_P(EventCourseTest, EndsAndALaterEventComes)
{
    Play(GetParam().script);
    Play(fmt::format("event over {}", GetParam().seconds));
    // Gives closing screens time to go before the list is read. The check comes before the wait
    // for the next event, whose own screen would otherwise be taken for a leftover.
    Wait(5);
    EXPECT_THAT(Sight::Screens(), testing::Each(testing::Not(testing::ContainsRegex("UIEvent|UIEffectFever|UIBlack"))));
    EXPECT_EQ(Save().GetAccrueCount(AccrueCountType::ShowADReward), GetParam().adsCounted);
    // An event that ended on the screen but was still held as running would keep the next from
    // coming, and this step would fail.
    Play("event next");
}

INSTANTIATE_TEST_SUITE_P(, EventCourseTest, testing::ValuesIn(Courses), testing::PrintToStringParamName());

class EventTest : public GameFixture<Start::Midgame> {
protected:
    static ContentGameEvent& Events() { return Game::Contents().GameEvent(); }

    /// What the script's last step sets aside for its fly-in.
    BigInteger GoldPaidBy(const std::string& script)
    {
        Play(script);
        // Long enough for the payout to be made, and short enough that the gold is still in
        // storage, which empties again later.
        Wait(0.1);
        return Game::Wallet().GetStorageGold();
    }

    static BigInteger SingleReward(EventContentType type)
    {
        // The unmultiplied reward is the map's production per second times the event's factor: 100
        // a second with a factor of 30 would give 3000. It is worked out when called, so it
        // follows the production at that moment.
        return Game::Wallet().GetMapProductPerSecond() * ContentGameEvent::GetEventInfo(type).standard_multiply;
    }
};

TEST_F(EventTest, TheAngelPaysOnceOrTheMultipleOnHerButton)
{
    // Taken before the scripts run, so both payouts are held against the same amount.
    const BigInteger single = SingleReward(EventContentType::EventAngelSheep);
    const int counted = Game::Progress().GetQuestValue(QuestType::Play_EventAngelSheep);
    EXPECT_EQ(GoldPaidBy(CatchAngel + "back\n back\n"), single);
    // The second angel comes after the first reward has left storage. Otherwise the wait below
    // would end at once and the sum would include the first payment.
    Play("event over\n" + CatchAngel + "wait 0.5");

    // Reads the multiple off the button's label: 3 is found when "Get 300%" is shown. If no label
    // matches, the search stops at 10 and the gold check fails for any other multiple.
    int multiple = 1;
    while (multiple < 10 && !Sight::Shows(fmt::format("Get {}00%", multiple)))
        ++multiple;
    Tap("m_buttonAD");
    // The ad takes a while to finish, so this waits for gold to appear, up to 10 seconds, and does
    // not read it after a fixed pause.
    Until(
        "the ad has paid", [] { return Game::Wallet().GetStorageGold() > 0; }, 10);
    EXPECT_EQ(Game::Wallet().GetStorageGold(), single * multiple);
    // The two catches raise the quest value by 3 in all, not by 2.
    EXPECT_EQ(Game::Progress().GetQuestValue(QuestType::Play_EventAngelSheep), counted + 3);
}

TEST_F(EventTest, AnAdClosedEarlyOrMissingLeavesTheSingleRewardToTheBackKey)
{
    OpenUI<UIEventMole>();
    Play("service ads fail\n tap m_buttonAD\n wait 1\n gone UIBlack 20\n wait 1\n tap 360 780\n gone UIBlack");
    // For the back key to pay here, the popup must still be open after the failed ads and must not
    // have given its reward yet.
    EXPECT_EQ(GoldPaidBy("back"), SingleReward(EventContentType::EventMole));
}

TEST_F(EventTest, AnAdRewardThatArrivesAfterClosingPaysNothingMore)
{
    // The button is looked up while the popup is open, because the test needs it after the popup
    // has been told to close.
    auto* adButton = OpenUI<UIEventMole>()->GetNode()->GetComponentInChildren<RewardedAdButton>();
    Tap("m_buttonClose");
    // Sends the reward signal by hand, as an ad that finishes late would. The gold must stay at
    // the single reward from closing, and the ad must not be counted.
    adButton->OnRewarded.Send();
    EXPECT_EQ(Game::Wallet().GetStorageGold(), SingleReward(EventContentType::EventMole));
    EXPECT_EQ(Save().GetAccrueCount(AccrueCountType::ShowADReward), 0);
}

TEST_F(EventTest, AChestsItemsAreMultipliedByTheAd)
{
    TableRewardContents reward;
    reward.reward_type = static_cast<int>(TreasureHuntRewardType::Boost);
    reward.reward_index = 126;
    reward.reward_count = 3;
    OpenUI<UIEventTreasureHunt>()->SetData(reward);
    Wait(0.5);
    // The multiple can be 2 or 3, so it is read from the button before the tap. Three boosts then
    // become 6 or 9, with no single share added on top.
    const int multiple = Sight::Shows("x2 Claim") ? 2 : 3;
    Play(WatchAd + "gone UIEventTreasureHunt 6");
    EXPECT_EQ(Game::Items().GetItemBoost(126), 3 * multiple);
}

TEST_F(EventTest, AChestsCountShowsOnlyForMoreThanOneItem)
{
    struct Case {
        TreasureHuntRewardType type;
        int index;
        int count;
        std::string shown;
    };
    // Both kinds of item are tried with one and with more, since a count of 1 must leave the label
    // empty and not show "x1".
    for (const Case& c :
         {Case{TreasureHuntRewardType::Boost, 126, 1, ""}, Case{TreasureHuntRewardType::Boost, 126, 3, "x3"},
          Case{TreasureHuntRewardType::TimeTicket, 0, 1, ""}, Case{TreasureHuntRewardType::TimeTicket, 0, 2, "x2"}}) {
        TableRewardContents reward;
        reward.reward_type = static_cast<int>(c.type);
        reward.reward_index = c.index;
        reward.reward_count = c.count;
        OpenUI<UIEventTreasureHunt>()->SetData(reward);
        EXPECT_EQ(GetUI<UIEventTreasureHunt>()->GetNode()->Find("amount")->GetComponent<Text>()->GetText(), c.shown)
            << c.count;
        // The popup is closed and given time to go, so that the next case opens it anew and does
        // not read the label of the last one.
        CloseUI<UIEventTreasureHunt>();
        Wait(0.5);
    }
}

TEST_F(EventTest, AChestIsFullOfWhatItGives)
{
    const Sprite coins = ResourceLoader::LoadIcon("Icons/Common/gold_chest");
    std::vector<Sprite> chests;
    for (const TreasureHuntRewardType type : {TreasureHuntRewardType::Gold, TreasureHuntRewardType::Production_Point,
                                              TreasureHuntRewardType::Boost, TreasureHuntRewardType::TimeTicket}) {
        TableRewardContents reward;
        reward.reward_type = static_cast<int>(type);
        reward.reward_count = 2;
        OpenUI<UIEventTreasureHunt>()->SetData(reward);
        const Sprite chest =
            GetUI<UIEventTreasureHunt>()->GetNode()->Find("m_imageChest")->GetComponent<Image>()->GetSprite();
        // Checks both directions: gold must use the coin chest, and the other kinds must not.
        EXPECT_EQ(chest == coins, type == TreasureHuntRewardType::Gold) << EnumName(type);
        // Compared before this chest is added to the list, or it would always find itself.
        EXPECT_THAT(chests, testing::Not(testing::Contains(chest))) << EnumName(type);
        chests.push_back(chest);
        CloseUI<UIEventTreasureHunt>();
        Wait(0.5);
    }
}

TEST_F(EventTest, TheFeverSpeedsTheGameUpUntilTheSceneEnds)
{
    Play(GreetMusician + WatchAd + "wait 1");
    EXPECT_EQ(Time::Scale(), 1.5f);
    // Ends the scene in the middle of the fever. The time scale is global and would stay at 1.5
    // for whatever runs next if the release did not put it back.
    Game::Maker().Release();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EventTest, AnAdThatOutlastsTheMusiciansOfferStillBringsTheFever)
{
    // The ad opens at 40 seconds and is closed 30 seconds later. The courses above expect an
    // ignored musician to be gone within 52, so the offer runs out while the ad covers it.
    Play(GreetMusician + "wait 40\n tap m_buttonAD\n wait 30\n back\n wait 10");
    EXPECT_EQ(Time::Scale(), 1.5f);
    // The late fever must also end by itself and make room for another event.
    Play("event over 125\n gone UIEffectFever\n event next");
}

TEST_F(EventTest, NoneComesDuringTheTutorialButOneDoesAfterwards)
{
    Set("user.m_tutorialState", "0");
    // Moves well past the time when an event could be due, then checks that none is running.
    Play("clock 300\n wait 1\n event over 0.1");
    Save().SetSkipTutorialState();
    // An event that comes now shows that the tutorial was what held it back, and not something
    // else in this save.
    Play("event next");
}

// The second argument forces the event. The calls build on each other, so their order matters: the
// mole from the first is what the next ones meet. Force lets a different event join it, but
// neither starts the same event twice nor starts the daily ad.
TEST_F(EventTest, OnlyAForcedEventJoinsOneThatRuns)
{
    EXPECT_TRUE(Events().StartEventContent(EventContentType::EventMole, false));
    EXPECT_FALSE(Events().StartEventContent(EventContentType::EventMole, true));
    EXPECT_FALSE(Events().StartEventContent(EventContentType::EventAngelSheep, false));
    EXPECT_TRUE(Events().StartEventContent(EventContentType::EventAngelSheep, true));
    EXPECT_FALSE(Events().StartEventContent(EventContentType::EventDailyAd, true));
}

TEST_F(EventTest, TheMoleDigsInAnyOpenPenTheLastOneToo)
{
    const int last = Game::InGame().GetLastOpenSheepfoldIndex();
    std::vector<const Node*> pens;
    // Takes in one pen beyond the last open one. A mole that dug there would be recorded as last +
    // 1 and make the two sets differ, where the failure then names the pen.
    for (int pen = 0; pen <= last + 1; ++pen)
        pens.push_back(Game::InGame().GetSheepfold(pen) ? Game::InGame().GetSheepfold(pen)->GetNode() : nullptr);
    std::set<int> dug;
    // The pen is drawn at random, so rounds go on until as many pens have been seen as are open. A
    // hundred rounds make it very unlikely to miss one: with five pens drawn evenly, the chance is
    // about one in a billion.
    for (int round = 0; round < 100 && std::ssize(dug) <= last; ++round) {
        ASSERT_TRUE(Events().StartEventContent(EventContentType::EventMole, true));
        dug.insert(static_cast<int>(std::ranges::find(pens, Events().GetEventMoleSheepfold()) - pens.begin()));
        // Ends this mole, since a running one cannot be started again even by force.
        Events().SetEventActiveState(EventContentType::EventMole, false);
    }
    std::set<int> open;
    for (int pen = 0; pen <= last; ++pen)
        open.insert(pen);
    EXPECT_EQ(dug, open);
}

TEST_F(EventTest, AFarmThatNoMusicianVisitsHasEveryOtherEvent)
{
    const DownloadedTables tables;
    tables.Write("Game/Contents/table_event_musician", "[]");
    // The table is written before the restart so that the game loads it with no musicians in it.
    Restart();
    Until("UIGame");
    // Makes sure the empty table was really read. Without this, the checks below could run against
    // the ordinary table.
    ASSERT_EQ(Events().GetMusicianInfo(), nullptr);
    EXPECT_TRUE(Events().StartEventContent(EventContentType::EventMole, false));
    // Even a forced start is refused when the table has no musician to send.
    EXPECT_FALSE(Events().StartEventContent(EventContentType::EventMusician, true));
}

} // namespace

namespace {

struct Shape {
    int width, height;
};

// Prints as "720x1280", which also serves as the test's name.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.width << "x" << shape.height;
}

class TreasureChestSpotTest : public GameFixture<>, public testing::WithParamInterface<Shape> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can already be read here
    // to choose the size the game starts with.
    TreasureChestSpotTest()
        : GameFixture({.start = Start::Midgame, .width = GetParam().width, .height = GetParam().height})
    {
    }
};

} // namespace

/// The chest lies anywhere about its pen, in front of what the pens draw so that it takes its taps; the labels of its
/// pen and of the next, grown as they are on a wide canvas, stay clear of it.
TEST_P(TreasureChestSpotTest, HidesNoLabelOfItsPenOrTheNext)
{
    ASSERT_TRUE(Game::Contents().GameEvent().StartEventContent(EventContentType::EventTreasureHunt, true));
    Wait(1);
    auto* chest = Game::Root().GetNode()->GetComponentInChildren<TreasureHuntNormal>();
    ASSERT_NE(chest, nullptr);
    MoveCamera& camera = *Game::Root().GetMoveCamera();
    // The lowest height the camera may take. It must not be above 0, as it is the lower bound of
    // the clamp below.
    const float limit = camera.GetLimitPosition().y;
    // A set, so that a label hidden at many of the 200 spots is reported once for each distinct
    // message.
    std::set<std::string> hidden;
    for (int spot = 0; spot < 200; ++spot) {
        chest->GetNode()->SetLocalPosition(TreasureHuntNormal::RandomSpot());
        // Follows the chest as a player's scrolling could: a chest at −500 with a limit of −2000
        // puts the camera at −500, and one above 0 leaves it at 0.
        camera.SetWorldPosition(Vec3{0, std::clamp(chest->GetNode()->GetPosition().y, limit, 0.0f), 0});
        Step();
        for (std::string& fault : Clearance::FindHiddenFarmLabels()) {
            // Labels hidden by something other than the chest are not this test's concern and are
            // passed over.
            if (fault.find("TreasureHunt") != std::string::npos)
                hidden.insert(std::move(fault));
        }
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// The first and last shapes have the same proportions at different sizes, and the middle one is
// wider for its height.
INSTANTIATE_TEST_SUITE_P(, TreasureChestSpotTest, testing::Values(Shape{720, 1280}, Shape{960, 1280}, Shape{540, 960}));
