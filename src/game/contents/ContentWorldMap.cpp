/*
 * Marks a farm's reset reward as due, pays it when the module is initialized on that farm, and
 * searches the saved farms for those that were or could be reset. The mark sits in the farm's own
 * data, which is how ResetMap hands it to AddStorageResetReward.
 */
#include "game/contents/ContentWorldMap.h"

#include "data/ManagerData.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>

void ContentWorldMap::AddStorageResetReward()
{
    GameSystemData& data = Game::Data();
    // Reads and clears the mark in one step, so one mark pays at most once. It is cleared even if
    // no reward row is found below.
    if (!std::exchange(Game::Farm().GetCurrentMapData()->m_isEnableResetReward, false))
        return;
    // The count already includes this reset, while the rows start at 0: after the first reset the
    // count is 1 and row 0 is paid.
    const TableRewardReset* reward = Game::Tables().ItemInfo().GetRewardReset(data.GetResetCount() - 1);
    if (!reward)
        return;
    Game::Wallet().AddStorageGem(reward->gem);
    Game::Wallet().AddResearchPoint(reward->research_point);

    const auto report = [](CURRENCY currency, int amount) {
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Farm, ITEM_ID::Reset, currency,
                                                  static_cast<float>(amount));
    };
    report(CURRENCY::Gem, reward->gem);
    report(CURRENCY::ResearchPoint, reward->research_point);
}

void ContentWorldMap::ResetMap(int mapIndex)
{
    if (const auto farm = Game::Farm().GetMapData(mapIndex))
        farm->m_isEnableResetReward = true;
    Game::Tables().LocalData().SetIsPlayResetSound(false);
}

bool ContentWorldMap::GetAnyEnableResetWithoutCurrentMap() const
{
    return std::ranges::any_of(Game::Save().GetMapData(), [](const auto& farm) {
        // The number of resets so far picks the cost of the next one. A farm at the maximum drops
        // out before its cost is looked up.
        return farm->m_index != Game::Data().GetMapIndex() && farm->m_state == MAP_STATE::OPEN &&
               farm->GetResetCount() < GameSystemData::MaxResetCount &&
               farm->m_gold >= Game::Tables().SheepfoldInfo().GetCostSheepfoldReset(farm->GetResetCount());
    });
}

bool ContentWorldMap::GetAnyResetMap() const
{
    return std::ranges::any_of(Game::Save().GetMapData(), [](const auto& farm) {
        return farm->m_state == MAP_STATE::OPEN && farm->GetResetCount() > 0;
    });
}

void ContentWorldMap::SetAlertEnableReset(bool isAlert)
{
    if (Game::Farm().GetAlertEanbleReset() == isAlert)
        return;
    Game::Tables().LocalData().SetAlertEanbleReset(isAlert);
    Game::Notice().NoticeChangeAlertEnableResetMap.SendEventNotice();
}
