/*
 * Checks that the search for the cheapest pen upgrade covers open pens outside the view.
 */
#include "playtest/Campaign.h"
#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemMaker.h"
#include "support/GameFixture.h"

using CampaignTest = GameFixture<Start::Midgame>;

TEST_F(CampaignTest, TheBotWeighsThePensOffScreenToo)
{
    // The pens on screen have nothing left to buy; those off screen still have levels.
    std::vector<StructureSheepfold*> offScreen;
    for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold()) {
        if (!pen->isOpen())
            continue;
        // A pen at its top level offers no step, so a step found afterwards can come just from the
        // pens collected here.
        if (pen->IsOnScreen())
            pen->GetData()->m_level = pen->GetMaxLevel();
        else
            offScreen.push_back(pen);
    }
    // Without a pen off screen the next check would prove nothing.
    ASSERT_FALSE(offScreen.empty());
    EXPECT_TRUE(CheapestStepForPens().has_value());

    for (StructureSheepfold* pen : offScreen)
        pen->GetData()->m_level = pen->GetMaxLevel();
    EXPECT_FALSE(CheapestStepForPens().has_value());
}
