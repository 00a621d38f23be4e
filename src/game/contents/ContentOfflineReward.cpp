/*
 * Works out the gold a farm earned while the player was away, from the time stamped on the current
 * map. The enable flag in the local data both marks a reward as waiting and keeps the current
 * farm's stamp from being renewed until it is taken.
 */
#include "game/contents/ContentOfflineReward.h"

#include "data/ManagerData.h"
#include "engine/base/Log.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"

#include <algorithm>
#include <cmath>

void ContentOfflineReward::Release()
{
    // With the flag on, SetOfflineTime without an index leaves the stamp alone until the next
    // check has decided.
    Game::Tables().LocalData().SetEnableOfflineReward(true);
}

void ContentOfflineReward::CheckOfflineReward()
{
    if (Game::Progress().CheckTutorialProgress()) {
        Log::Debug("[CheckOfflineReward] Tutorial isn't Complete");
        return;
    }
    const bool isDue =
        GetOfflineSeconds() >= MinOfflineSeconds && Game::Farm().GetCurrentMapData()->m_state == MAP_STATE::OPEN;
    Game::Tables().LocalData().SetEnableOfflineReward(isDue);
    // The gold is ready before the notice goes out, so listeners can read it at once. The notice
    // is sent even when nothing is due.
    if (isDue)
        SetOfflineGold();
    Game::Notice().NoticeChangeOfflineReward.SendEventNotice();
}

double ContentOfflineReward::GetOfflineSeconds() const
{
    return std::min((DateTime::Now() - GetOfflineTime()).TotalSeconds(), MaxOfflineSeconds);
}

// A farm that is left alone works at half its pace.
void ContentOfflineReward::SetOfflineGold()
{
    const BigInteger perSecond = Game::InGame().GetMapProductPerSecond(Game::Data().GetMapIndex());
    // Rounded, not cut, so a float product such as 28.999 counts as 29 percent.
    const long bonusPercent = std::lrint(Game::Progress().GetResearchEffect(ResearchType::Increase_Idle_Gold) * 100);
    // Dividing last keeps the integer loss small. At 10 per second, 3600 seconds and a 20 percent
    // bonus: 36000 * 120 / 100 / 2 = 21600.
    m_offlineGold = perSecond * static_cast<int>(GetOfflineSeconds()) * (100 + bonusPercent) / 100 / 2;
}

void ContentOfflineReward::RecieveOfflineReward()
{
    // Must be cleared first, as SetOfflineTime does nothing while the flag is on and the same
    // period would be paid again.
    Game::Tables().LocalData().SetEnableOfflineReward(false);
    SetOfflineTime();
}

DateTime ContentOfflineReward::GetOfflineTime() const
{
    return Game::Farm().GetCurrentMapData()->GetOfflineTime();
}

void ContentOfflineReward::SetOfflineTime()
{
    if (!Game::Tables().LocalData().GetEnableOfflineReward())
        SetOfflineTime(Game::Data().GetMapIndex());
}

void ContentOfflineReward::SetOfflineTime(int mapIndex)
{
    // Unlike the overload above, this stamps the farm whatever the flag says. An index without a
    // farm is ignored.
    if (const auto farm = Game::Farm().GetMapData(mapIndex))
        farm->SetOfflineTime();
}
