/*
 * Resets farms by way of the world map and checks what the player pays, receives and keeps, also
 * after a restart or a kill. ResetWithExactPrice goes as far as the confirming tap; from there the
 * tests follow the result screen, the medal and its flight until the farm runs again. Gold and
 * gems are compared with amounts taken before the reset, so that a bonus missed or paid twice
 * shows up.
 */
#include "ui/worldmap/FarmReset.h"

#include "data/ManagerData.h"
#include "engine/base/Time.h"
#include "game/GameManager.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Sight.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/worldmap/UIReset.h"
#include "ui/worldmap/UIResetComplete.h"

class FarmResetTest : public GameFixture<Start::Midgame> {
protected:
    DataSaveMap& Farm(int index) { return *Save().GetMapData(index); }
    // Counts both places where the save holds gems, so that moving them from one to the other
    // looks neither like a loss nor like a second bonus.
    int Gems() { return Save().GetGem() + Save().GetStorageGem(); }
    static const TableRewardReset& FirstBonus() { return *Game::Tables().ItemInfo().GetRewardReset(0); }

    /// Game time stands still meanwhile, so that the farm earns nothing on top.
    void ResetWithExactPrice(int index)
    {
        const BigInteger price = FarmReset::PriceFor(Farm(index));
        // The difference may be negative, so the farm ends up with exactly the price whatever it
        // held before.
        Game::Wallet().AddGold(index, price - Farm(index).m_gold);
        Time::SetScale(0);
        Play("tap TabWorldMap\ntap UIWorldMap/m_btnReset");
        // The number after the # picks the item in the list, so farm 1 is UIResetListItem/m_btn#1.
        Tap("UIResetListItem/m_btn#" + std::to_string(index));
        ASSERT_EQ(Farm(index).m_gold, price);
        Tap("UIReset/m_btnReset");
        Time::SetScale(1);
    }
};

TEST_F(FarmResetTest, PaysItsBonusOnceKeepsTheWildUnitsAndStartsTheFarmWhenTheMedalLands)
{
    const int gems = Gems();
    const int research = Farm(0).m_researchPoint;
    ResetWithExactPrice(0);
    Until("UIResetComplete");
    bool hasStarted = false;
    // Listens only from the result screen on, so a start sent earlier does not count.
    Game::Manager().EventGameStart.AddEventListener([&hasStarted] { hasStarted = true; });
    Play("see \"Wild sheep: 2\"\nsee \"Wild animals: 1\"\ntap UIResetComplete/m_btnConfirm\nsee \"Lv1\"");
    EXPECT_EQ(Save().GetGem(), gems + FirstBonus().gem);
    // The medal hangs alone, without a picture of the farm behind it.
    const Sprite farmPicture = ResourceLoader::LoadSpriteBadgeTheme(0);
    for (const Image* image : GetUI<UICollectBadgeGetMedal>()->GetNode()->GetComponentsInChildren<Image>())
        EXPECT_FALSE(image->GetSprite() == farmPicture) << image->GetNode()->GetPath();
    // Closing the medal is not enough: a second later its flight is still under way and the farm
    // must not have started. Only once the flight is gone may the start have been sent.
    Play("wait 1\nback\nwait 1");
    EXPECT_FALSE(hasStarted);
    Play("gone UIEffectGetBadge 1");
    EXPECT_TRUE(hasStarted);
    Until("the reset farm to earn", [this] { return Farm(0).m_gold > 0; });

    // A bonus still marked as owed would be paid again on loading. The second restart loads what
    // the first one saved, so it catches a mark that was put back.
    for (int restart = 0; restart < 2; ++restart) {
        Play("restart\nuntil UIGame\nwait 1\ngone UIResetComplete");
        EXPECT_EQ(Gems(), gems + FirstBonus().gem);
        EXPECT_EQ(Farm(0).m_researchPoint, research + FirstBonus().research_point);
        EXPECT_EQ(Farm(0).GetResetCount(), 1);
        EXPECT_EQ(Save().GetHasWildSheepCount(0), 2);
        EXPECT_EQ(Save().GetHasWildAnimalCount(0), 1);
    }
}

