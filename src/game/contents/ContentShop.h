#pragma once

#include "data/save/SaveEnums.h"
#include "data/tables/ContentsRows.h"
#include "engine/base/DateTime.h"
#include "game/contents/BaseGameSystemContents.h"

#include <string_view>
#include <vector>

/// Keys the countdown to the next ad for gems.
enum class SHOP_ADS_GET_GEM_TIME_STATE { WAIT_START_TIME, WAIT_ADS_TIME };

/// The rules behind the shop: free gems, the random boost, items for gems, and the notices after a store purchase.
class ContentShop : public BaseGameSystemContents {
public:
    static constexpr int RandomBoostGemCost = 100;

    void Initialize() override;
    void Release() override;

    /// The day's free gems are never replaced by an ad.
    void SetShopAdsToGetGemState(SHOP_ADS_GET_GEM_STATE state);
    /// Starts the hour's wait after free gems were taken. The caller pays them.
    void ShowAdsGetGem();
    void CheckNewDay();

    /// Pays for one draw, with gems or with the hour's wait. The caller checks that the player can.
    void ShowRandomBoost(SHOP_RANDOM_BOOST_CATEGORY type);
    void SetEnableAdsRandomBoost(bool isEnabled);
    /// Draws a boost and grants it. Null when the tables offer none.
    const TableRandomBoostItem* GetRandomBoostItem(SHOP_RANDOM_BOOST_CATEGORY type);
    std::vector<TableRandomBoostGroup> GetTableRandomBoostGroups(SHOP_RANDOM_BOOST_CATEGORY type) const;
    std::vector<TableRandomBoostItem> GetTableRandomBoostItems(int groupIndex) const;
    std::vector<TableRandomBoostItem> GetRandomBoostItemByType(SHOP_RANDOM_BOOST_CATEGORY type) const;

    /// Both are false, and change nothing, when the gems are short. They send no item notice.
    bool ShopBuyBoost(const TableShopBoost& row);
    bool ShopBuyTimeTicket(const TableShopTimeticket& row);

    const TableInapp* GetTableInapp(std::string_view id) const;
    const TableInapp* GetTableInapp(int index) const;
    /// The level that the gem-piece chest has now.
    const TableShopPiecesGem* GetTableShopPiecesGem() const;
    const TableShopPiecesGem* GetTableShopPiecesGem(int index) const;
    bool GetIsFirstOpenPiecesGemShop() const;
    void SetFirstOpenPiecesGemShop();

private:
    void RegisterTimerShopAdsToGetGem();
    void RegisterTimerShopAdsToRandomBoost();
    void CallbackCompleteAdsToGetGemTime(int index, TimeSpan time);
    void CallbackCompleteAdsToRandomBoostTime(int index, TimeSpan time);
    void CallbackInappResult(bool isSuccess, const Product* product);
};
