/*
 * Checks the reset alert, the clouds and the level labels of the world map against farm states
 * written into a full save. Time is stopped from the constructor on, so the gold stays at the
 * exact amounts that the comparisons with the price need. Changes made directly to a farm's record
 * are followed by Reopen, so that the map reads them afresh.
 */
#include "ui/worldmap/UIWorldMap.h"

#include "engine/base/Time.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/worldmap/FarmReset.h"

namespace {

class UIWorldMapTest : public GameFixture<Start::Full> {
protected:
    UIWorldMapTest() { Time::SetScale(0); }

    DataSaveMap& Farm(int index) { return *Save().GetMapData(index); }

    static void Reopen()
    {
        CloseUI<UIWorldMap>();
        OpenUI<UIWorldMap>();
    }
    static bool Shows(const std::string& part, int mapIndex = -1)
    {
        Node* node = GetUI<UIWorldMap>()->GetNode();
        // With a farm's index the part is looked for within that farm's item, otherwise in the
        // whole map.
        if (mapIndex >= 0)
            node = GetUI<UIWorldMap>()->GetFarmItemByMapIndex(mapIndex)->GetNode();
        return node->Find(part)->IsActiveInHierarchy();
    }
    void SetGold(int mapIndex, const BigInteger& gold)
    {
        // Goes through the wallet, since the open map has to follow this change without being
        // reopened.
        Game::Wallet().AddGold(mapIndex, gold - Farm(mapIndex).m_gold);
    }
};

TEST_F(UIWorldMapTest, TheCurrentFarmCallsForAResetOnlyWithMoreGoldThanItsPriceAndAnotherWithAsMuch)
{
    const BigInteger price = FarmReset::PriceFor(Farm(0));
    OpenUI<UIWorldMap>();
    SetGold(0, price);
    EXPECT_FALSE(Shows("m_animResetAlert"));
    SetGold(0, price + 1);
    EXPECT_TRUE(Shows("m_animResetAlert"));

    // Without gold here, only farm 1 can raise the alert. It does so at exactly its price and
    // stops at one less.
    SetGold(0, 0);
    Farm(1).m_state = MAP_STATE::OPEN;
    Farm(1).m_gold = FarmReset::PriceFor(Farm(1));
    Reopen();
    EXPECT_TRUE(Shows("m_animResetAlert"));
    Farm(1).m_gold -= 1;
    Reopen();
    EXPECT_FALSE(Shows("m_animResetAlert"));

    // Five resets leave the current farm no price that its gold could exceed.
    Farm(0).m_resetCount = GameSystemData::MaxResetCount;
    SetGold(0, price * 1000);
    Reopen();
    EXPECT_FALSE(Shows("m_animResetAlert"));
}

TEST_F(UIWorldMapTest, ACloudHidesALockedFarmUntilTheFarmBeforeItIsOpen)
{
    constexpr int Locked = 2;
    for (const MAP_STATE before : {MAP_STATE::OPEN_ENABLE, MAP_STATE::COMPLETE, MAP_STATE::OPEN}) {
        Farm(Locked - 1).m_state = before;
        Reopen();
        // Only OPEN lifts the cloud; a farm before it that is COMPLETE still leaves it in place.
        EXPECT_EQ(Shows("m_animCloud", Locked), before != MAP_STATE::OPEN) << static_cast<int>(before);
    }
}

TEST_F(UIWorldMapTest, AFarmWithoutPensStandsAtLevelOne)
{
    Farm(1).m_state = MAP_STATE::OPEN;
    Time::SetScale(1);
    Play("tap TabWorldMap\nuntil UIWorldMap 1\nwait 1\nsee \"Lv 1\"\nsee \"Lv 30\"");
}

} // namespace