TEST_F(FarmResetTest, AnotherFarmPaysForItselfAndIsPlayedAfterwards)
{
    // A small amount that must still be there at the end, which shows that farm 1 paid with its
    // own gold.
    Farm(0).m_gold = 5;
    Farm(1).m_state = MAP_STATE::OPEN;
    ResetWithExactPrice(1);
    Until("UIResetComplete");

    EXPECT_EQ(Game::Data().GetMapIndex(), 1);
    EXPECT_EQ(Farm(1).GetResetCount(), 1);
    EXPECT_EQ(Farm(1).m_gold, 0);
    EXPECT_EQ(Farm(0).GetResetCount(), 0);
    EXPECT_EQ(Farm(0).m_gold, 5);
}

TEST_F(FarmResetTest, TheFifthIsTheLast)
{
    for (int reset = 0; reset < GameSystemData::MaxResetCount; ++reset) {
        ResetWithExactPrice(0);
        // Each pass reads a new price and expects the medal's level to be one higher, from Lv1 up
        // to Lv5.
        Play("until UIResetComplete\nback\nuntil UICollectBadgeGetMedal 1\nwait 0.5\nsee \"Lv" +
             std::to_string(reset + 1) + "\"\nback\ngone UIEffectGetBadge 2");
        Play("wait 3");
    }
    // Far more than a reset could cost, so that a lack of gold cannot be why the sixth is refused.
    Play("gold 1000000000000000000000000000000000000000000000000000000000000");
    Play("tap TabWorldMap\ntap UIWorldMap/m_btnReset\nsee \"MAX\"");
    Play("tap UIResetListItem/m_btn#0\ngone UIReset");
}

TEST_F(FarmResetTest, ATapWithTooLittleGoldLeavesBothPopupsOpen)
{
    const BigInteger price = FarmReset::PriceFor(Farm(0));
    Game::Wallet().AddGold(0, price - Farm(0).m_gold);
    Time::SetScale(0);
    Play("tap TabWorldMap\ntap UIWorldMap/m_btnReset\ntap UIResetListItem/m_btn#0\nuntil UIReset 1");
    // The bonus lists its gold too, though the tables give none.
    EXPECT_TRUE(GetUI<UIReset>()->GetNode()->Find("m_objBonusGold")->IsActiveInHierarchy());
    // The gold goes without a notice, so the button still takes the tap.
    Farm(0).m_gold = price - 1;
    // The price has to be compared again at the tap. With one gold too few, nothing may be taken
    // and no reset counted.
    Tap("UIReset/m_btnReset");
    Wait(0.5);
    EXPECT_TRUE(Sight::IsOpen("UIReset"));
    EXPECT_TRUE(Sight::IsOpen("UIResetList"));
    EXPECT_EQ(Farm(0).GetResetCount(), 0);
    EXPECT_EQ(Farm(0).m_gold, price - 1);
    Time::SetScale(1);
}

/// The parameter is how many seconds after the confirming tap the game is killed.
class FarmResetKillTest : public FarmResetTest, public testing::WithParamInterface<double> {};

TEST_P(FarmResetKillTest, LeavesTheFarmResetWithItsBonusPaidOnce)
{
    const int gems = Gems();
    ResetWithExactPrice(0);
    // With 0 the loop is skipped and the kill follows the tap directly. Back is pressed only after
    // about two seconds, so 1.5 is killed with the result still open, while 2.15 and 3 have gone
    // on towards the medal.
    for (double waited = 0; waited < GetParam(); waited += 0.1) {
        Wait(0.1);
        if (waited > 2 && (Sight::IsOpen("UIResetComplete") || Sight::IsOpen("UICollectBadgeGetMedal")))
            Back();
    }
    Play("kill\nuntil UIGame");

    // Holds for the earliest kill too, so the reset and its bonus must survive from the confirming
    // tap on, without the result screen having been seen.
    EXPECT_EQ(Farm(0).GetResetCount(), 1);
    EXPECT_EQ(Gems(), gems + FirstBonus().gem);
    Until("the reset farm to earn", [this] { return Farm(0).m_gold > 0; });
}

// At once, in the fade, at the result, at the medal, and in the medal's flight.
INSTANTIATE_TEST_SUITE_P(Moments, FarmResetKillTest, testing::Values(0, 0.2, 1.5, 2.15, 3));
