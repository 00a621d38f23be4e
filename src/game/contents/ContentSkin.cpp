/*
 * Moves the equipped skin of a kind through a saved upgrade cycle: OPEN becomes UPGREADE when
 * points are paid, COMPLETE when the time is up or cut short with gems, and OPEN or MAX when the
 * player confirms. The end times live in the save and the timers are built from them, so both have
 * to change together. Since the upgrade methods find their skin through the equipped index, that
 * index must not change before the cycle is over.
 */
#include "game/contents/ContentSkin.h"

#include "data/ManagerData.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>

namespace {

void AnnounceState(SKIN_TYPE type)
{
    Game::Notice().NoticeChangeSkinState.SendEventNotice(type);
}

void AnnounceEffect(SKIN_TYPE type)
{
    // The cast relies on both enums using the same number for a kind and its effect.
    Game::Notice().NoticeChangeSkinEffectValue.SendEventNotice(static_cast<INCREASE_EFFECT>(type));
}

} // namespace

const std::vector<TableSkin>& ContentSkin::GetTableSkins(SKIN_TYPE type) const
{
    return Game::Tables().ContentsInfo().GetTableSkins(type);
}

const TableSkin* ContentSkin::GetTableSkin(SKIN_TYPE type, int index) const
{
    return Game::Progress().GetTableSkin(type, index);
}

const TableSkin* ContentSkin::GetCurrentTableSkin(SKIN_TYPE type) const
{
    return GetTableSkin(type, Game::Progress().CurrentSkinIndex(type));
}

std::shared_ptr<DataSaveSkin> ContentSkin::GetDataSaveSkin(SKIN_TYPE type, int index) const
{
    return Game::Progress().GetDataSaveSkin(type, index);
}

std::shared_ptr<DataSaveSkin> ContentSkin::GetCurrentSaveSkin(SKIN_TYPE type) const
{
    return Game::Progress().GetCurrentSaveSkin(type);
}

const TableSkinUpgrade* ContentSkin::GetTableSkinUpgrade(int lv) const
{
    return Game::Progress().GetTableSkinUpgrade(lv);
}

std::optional<int> ContentSkin::GetStyleMapIndex(SKIN_TYPE type, int index)
{
    if (type == SKIN_TYPE::SHIP && index == 0)
        return Game::Data().GetMapIndex();
    return std::nullopt;
}

Sprite ContentSkin::GetSkinIcon(SKIN_TYPE type, const TableSkin& row)
{
    return ResourceLoader::LoadSpriteSkin(type, row.image, true, GetStyleMapIndex(type, row.index));
}

int ContentSkin::GetStorageProductionPoint() const
{
    return Game::Save().GetStorageProductionPoint();
}

int ContentSkin::AddStorageProductionPoint(int value)
{
    const int pending = Game::Save().AddStorageProductionPoint(value);
    // Only a withdrawal is announced; points put aside send no notice from here.
    if (value < 0)
        Game::Notice().NoticeChangeWarehousePoint.SendEventNotice();
    return pending;
}

void ContentSkin::GetSkin(SKIN_TYPE type, int index)
{
    // Only a locked skin changes, so a second unlock leaves the state of an owned one alone, even
    // in the middle of an upgrade.
    if (const auto skin = GetDataSaveSkin(type, index); skin->state == SKIN_STATE::CLOSE)
        skin->state = SKIN_STATE::OPEN;
}

void ContentSkin::ChangeEquipSkin(SKIN_TYPE type, int index)
{
    const SKIN_STATE equipped = GetCurrentSaveSkin(type)->state;
    // COMPLETE blocks the change as well: a finished upgrade has to be confirmed first, because
    // CompleteUpgradeSkin raises the level of whichever skin is equipped.
    const bool isIdle = equipped == SKIN_STATE::OPEN || equipped == SKIN_STATE::MAX;
    if (!isIdle || GetDataSaveSkin(type, index)->state == SKIN_STATE::CLOSE)
        return;
    Game::Progress().CurrentSkinIndex(type) = index;
    AnnounceEffect(type);
    AnnounceState(type);
}

bool ContentSkin::CanUpgradeSkin(SKIN_TYPE type) const
{
    const auto skin = GetCurrentSaveSkin(type);
    const TableSkin* row = GetCurrentTableSkin(type);
    if (!row || skin->state != SKIN_STATE::OPEN || skin->lv >= row->max_Lv)
        return false;
    const TableSkinUpgrade* upgrade = GetTableSkinUpgrade(skin->lv);
    return upgrade && Game::Wallet().GetProductionPoint() >= upgrade->Point;
}

void ContentSkin::UpgradeSkin(SKIN_TYPE type)
{
    if (!CanUpgradeSkin(type))
        return;
    const auto skin = GetCurrentSaveSkin(type);
    const TableSkinUpgrade& upgrade = *GetTableSkinUpgrade(skin->lv);
    skin->state = SKIN_STATE::UPGREADE;
    skin->adsCount = 0;
    skin->completeTime = DateTime::Now().AddMinutes(upgrade.Time);
    // The timer takes its end from the saved completeTime, so it is registered after the new time
    // is stored.
    RegisterTimerUpgrade(type);

    Game::Wallet().AddProductionPoint(-upgrade.Point);
    AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::Warehouse, ITEM_ID::Make, CURRENCY::MakingPoint,
                                              static_cast<float>(upgrade.Point));
    AnnounceState(type);
}

