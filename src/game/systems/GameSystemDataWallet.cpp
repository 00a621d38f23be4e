/*
 * Changes the player's balances in the save and tells listeners about it. Each Add method writes
 * first and sends its notice afterwards, so that a listener reading the wallet sees the new
 * amount. Gold and gems can also wait in storage, from where they move over in parts or all at
 * once. ReceiveCommonReward builds on these methods, turning a table row into points, gold, items
 * or a skin.
 */
#include "game/systems/GameSystemDataWallet.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"

// Two notices go out for each change: one with the balance alone, and one that also carries the
// change for listeners that show the difference.
void GameSystemDataWallet::AnnounceGold(const BigInteger& balance, const BigInteger& change)
{
    Game::Notice().NoticeChangeGold.SendEventNotice(balance);
    Game::Notice().NoticeDetailChangeGold.SendEventNotice(balance, change);
}

BigInteger GameSystemDataWallet::AddGold(int mapIndex, const BigInteger& value)
{
    const BigInteger balance = Save().AddGold(mapIndex, value);
    AnnounceGold(balance, value);
    return balance;
}

BigInteger GameSystemDataWallet::AddStorageGold(const BigInteger& value)
{
    const BigInteger pending = Save().AddStorageGold(GetMapIndex(), value);
    // A negative value moves gold out of storage, so the balance rises by the opposite: -30 is
    // announced as a change of +30. A positive value or zero leaves the balance alone and stays
    // silent. GetGold has to be read after the save call above to include the moved part.
    if (value < 0)
        AnnounceGold(GetGold(), -value);
    return pending;
}

BigInteger GameSystemDataWallet::AllTransitionStorageGold(bool isUseNotice)
{
    const BigInteger moved = Save().AllTransitionStorageGold(GetMapIndex());
    // Without the notice the gold is moved all the same; the caller then has to see to it that
    // displays are updated.
    if (isUseNotice)
        AnnounceGold(GetGold(), moved);
    return moved;
}

int GameSystemDataWallet::AddGem(int value)
{
    const int balance = Save().AddGem(value);
    Game::Notice().NoticeChangeGem.SendEventNotice(balance);
    return balance;
}

int GameSystemDataWallet::AddStorageGem(int value)
{
    const int pending = Save().AddStorageGem(value);
    // Same rule as for gold: only taking gems out of storage changes the balance that listeners
    // show.
    if (value < 0)
        Game::Notice().NoticeChangeGem.SendEventNotice(GetGem());
    return pending;
}

int GameSystemDataWallet::AllTransitionStorageGem(bool isUseNotice)
{
    const int moved = Save().AllTransitionStorageGem();
    if (isUseNotice)
        Game::Notice().NoticeChangeGem.SendEventNotice(GetGem());
    return moved;
}

int GameSystemDataWallet::AddGemPieces(int value)
{
    const int count = Save().AddGemPieces(value);
    Game::Notice().NoticeChangeGemPieces.SendEventNotice(count);
    return count;
}

int GameSystemDataWallet::AddResearchPoint(int mapIndex, int value)
{
    const int points = Save().AddResearchPoint(mapIndex, value);
    // This notice carries the change, while the method returns the new total.
    Game::Notice().NoticeChangeResearchPoint.SendEventNotice(value);
    return points;
}

int GameSystemDataWallet::AddProductionPoint(int point)
{
    const int points = Save().AddProductionPoint(point);
    Game::Notice().NoticeChangeWarehousePoint.SendEventNotice();
    return points;
}

// More than a getter: it recomputes, stores and announces. A listener of this notice must read
// GetProductPerSecond instead, because calling this method from there would send the notice again
// without end.
BigInteger GameSystemDataWallet::GetMapProductPerSecond()
{
    // Stored before the notice, so that listeners already read the new rate.
    m_productPerSecond = Game::InGame().GetMapProductPerSecond(GetMapIndex());
    Game::Notice().NoticeChangeTotalProductPerSecond.SendEventNotice();
    return m_productPerSecond;
}

// Asks for the rate directly and leaves the stored total and its notice alone.
BigInteger GameSystemDataWallet::GetFactoryProductPerSecond() const
{
    return Game::InGame().GetFactoryProductPerSecond(GetMapIndex());
}

BigInteger GameSystemDataWallet::GetTotalSheepfoldProductPerSecond() const
{
    return Game::InGame().GetTotalSheepfoldProductPerSecond(GetMapIndex());
}

BigInteger GameSystemDataWallet::GetSheepfoldProductPerSecond(int sheepfoldIndex) const
{
    return Game::InGame().GetSheepfoldProductPerSecond(GetMapIndex(), sheepfoldIndex);
}

const TableRewardContents* GameSystemDataWallet::GetTableRewardContents(RewardContentsType contents, int index) const
{
    return Items().GetContentsRewardInfo(contents, index);
}

void GameSystemDataWallet::ReceiveCommonReward(RewardContentsType contents, int index)
{
    // A missing row means that there is nothing to give, and the method ends without a notice.
    const TableRewardContents* row = GetTableRewardContents(contents, index);
    if (!row)
        return;
    // Analytics hear only of story rewards; the same reward from other contents is granted without
    // a report.
    const bool isReported = contents == RewardContentsType::STORY;
    const auto reportItem = [&](ITEM_TYPE type) {
        if (isReported)
            AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::StoryQuest,
                                                  row->reward_index, row->reward_count);
    };

    // There is no default case, so a row of another type grants nothing.
    switch (row->GetRewardType()) {
    case CommonRewardType::ProductionPoint:
        AddProductionPoint(row->reward_count);
        if (isReported)
            AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::StoryQuest, CURRENCY::MakingPoint,
                                                      static_cast<float>(row->reward_count));
        break;
    case CommonRewardType::Gold:
        // Here reward_count is a number of seconds of income: at 500 gold per second, a count of
        // 60 gives 30000. The rate is computed afresh, which also updates the stored one. A farm
        // that produces nothing gets 0.
        AddGold(GetMapProductPerSecond() * row->reward_count);
        break;
    case CommonRewardType::Boost:
        Game::Items().AddItemBoost(row->reward_index, row->reward_count);
        reportItem(ITEM_TYPE::Boost);
        break;
    case CommonRewardType::TimeTicket:
        Game::Items().AddItemTimeTicket(row->reward_index, row->reward_count);
        reportItem(ITEM_TYPE::TimeTicket);
        break;
    case CommonRewardType::SkinFood:
    case CommonRewardType::SkinWagon:
    case CommonRewardType::SkinShip:
        // The distance from SkinFood becomes the SKIN_TYPE: SkinFood itself gives 0, and a type
        // one above it gives 1. Both enums must therefore list the skins in the same order without
        // gaps.
        Game::Contents().Skin().GetSkin(
            static_cast<SKIN_TYPE>(row->reward_type - static_cast<int>(CommonRewardType::SkinFood)), row->reward_index);
        break;
    }
}
