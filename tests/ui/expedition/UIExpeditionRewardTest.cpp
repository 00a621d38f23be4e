/*
 * Opens the expedition reward popup on a box of chosen gem rewards and checks that an empty box
 * can be left, and that early taps skip nothing.
 */
#include "ui/expedition/UIExpeditionReward.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"

class UIExpeditionRewardTest : public GameFixture<Start::Farm> {
protected:
    static void ShowBoxOfGems(std::initializer_list<int> values)
    {
        // The rewards are appended to the list and nothing is cleared, so a second call in one
        // test would show the first call's gems too.
        for (const int value : values)
            Game::Tables().LocalData().GetListRewardExpedition().push_back(
                std::make_shared<DataExpeditionReward>(DataExpeditionReward{EXPEDITION_REWARD_TYPE::GEM, value}));
        OpenUI<UIExpeditionReward>()->SetData(EXPEDITION_TYPE::EXPEDITION_FREE);
    }
};

TEST_F(UIExpeditionRewardTest, AnEmptyBoxCanBeLeftAtOnce)
{
    ShowBoxOfGems({});
    Play("wait 1\ngone \"Tap the box!\"\nsee \"Your Treasure\"\ntap m_btnReceive\ngone UIExpeditionReward");
}

TEST_F(UIExpeditionRewardTest, IgnoresTapsWhileTheBoxIsStillOpening)
{
    ShowBoxOfGems({3, 7});
    // The rewards show five times their value, 3 as x15 and 7 as x35. The tap at 0.3 s must not
    // bring up the second one, and back must not close the popup, as the box is tapped again after
    // it.
    Play(R"(tap m_btnBox
            wait 0.3
            tap m_btnBox
            wait 2
            see "x15"
            gone "x35"
            back
            tap m_btnBox
            until "x35" 0.3
            tap m_btnReceive)");
}
