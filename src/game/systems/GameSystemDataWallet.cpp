#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"

void GameSystemData::Initialize()
{
    m_dataManager = &Game::Tables();
    m_mapData = Save().GetCurrentMapData();
    TransitionAllStorages();
}

// Rewards whose flight was cut short by leaving the scene arrive here.
void GameSystemData::TransitionAllStorages()
{
    Save().AllTransitionStorageGold(GetMapIndex());
    Save().AllTransitionStorageGem();
    Save().AllTransitionStorageProductionPoint();
    Save().AllTransitionStorageItemBoost();
    Save().AllTransitionStorageItemTimeTicket();
}

void GameSystemData::AnnounceGold(const BigInteger& balance, const BigInteger& change)
{
    Game::Notice().NoticeChangeGold.SendEventNotice(balance);
    Game::Notice().NoticeDetailChangeGold.SendEventNotice(balance, change);
}

BigInteger GameSystemData::AddGold(int mapIndex, const BigInteger& value)
{
    const BigInteger balance = Save().AddGold(mapIndex, value);
    AnnounceGold(balance, value);
    return balance;
}

BigInteger GameSystemData::AddStorageGold(const BigInteger& value)
{
    const BigInteger pending = Save().AddStorageGold(GetMapIndex(), value);
    if (value < 0)
        AnnounceGold(GetGold(), -value);
    return pending;
}

BigInteger GameSystemData::AllTransitionStorageGold(bool isUseNotice)
{
    const BigInteger moved = Save().AllTransitionStorageGold(GetMapIndex());
    if (isUseNotice)
        AnnounceGold(GetGold(), moved);
    return moved;
}

int GameSystemData::AddGem(int value)
{
    const int balance = Save().AddGem(value);
    Game::Notice().NoticeChangeGem.SendEventNotice(balance);
    return balance;
}

int GameSystemData::AddStorageGem(int value)
{
    const int pending = Save().AddStorageGem(value);
    if (value < 0)
        Game::Notice().NoticeChangeGem.SendEventNotice(GetGem());
    return pending;
}

int GameSystemData::AllTransitionStorageGem(bool isUseNotice)
{
    const int moved = Save().AllTransitionStorageGem();
    if (isUseNotice)
        Game::Notice().NoticeChangeGem.SendEventNotice(GetGem());
    return moved;
}

int GameSystemData::AddGemPieces(int value)
{
    const int count = Save().AddGemPieces(value);
    Game::Notice().NoticeChangeGemPieces.SendEventNotice(count);
    return count;
}

int GameSystemData::AddResearchPoint(int mapIndex, int value)
{
    const int points = Save().AddResearchPoint(mapIndex, value);
    Game::Notice().NoticeChangeResearchPoint.SendEventNotice(value);
    return points;
}

int GameSystemData::AddProductionPoint(int point)
{
    const int points = Save().AddProductionPoint(point);
    Game::Notice().NoticeChangeWarehousePoint.SendEventNotice();
    return points;
}

BigInteger GameSystemData::GetMapProductPerSecond()
{
    m_productPerSecond = Game::InGame().GetMapProductPerSecond(GetMapIndex());
    Game::Notice().NoticeChangeTotalProductPerSecond.SendEventNotice();
    return m_productPerSecond;
}

BigInteger GameSystemData::GetFactoryProductPerSecond() const
{
    return Game::InGame().GetFactoryProductPerSecond(GetMapIndex());
}

BigInteger GameSystemData::GetTotalSheepfoldProductPerSecond() const
{
    return Game::InGame().GetTotalSheepfoldProductPerSecond(GetMapIndex());
}

BigInteger GameSystemData::GetSheepfoldProductPerSecond(int sheepfoldIndex) const
{
    return Game::InGame().GetSheepfoldProductPerSecond(GetMapIndex(), sheepfoldIndex);
}

const TableRewardContents* GameSystemData::GetTableRewardContents(RewardContentsType contents, int index) const
{
    return Items().GetContentsRewardInfo(contents, index);
}

void GameSystemData::ReceiveCommonReward(RewardContentsType contents, int index)
{
    const TableRewardContents* row = GetTableRewardContents(contents, index);
    if (!row)
        return;
    const bool isReported = contents == RewardContentsType::STORY;
    const auto reportItem = [&](ITEM_TYPE type) {
        if (isReported)
            AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::StoryQuest,
                                                  row->reward_index, row->reward_count);
    };

    switch (row->GetRewardType()) {
    case CommonRewardType::ProductionPoint:
        AddProductionPoint(row->reward_count);
        if (isReported)
            AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::StoryQuest, CURRENCY::MakingPoint,
                                                      static_cast<float>(row->reward_count));
        break;
    case CommonRewardType::Gold:
        AddGold(GetMapProductPerSecond() * row->reward_count);
        break;
    case CommonRewardType::Boost:
        AddItemBoost(row->reward_index, row->reward_count);
        reportItem(ITEM_TYPE::Boost);
        break;
    case CommonRewardType::TimeTicket:
        AddItemTimeTicket(row->reward_index, row->reward_count);
        reportItem(ITEM_TYPE::TimeTicket);
        break;
    case CommonRewardType::SkinFood:
    case CommonRewardType::SkinWagon:
    case CommonRewardType::SkinShip:
        Game::Contents().Skin().GetSkin(
            static_cast<SKIN_TYPE>(row->reward_type - static_cast<int>(CommonRewardType::SkinFood)), row->reward_index);
        break;
    }
}
