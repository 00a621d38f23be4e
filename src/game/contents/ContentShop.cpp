/*
 * Applies the shop's rules on top of the saved progress, the wallet and the timers. Free gems
 * follow a saved state: DAILY_FREE is taken, WAIT_TIME holds until a timer ends, ENABLE_ADS offers
 * the next ones, and a new day brings DAILY_FREE back. The random boost is paid for and drawn in
 * two separate calls, ShowRandomBoost and GetRandomBoostItem, and only the second grants anything.
 * Items for gems are paid first and granted after. Store purchases arrive through a callback that
 * Initialize registers and Release removes.
 */
#include "game/contents/ContentShop.h"

#include "data/ManagerData.h"
#include "engine/base/Random.h"
#include "game/contents/ContentBoostItem.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/InAppManager.h"

#include <algorithm>
#include <iterator>

namespace {

using enum SHOP_ADS_GET_GEM_STATE;

const DataGroupContents& Tables()
{
    return Game::Tables().ContentsInfo();
}

void PayGems(int cost, ITEM_ID purpose)
{
    Game::Wallet().AddGem(-cost);
    AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::Shop, purpose, CURRENCY::Gem, static_cast<float>(cost));
}

bool PayForItem(const TableShopItem& row, ITEM_ID purpose, ITEM_TYPE type)
{
    // The balance is checked before anything is taken, and having exactly the cost is enough. The
    // caller grants the item after a true result; only the payment and its reports happen here.
    if (Game::Wallet().GetGem() < row.cost)
        return false;
    PayGems(row.cost, purpose);
    AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Shop, ITEM_PLACE_02::GemBuy, row.item, 1);
    return true;
}

} // namespace

void ContentShop::Initialize()
{
    RegisterTimerShopAdsToGetGem();
    RegisterTimerShopAdsToRandomBoost();
    InAppManager::Instance()->AddEventPurchaseCallback({this, &ContentShop::CallbackInappResult});
    // This comes after the timer registration, which sets WAIT_TIME, so that a new day's
    // DAILY_FREE replaces it.
    CheckNewDay();
}

void ContentShop::Release()
{
    InAppManager::Instance()->RemoveEventPurchaseCallback({this, &ContentShop::CallbackInappResult});
}

// Free gems

void ContentShop::SetShopAdsToGetGemState(SHOP_ADS_GET_GEM_STATE state)
{
    // A wait that was started earlier can end while DAILY_FREE stands. Its callback asks for
    // ENABLE_ADS, and this check keeps the free gems from being lost.
    if (state == ENABLE_ADS && Game::Progress().GetAdsGetGemState() == DAILY_FREE)
        return;
    Game::Progress().SetShopAdsToGetGemState(state);
    Game::Notice().NoticeChangeDailyBonus.SendEventNotice();
}

void ContentShop::ShowAdsGetGem()
{
    Game::Progress().ShowAdsGetGem();
    // The state has to leave DAILY_FREE first, because the registration below returns at once in
    // that state and would start no wait. NONE lasts only until the registration sets WAIT_TIME.
    SetShopAdsToGetGemState(NONE);
    RegisterTimerShopAdsToGetGem();
}

void ContentShop::CheckNewDay()
{
    if (Game::Progress().IsNewDay())
        SetShopAdsToGetGemState(DAILY_FREE);
}

void ContentShop::RegisterTimerShopAdsToGetGem()
{
    if (Game::Progress().GetAdsGetGemState() == DAILY_FREE)
        return;
    // The end time is read from the save, so a wait from an earlier session goes on instead of
    // starting over.
    Game::Timer().CreateTimer(SHOP_ADS_GET_GEM_TIME_STATE::WAIT_ADS_TIME,
                              Game::Save().UserData().m_nextEnableAdsGemTime, {},
                              {this, &ContentShop::CallbackCompleteAdsToGetGemTime});
    SetShopAdsToGetGemState(WAIT_TIME);
}

void ContentShop::CallbackCompleteAdsToGetGemTime(int /*index*/, TimeSpan /*time*/)
{
    SetShopAdsToGetGemState(ENABLE_ADS);
}

// The random boost

void ContentShop::ShowRandomBoost(SHOP_RANDOM_BOOST_CATEGORY type)
{
    if (type == SHOP_RANDOM_BOOST_CATEGORY::GEM) {
        PayGems(RandomBoostGemCost, ITEM_ID::RandomBoost);
    } else if (type == SHOP_RANDOM_BOOST_CATEGORY::ADS) {
        // The time is written before the timer is made, because the registration reads it from the
        // save.
        Game::Save().UserData().m_nextEnableRandomBoostTime = DateTime::Now().AddHours(1);
        RegisterTimerShopAdsToRandomBoost();
        SetEnableAdsRandomBoost(false);
    }
}

void ContentShop::RegisterTimerShopAdsToRandomBoost()
{
    Game::Timer().CreateTimer(GameSystemTimer::TIMER_TYPE::ADS_RANDOMBOOST,
                              Game::Save().UserData().m_nextEnableRandomBoostTime, {},
                              {this, &ContentShop::CallbackCompleteAdsToRandomBoostTime});
}

void ContentShop::CallbackCompleteAdsToRandomBoostTime(int /*index*/, TimeSpan /*time*/)
{
    SetEnableAdsRandomBoost(true);
}

void ContentShop::SetEnableAdsRandomBoost(bool isEnabled)
{
    // The flag is stored before the notice goes out, so that listeners can read the new value.
    Game::Tables().LocalData().SetAlertAdsRandomBoost(isEnabled);
    Game::Notice().NoticeChangeAdsRandomBoost.SendEventNotice();
}

