#include "game/contents/ContentBoostItem.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemNotice.h"

int GameSystemData::AddItemBoost(int index, int count, bool enableNotice)
{
    const int owned = Save().AddItemBoost(index, count);
    if (count < 0)
        Game::Contents().BoostItem().RegisterTimerBoostItem();
    if (enableNotice)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(count, true);
    return owned;
}

int GameSystemData::AddItemTimeTicket(int index, int count, bool enableNotice)
{
    const int owned = Save().AddItemTimeTicket(index, count);
    if (enableNotice)
        Game::Notice().NoticeChangeItemTimeTicket.SendEventNotice(count, true);
    return owned;
}

int GameSystemData::AddStorageItemBoost(int boostIndex, int value)
{
    const int pending = Save().AddStorageItemBoost(boostIndex, value);
    if (value < 0)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(-value, false);
    return pending;
}

bool GameSystemData::AllTransitionStorageItemBoost(bool isUseNotice)
{
    const bool hasMoved = Save().AllTransitionStorageItemBoost();
    if (hasMoved && isUseNotice)
        Game::Notice().NoticeChangeItemBoost.SendEventNotice(1, true);
    return hasMoved;
}

int GameSystemData::AddStorageItemTimeTicket(int index, int value)
{
    const int pending = Save().AddStorageItemTimeTicket(index, value);
    if (value < 0)
        Game::Notice().NoticeChangeItemTimeTicket.SendEventNotice(-value, false);
    return pending;
}

void GameSystemData::AddADBoostTime(int addSecond)
{
    Save().AddADBoostTime(GetMapIndex(), addSecond);
    Game::Contents().BoostItem().RegisterTimerBoostItem();
}

std::shared_ptr<DataSaveItemBoost> GameSystemData::GetTotalUsedItemBoost() const
{
    const auto total = Save().GetTotalUsedItemBoost();
    return total->CheckActiveBoost() ? total : nullptr;
}

int GameSystemData::GetResetEffect() const
{
    return GetResetCount() > 0 ? Pens().GetSheepfoldResetIncrease(GetResetCount() - 1) : 1;
}

float GameSystemData::GetCurrentUnlimitedBoostEffect() const
{
    int sum = 0;
    for (const int effect : {GetADBoostEffect(), GetResetEffect(), GetUnlimitedDoubleEffect()})
        sum += effect > 1 ? effect : 0;
    return static_cast<float>(std::max(sum, 1));
}

int GameSystemData::GetTotalUsedBoostItemEffect() const
{
    int sum = 0;
    for (const int effect : GetBoostEffectList())
        sum += effect > 1 ? effect : 0;
    return std::max(sum, 1);
}

float GameSystemData::GetTotalEffectMultiply() const
{
    return GetCurrentUnlimitedBoostEffect() * static_cast<float>(GetTotalUsedBoostItemEffect());
}

std::vector<int> GameSystemData::GetBoostEffectList() const
{
    std::vector<int> effects;
    for (const auto& [type, boost] : Save().GetUsedItemBoost())
        if (boost->CheckActiveBoost())
            effects.push_back(static_cast<int>(boost->m_multiplyType));
    return effects;
}

RecordList<DataSaveItemBoost> GameSystemData::GetUsedBoostItemToList(bool includeUnlimitedItem) const
{
    RecordList<DataSaveItemBoost> boosts;
    if (const auto adBoost = GetADBoost())
        boosts.push_back(adBoost);
    if (includeUnlimitedItem && GetResetCount() > 0)
        boosts.push_back(std::make_shared<DataSaveItemBoost>(BoostMultiplyType::Unlimited_Reset));
    if (includeUnlimitedItem && CheckUnlimitedDubleActive())
        boosts.push_back(std::make_shared<DataSaveItemBoost>(BoostMultiplyType::Unlimited_Double));
    for (const BoostMultiplyType type : EnumValues<BoostMultiplyType>())
        if (const auto running = Save().GetUsedItemBoost(type))
            boosts.push_back(running);
    std::ranges::reverse(boosts);
    return boosts;
}
