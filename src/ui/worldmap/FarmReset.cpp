/*
 * Sets the terms of a farm's reset and carries it out, using the number of resets already done as
 * the index for cost and income. Perform goes through the affordability check before it changes
 * any data.
 */
#include "ui/worldmap/FarmReset.h"

#include "data/ManagerData.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataWallet.h"

bool FarmReset::IsAtLimit(const DataSaveMap& farm)
{
    return farm.GetResetCount() >= GameSystemData::MaxResetCount;
}

BigInteger FarmReset::PriceFor(const DataSaveMap& farm)
{
    return IsAtLimit(farm) ? BigInteger(0) : Game::Tables().SheepfoldInfo().GetCostSheepfoldReset(farm.GetResetCount());
}

bool FarmReset::IsAffordable(const DataSaveMap& farm)
{
    // The limit is tested first because the price there is 0, which an empty balance would meet.
    return !IsAtLimit(farm) && farm.m_gold >= PriceFor(farm);
}

int FarmReset::IncomePercentAfter(int resetCount)
{
    // Table entries start at the first reset: count 0 gives 100, and count 1 with a factor of 3 in
    // entry 0 gives 300.
    return 100 * (resetCount > 0 ? Game::Tables().SheepfoldInfo().GetSheepfoldResetIncrease(resetCount - 1) : 1);
}

void FarmReset::Perform(const DataSaveMap& farm)
{
    if (!IsAffordable(farm))
        return;
    // Nothing may flush the save before SetMapReset does, or a kill could leave the farm paid for and not reset.
    Game::Wallet().AddGold(farm.m_index, -PriceFor(farm));
    Game::Tables().LocalData().SetIsResetComplete(true);
    Game::Contents().WorldMap().ResetMap(farm.m_index);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::RESET_MAP, 1);
    Game::Farm().SetMapReset(farm.m_index, true);
}
