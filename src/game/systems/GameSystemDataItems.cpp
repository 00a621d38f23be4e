/*
 * Changes the stock of boosts and time tickets through the save, tells the scene about it by
 * notice, and works out the multipliers in force. Changes that affect a running boost also
 * register its timer again. Permanent effects and item boosts are each added up on their own, and
 * the two sums are then multiplied. An effect of 1 means not in force and is left out of the sums.
 */
#include "game/systems/GameSystemDataItems.h"
#include "game/contents/ContentBoostItem.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"

int GameSystemDataItems::AddItemBoost(int index, int count, bool enableNotice)
{
    const int owned = Save().AddItemBoost(index, count);
    // Using a boost changes what is running, so the timer has to be registered anew; adding to the
    // stock does not.
    if (count < 0)
        Game::Contents().BoostItem().RegisterTimerBoostItem();
    if (enableNotice)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(count, true);
    return owned;
}

int GameSystemDataItems::AddItemTimeTicket(int index, int count, bool enableNotice)
{
    const int owned = Save().AddItemTimeTicket(index, count);
    if (enableNotice)
        Game::Notice().NoticeChangeItemTimeTicket.SendEventNotice(count, true);
    return owned;
}

int GameSystemDataItems::AddStorageItemBoost(int boostIndex, int value)
{
    const int pending = Save().AddStorageItemBoost(boostIndex, value);
    // Putting a boost into storage is silent; taking it out sends the amount as a positive number.
    // A value of -3 sends 3 and false.
    if (value < 0)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(-value, false);
    return pending;
}

bool GameSystemDataItems::AllTransitionStorageItemBoost(bool isUseNotice)
{
    const bool hasMoved = Save().AllTransitionStorageItemBoost();
    // The save reports only whether something moved, not how much, so the notice carries a fixed
    // 1.
    if (hasMoved && isUseNotice)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(1, true);
    return hasMoved;
}

int GameSystemDataItems::AddStorageItemTimeTicket(int index, int value)
{
    const int pending = Save().AddStorageItemTimeTicket(index, value);
    if (value < 0)
        Game::Notice().NoticeChangeItemTimeTicket.SendEventNotice(-value, false);
    return pending;
}

void GameSystemDataItems::AddADBoostTime(int addSecond)
{
    Save().AddADBoostTime(GetMapIndex(), addSecond);
    Game::Contents().BoostItem().RegisterTimerBoostItem();
}

std::shared_ptr<DataSaveItemBoost> GameSystemDataItems::GetTotalUsedItemBoost() const
{
    const auto total = Save().GetTotalUsedItemBoost();
    // The combined record exists even when no boost runs, so its activity is tested here and
    // callers can rely on null.
    return total->CheckActiveBoost() ? total : nullptr;
}

int GameSystemDataItems::GetResetEffect() const
{
    // The table counts resets from 0: the first reset reads row 0, the second row 1. Before any
    // reset the effect is neutral.
    return GetResetCount() > 0 ? Pens().GetSheepfoldResetIncrease(GetResetCount() - 1) : 1;
}

float GameSystemDataItems::GetCurrentUnlimitedBoostEffect() const
{
    int sum = 0;
    // Ad boost and permanent double together give 2 + 2 = 4; the reset's 1, when not in force,
    // adds nothing. With none in force the sum is 0 and is raised to 1, so that multiplying by it
    // changes nothing.
    for (const int effect : {GetADBoostEffect(), GetResetEffect(), GetUnlimitedDoubleEffect()})
        sum += effect > 1 ? effect : 0;
    return static_cast<float>(std::max(sum, 1));
}

int GameSystemDataItems::GetTotalUsedBoostItemEffect() const
{
    int sum = 0;
    for (const int effect : GetBoostEffectList())
        sum += effect > 1 ? effect : 0;
    return std::max(sum, 1);
}

float GameSystemDataItems::GetTotalEffectMultiply() const
{
    // Permanent effects of 4 and item boosts of 2 and 3 give 4 * (2 + 3) = 20.
    return GetCurrentUnlimitedBoostEffect() * static_cast<float>(GetTotalUsedBoostItemEffect());
}

std::vector<int> GameSystemDataItems::GetBoostEffectList() const
{
    std::vector<int> effects;
    for (const auto& [type, boost] : Save().GetUsedItemBoost())
        if (boost->CheckActiveBoost())
            effects.push_back(static_cast<int>(boost->m_multiplyType));
    return effects;
}

RecordList<DataSaveItemBoost> GameSystemDataItems::GetUsedBoostItemToList(bool includeUnlimitedItem) const
{
    RecordList<DataSaveItemBoost> boosts;
    if (const auto adBoost = GetADBoost())
        boosts.push_back(adBoost);
    // The permanent effects have no running record, so temporary ones are made for the list; they
    // are not added to the save.
    if (includeUnlimitedItem && GetResetCount() > 0)
        boosts.push_back(std::make_shared<DataSaveItemBoost>(BoostMultiplyType::Unlimited_Reset));
    if (includeUnlimitedItem && CheckUnlimitedDubleActive())
        boosts.push_back(std::make_shared<DataSaveItemBoost>(BoostMultiplyType::Unlimited_Double));
    for (const BoostMultiplyType type : EnumValues<BoostMultiplyType>())
        if (const auto running = Save().GetUsedItemBoost(type))
            boosts.push_back(running);
    // The list is filled in reverse, with the ad boost first and the item boosts in enum order,
    // and turned round here.
    std::ranges::reverse(boosts);
    return boosts;
}