void ContentSkin::ReduceUpgradeTimeByAds(SKIN_TYPE type)
{
    // The upgrade may have ended while the ad played.
    const auto skin = GetCurrentSaveSkin(type);
    if (skin->state != SKIN_STATE::UPGREADE || skin->adsCount >= AdsPerCycle)
        return;
    skin->completeTime = skin->completeTime.AddMinutes(-MinutesSavedPerAd);
    // The running timer still has the old end, so it is registered again. Three ads take 90
    // minutes off: an end at 14:00 becomes 12:30.
    RegisterTimerUpgrade(type);
    // The third ad brings the count to 3 and starts the wait. The count stays there, which refuses
    // further ads, until OnCompleteSkinWaitAds sets it back to 0.
    if (++skin->adsCount >= AdsPerCycle) {
        skin->waitAdsTime = DateTime::Now().AddHours(1);
        RegisterTimerWaitAds(type);
    }
    AnnounceState(type);
}

int ContentSkin::GetForceUpgradeCost(SKIN_TYPE type) const
{
    // Seconds beyond a full minute are dropped: 10 minutes and 59 seconds are 659 / 60 = 10, which
    // costs 10 * 5 + 1 = 51. Past the end the rest is negative, is raised to 0, and the cost is 1.
    const int minutesLeft = (GetCurrentSaveSkin(type)->completeTime - DateTime::Now()).WholeSeconds() / 60;
    return std::max(minutesLeft, 0) * upgradeGemPerMin + 1;
}

void ContentSkin::ForceUpgradeComplete(SKIN_TYPE type)
{
    const auto skin = GetCurrentSaveSkin(type);
    const int cost = GetForceUpgradeCost(type);
    if (skin->state != SKIN_STATE::UPGREADE || Game::Wallet().GetGem() < cost)
        return;
    Game::Wallet().AddGem(-cost);
    AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::Warehouse, ITEM_ID::TiemReduce, CURRENCY::Gem,
                                              static_cast<float>(cost));
    skin->completeTime = DateTime::Now();
    FinishUpgrade(type);
}

void ContentSkin::CompleteUpgradeSkin(SKIN_TYPE type)
{
    const auto skin = GetCurrentSaveSkin(type);
    const TableSkin* row = GetCurrentTableSkin(type);
    if (!row || skin->state != SKIN_STATE::COMPLETE)
        return;
    // The level is raised before it is compared. With a max_Lv of 5, going from 3 to 4 gives OPEN,
    // and from 4 to 5 gives MAX.
    skin->state = ++skin->lv < row->max_Lv ? SKIN_STATE::OPEN : SKIN_STATE::MAX;
    AnalyticsManager::Instance()->SkinLevelUp(type, row->grade, skin->lv);
    AnnounceState(type);
    AnnounceEffect(type);
}

void ContentSkin::CheckUpagradeSkin()
{
    for (const SKIN_TYPE type : Kinds) {
        // Looking at the equipped skins is enough, since ChangeEquipSkin refuses to replace one
        // that is being upgraded.
        const auto skin = GetCurrentSaveSkin(type);
        if (skin->state != SKIN_STATE::UPGREADE)
            continue;
        RegisterTimerUpgrade(type);
        if (skin->adsCount >= AdsPerCycle)
            RegisterTimerWaitAds(type);
    }
}

void ContentSkin::RegisterTimerUpgrade(SKIN_TYPE type)
{
    Game::Timer().CreateTimer(type, GetCurrentSaveSkin(type)->completeTime, {},
                              {this, &ContentSkin::OnCompleteUpgradeSkin});
}

void ContentSkin::RegisterTimerWaitAds(SKIN_TYPE type)
{
    // The cast gives the wait a key of its own, so that it can run beside the upgrade timer of the
    // same kind.
    Game::Timer().CreateTimer(static_cast<SKIN_ADS_TYPE>(type), GetCurrentSaveSkin(type)->waitAdsTime, {},
                              {this, &ContentSkin::OnCompleteSkinWaitAds});
}

void ContentSkin::FinishUpgrade(SKIN_TYPE type)
{
    GetCurrentSaveSkin(type)->state = SKIN_STATE::COMPLETE;
    // When gems end the upgrade, both timers may still be running. Left alone, the first would set
    // COMPLETE again later, and the player could confirm another level without paying; the second
    // would reset the ad count of a later upgrade.
    Game::Timer().RemoveTimer(type);
    Game::Timer().RemoveTimer(static_cast<SKIN_ADS_TYPE>(type));
    AnnounceState(type);
    Game::Progress().SetAlertCollectWarehouse(true);
}

void ContentSkin::OnCompleteUpgradeSkin(int kind, TimeSpan /*time*/)
{
    FinishUpgrade(static_cast<SKIN_TYPE>(kind));
}

void ContentSkin::OnCompleteSkinWaitAds(int kind, TimeSpan /*time*/)
{
    const auto type = static_cast<SKIN_TYPE>(kind);
    GetCurrentSaveSkin(type)->adsCount = 0;
    AnnounceState(type);
}