const TableRandomBoostItem* ContentShop::GetRandomBoostItem(SHOP_RANDOM_BOOST_CATEGORY type)
{
    // One short of a hundred, so the last group is a little rarer than its rate says.
    constexpr int Rolls = 99;
    int roll = Random::Range(0, Rolls);
    const auto groups = GetTableRandomBoostGroups(type);
    // Each rate is taken off the roll until it falls below zero. With rates of 50, 30 and 20, a
    // roll of 60 becomes 10 and then -20, which picks the second group. If the rates add up to too
    // little for the roll, no group is found and nothing is granted.
    const auto group = std::ranges::find_if(groups, [&roll](const auto& row) { return (roll -= row.group_rate) < 0; });
    if (group == groups.end())
        return nullptr;

    // These are pointers to the table's own rows, because one of them is returned.
    // GetTableRandomBoostItems gives copies, whose addresses would be gone when this method ends.
    std::vector<const TableRandomBoostItem*> items;
    for (const TableRandomBoostItem& item : Tables().GetTable_RandomBoostItem())
        if (item.group == group->index)
            items.push_back(&item);
    if (items.empty())
        return nullptr;

    const TableRandomBoostItem* drawn = Random::Pick(items);
    const bool isPaid = type == SHOP_RANDOM_BOOST_CATEGORY::GEM;
    Game::Items().AddItemBoost(drawn->item, 1);
    AnalyticsManager::Instance()->GetItem(ITEM_TYPE::Boost, ITEM_PLACE_01::Shop,
                                          isPaid ? ITEM_PLACE_02::GemRandomBoost : ITEM_PLACE_02::FreeRandomBoost,
                                          drawn->item, 1);
    return drawn;
}

std::vector<TableRandomBoostGroup> ContentShop::GetTableRandomBoostGroups(SHOP_RANDOM_BOOST_CATEGORY type) const
{
    // A copy is filtered, so the table keeps all its groups.
    std::vector<TableRandomBoostGroup> groups = Tables().GetTable_RandomBoostGroup();
    std::erase_if(groups, [type](const auto& group) { return group.category != type; });
    return groups;
}

std::vector<TableRandomBoostItem> ContentShop::GetTableRandomBoostItems(int groupIndex) const
{
    std::vector<TableRandomBoostItem> items = Tables().GetTable_RandomBoostItem();
    std::erase_if(items, [groupIndex](const auto& item) { return item.group != groupIndex; });
    return items;
}

std::vector<TableRandomBoostItem> ContentShop::GetRandomBoostItemByType(SHOP_RANDOM_BOOST_CATEGORY type) const
{
    std::vector<TableRandomBoostItem> items;
    for (const TableRandomBoostGroup& group : GetTableRandomBoostGroups(type))
        std::ranges::copy(GetTableRandomBoostItems(group.index), std::back_inserter(items));
    return items;
}

// Purchases

bool ContentShop::ShopBuyBoost(const TableShopBoost& row)
{
    if (!PayForItem(row, ITEM_ID::Boost, ITEM_TYPE::Boost))
        return false;
    Game::Items().AddItemBoost(row.item, 1, false);
    return true;
}

bool ContentShop::ShopBuyTimeTicket(const TableShopTimeticket& row)
{
    if (!PayForItem(row, ITEM_ID::Timeticket, ITEM_TYPE::TimeTicket))
        return false;
    Game::Items().AddItemTimeTicket(row.item, 1, false);
    return true;
}

// The save has granted the product by now, silently.
void ContentShop::CallbackInappResult(bool isSuccess, const Product* product)
{
    // A failed purchase, a missing product and an id without a row all end up as null and send
    // nothing.
    const TableInapp* row = isSuccess && product ? GetTableInapp(product->id) : nullptr;
    if (!row || row->item_type == INAPP_ITEM_TYPE::GOOGLE_POINTS)
        return;
    GameSystemNotice& notice = Game::Notice();
    const bool isPackage = row->item_type == INAPP_ITEM_TYPE::PACKAGE;
    if (isPackage)
        Game::Contents().BoostItem().RegisterTimerBoostItem();
    if (row->item_type == INAPP_ITEM_TYPE::PIECESOFGEM)
        notice.NoticeChangeGemPieces.SendEventNotice(Game::Wallet().GetGemPieces());
    notice.NoticeChangeGem.SendEventNotice(Game::Wallet().GetGem());
    if (isPackage) {
        notice.NoticeChangeItemBoost.SendEventNotice(1, false);
        notice.NoticeChangeItemTimeTicket.SendEventNotice(1, false);
    }
}

const TableInapp* ContentShop::GetTableInapp(std::string_view id) const
{
    return Tables().GetTableInapp(id);
}

const TableInapp* ContentShop::GetTableInapp(int index) const
{
    return Tables().GetTableInapp(index);
}

const TableShopPiecesGem* ContentShop::GetTableShopPiecesGem() const
{
    return Tables().GetTableShopPiecesGem();
}

const TableShopPiecesGem* ContentShop::GetTableShopPiecesGem(int index) const
{
    return Tables().GetTableShopPiecesGem(index);
}

bool ContentShop::GetIsFirstOpenPiecesGemShop() const
{
    // The save keeps whether the shop has been opened, so the answer is inverted: it stays true
    // until SetFirstOpenPiecesGemShop sets the flag.
    return !Game::Save().GetOpenContentState(OpenContentType::RepairGemShop);
}

void ContentShop::SetFirstOpenPiecesGemShop()
{
    Game::Save().SetOpenContentState(OpenContentType::RepairGemShop, true);
}
