/*
 * Checks how rewards that fly to the wallet as icons are paid out. An amount waits as pending,
 * each landing icon moves its share out of it, and the flight's screen closes when the last one is
 * down. Landings records those shares by watching the pending amount, and other tests cover a
 * flight without icons, a restart in mid-flight, the timing of the icons and the bonus for five
 * ads.
 */
#include "ui/common/UIEffectWealth.h"

#include "engine/resources/Templates.h"
#include "game/effects/EffectsForUI.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemPool.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/common/ShowADCountPanel.h"

namespace {

class RewardFlight : public GameFixture<> {
protected:
    static Node* Overlay() { return Managers::UI()->GetLayerParent(DisplayLayerType::Top); }

    /// What each landing took out of a pending amount, up to the end of the flight.
    std::vector<int> Landings(const std::function<int()>& pending)
    {
        std::vector<int> landings;
        int before = pending();
        // The pending amount is compared at each poll and a drop is noted as one landing. Two
        // icons landing between two polls would merge into one entry, so the expected lists also
        // demand that they land apart.
        Until("the flight's end", [&] {
            if (pending() != before)
                landings.push_back(before - pending());
            before = pending();
            return !GetUI<UIEffectWealth>();
        });
        return landings;
    }
    static int PendingGold() { return Game::Wallet().GetStorageGold().ToInt(); }
};

TEST_F(RewardFlight, GoldArrivesInFullCoinByCoin)
{
    const BigInteger before = Game::Wallet().GetGold();
    int ends = 0;
    UIEffectWealth::ShowGoldEffect(1000, {.count = 15, .text = "1.00K", .onEnd = [&ends] { ++ends; }});
    // 1000 over 15 icons is 66 each; 14 of them bring 924 and the last brings the other 76.
    std::vector<int> expected(14, 66);
    expected.push_back(76);
    EXPECT_EQ(Landings(PendingGold), expected);
    // At least, not exactly: other income may reach the wallet during the flight.
    EXPECT_GE(Game::Wallet().GetGold(), before + 1000);
    EXPECT_EQ(ends, 1);

    // An icon carries at least 1, so 10 gold sends 10 icons although 15 were asked for.
    UIEffectWealth::ShowGoldEffect(10, {.count = 15});
    EXPECT_EQ(Landings(PendingGold), std::vector<int>(10, 1));
}

TEST_F(RewardFlight, OnlyGoldAndGemsGiveTheRemainderToTheLastIcon)
{
    UIEffectWealth::ShowGemEffect(7, {.count = 3});
    EXPECT_EQ(Landings([this] { return Save().GetStorageGem(); }), (std::vector{2, 2, 3}));

    const int points = Save().GetProductionPoint();
    // These divide without passing on the remainder. Of 10 boosts, 3 icons bring 3 each and 1
    // stays pending; of 5 tickets, 2 icons bring 2 each and 1 stays; of 45 points, 30 icons bring
    // 1 each, hence the 30 below.
    UIEffectWealth::ShowEffectItemBoost(0, 10, "icon_1", {.count = 3});
    UIEffectWealth::ShowEffectItemTimeTicket(1, 5, 60, {.count = 2});
    UIEffectWealth::ShowEffectProductionPoint(45, {.count = 30});
    Wait(4);
    EXPECT_EQ(Save().GetStorageItemBoost(0), 1);
    EXPECT_EQ(Save().GetStorageItemTimeTicket(1), 1);
    EXPECT_EQ(Save().GetProductionPoint(), points + 30);
    EXPECT_FALSE(GetUI<UIEffectWealth>());
}

TEST_F(RewardFlight, WithNoIconsTheRewardArrivesAtOnce)
{
    const BigInteger gold = Game::Wallet().GetGold();
    const int gems = Save().GetGem();
    int ends = 0;
    UIEffectWealth::ShowGoldEffect(1000, {.count = 0, .onEnd = [&ends] { ++ends; }});
    UIEffectWealth::ShowGemEffect(5, {.count = 0, .onEnd = [&ends] { ++ends; }});
    // Read before any wait, so the amount must be in the wallet when the call returns. The end
    // callbacks are only required within 3 s.
    EXPECT_EQ(Game::Wallet().GetGold(), gold + 1000);
    EXPECT_EQ(Save().GetGem(), gems + 5);
    EXPECT_FALSE(GetUI<UIEffectWealth>());
    Wait(3);
    EXPECT_EQ(ends, 2);
}

TEST_F(RewardFlight, QuittingInMidFlightLosesNothing)
{
    const BigInteger gold = Game::Wallet().GetGold();
    const int gems = Save().GetGem();
    UIEffectWealth::ShowGoldEffect(1000, {.count = 15});
    UIEffectWealth::ShowGemEffect(30, {.count = 15});
    // Three landings leave 802, so the restart comes after the fourth at the earliest. The
    // assertion after it makes sure that some gold is still in the air.
    Until("the first coins", [] { return PendingGold() < 800; });
    ASSERT_GT(PendingGold(), 0);
    Restart();
    Until("Scene_Game");
    EXPECT_EQ(PendingGold(), 0);
    EXPECT_GE(Game::Wallet().GetGold(), gold + 1000);
    EXPECT_EQ(Save().GetGem(), gems + 30);
}

TEST_F(RewardFlight, IconsEndOnTimeAtTheirTarget)
{
    constexpr Vec2 Target{2, 5};
    EffectPieceGemForUI* pieces = Game::Pool().GetEffectPieceGemForUI(Overlay());
    std::optional<Vec2> landedAt;
    bool isSheepHome = false;
    // The position is taken inside the callback, because the effect is free for reuse once it has
    // ended.
    pieces->SetEffect({.target = Target, .onEnd = [&] { landedAt = pieces->GetNode()->GetPosition(); }});
    UIEffectGetWildUnit::ShowEffectWildUnit(WildAnimalType::Wild_Sheep, 1000, {0, 0}, Target,
                                            [&isSheepHome] { isSheepHome = true; });
    // The gems land between 1.65 and 2.15 s, the sheep between 2.15 and 2.35 s.
    Wait(1.65);
    EXPECT_FALSE(landedAt);
    Wait(0.5);
    ASSERT_TRUE(landedAt);
    EXPECT_LT(glm::distance(*landedAt, Target), 0.01f);
    EXPECT_TRUE(pieces->IsFree());
    EXPECT_FALSE(isSheepHome);
    Wait(0.2);
    EXPECT_TRUE(isSheepHome);
    EXPECT_FALSE(GetUI<UIEffectGetWildUnit>());
}

TEST_F(RewardFlight, FiveAdsEarnTheBonusOnce)
{
    auto* panel = Templates::Instantiate<ShowADCountPanel>("Parts/AdCounter", Overlay());
    panel->GetNode()->SetWidth(500);
    panel->Initialize();
    const auto* button = panel->GetNode()->GetComponentInChildren<Button>();
    for (int ad = 1; ad <= 6; ++ad) {
        // The sixth ad adds nothing: the count stops at 5. After the claim the panel reads 0/5, so
        // the extra ad is not carried over either.
        EXPECT_EQ(panel->AddShowADCount(), std::min(ad, 5));
        EXPECT_EQ(button->IsInteractable(), ad >= 5);
    }
    const int gems = Save().GetGem();
    Play("tap m_buttonReward\nwait 3\nsee \"0/5\"");
    EXPECT_EQ(Save().GetGem(), gems + 50);
    EXPECT_FALSE(button->IsInteractable());
}

} // namespace
