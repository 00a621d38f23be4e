/*
 * Holds state that scenes pass to one another: flags for the run, the shop's selections, rewards
 * waiting to be shown, marks for new things and alert badges. Most of it is plain storage that one
 * caller sets and another reads, with nothing announced when it changes. Pointers to table rows
 * are borrowed and are cleared by InitializeData at each loading, whereas copies and shared
 * objects last through it.
 */
#pragma once

#include "core/EnumDictionary.h"
#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/TableEnums.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Only pointers to these types appear below, so declaring them is enough and their headers stay
// out of this one.
struct DataExpeditionReward;
struct ProductCollection;
struct TableItemProduct;
struct TablePlaypoint;
struct TableShopBoost;
struct TableShopGemston;
struct TableShopPackage;
struct TableShopTimeticket;

/// Gems bought with the store's loyalty points, waiting for their popup.
struct PurchasePlayPointsData {
    /// A copy, since the tables may be read again before the popup shows.
    std::shared_ptr<const TablePlaypoint> gemData;
};

/// What the game remembers across scenes for as long as it runs, and never saves.
class LocalDataGroup : public Tracked, public BaseLocalDataGroup {
public:
    /// Runs after each loading of the tables.
    void InitializeData(ManagerData& manager) override;
    // Keeps everything: marks, selections and waiting rewards are untouched by this call.
    void Release() override {}

    // Once a run

    bool GetEnableOfflineReward() const { return m_isEnableOfflineReward; }
    void SetEnableOfflineReward(bool isEnabled) { m_isEnableOfflineReward = isEnabled; }
    bool GetIsCheckStartGame() const { return m_isCheckStartGame; }
    // There is no way back: once set, the flag holds for the life of this object, through later
    // loadings too.
    void SetIsCheckStartGame() { m_isCheckStartGame = true; }
    DateTime GetOpenDailyBonusIconTime() const { return m_openDailyBonusIconTime; }
    void SetOpenDailyBonusIconTime(DateTime time) { m_openDailyBonusIconTime = time; }
    bool GetRegisterTimerFamilySheepQuest() const { return m_isRegisterTimerFamilySheepQuest; }
    void SetRegisterTimerFamilySheepQuestState(bool isRegistered) { m_isRegisterTimerFamilySheepQuest = isRegistered; }
    bool GetResetComplete() const { return m_isResetComplete; }
    void SetIsResetComplete(bool isComplete) { m_isResetComplete = isComplete; }
    bool GetIsPlayResetSound() const { return m_isPlayResetSound; }
    void SetIsPlayResetSound(bool hasPlayed) { m_isPlayResetSound = hasPlayed; }
    /// -1 for none.
    int GetSelectedCollectionSheepIndex() const { return m_selectedCollectionSheepIndex; }

    // The shop

    void SetInappItemInfo(const ProductCollection& products);
    /// Empty until the store has answered, and for a product that it does not know.
    std::string GetInappLocalPrice(std::string_view id) const;
    // Reading does not reset it, so the last section set stays in force until another is set. It
    // is TOP at first.
    SHOP_ITEM_TYPE GetShopFocusType() const { return m_shopFocusType; }
    void SetShopFocusType(SHOP_ITEM_TYPE section) { m_shopFocusType = section; }
    // Null until a row is chosen, and again after each loading of the tables, so callers have to
    // allow for null. The four selections are independent: setting one does not clear the others.
    const TableShopPackage* GetSelectShopPackageData() const { return m_selectShopPackageData; }
    void SetSelectShopPackageData(const TableShopPackage* row) { m_selectShopPackageData = row; }
    const TableShopGemston* GetSelectShopGemData() const { return m_selectShopGemData; }
    void SetSelectShopGemData(const TableShopGemston* row) { m_selectShopGemData = row; }
    const TableShopBoost* GetSelectShopBoostData() const { return m_selectShopBoostData; }
    void SetSelectShopBoostData(const TableShopBoost* row) { m_selectShopBoostData = row; }
    const TableShopTimeticket* GetSelectShopTimeticketData() const { return m_selectShopTimeticketData; }
    void SetSelectShopTimeticketData(const TableShopTimeticket* row) { m_selectShopTimeticketData = row; }
    /// The gems that the last purchase of gem pieces gave.
    int GetPiecesGemCount() const { return m_piecesGemCount; }
    // Replaces the earlier count and does not add to it.
    void SetPiecesGemCount(int count) { m_piecesGemCount = count; }

    // Rewards that wait for their popup

    std::vector<PurchasePlayPointsData>& GetPurchasePlayPointsDatas() { return m_listPlayPointsData; }
    // Hands out the list itself, so callers add and remove entries in place. Loading the tables
    // does not empty it.
    std::vector<std::shared_ptr<DataExpeditionReward>>& GetListRewardExpedition() { return m_listRewardExpedition; }
    // InitializeData clears the product but leaves this time, so the time alone does not tell that
    // a product is waiting.
    DateTime GetCreateProductTime() const { return m_createProductTime; }
    void SetCreateProductTime(DateTime time) { m_createProductTime = time; }
    const TableItemProduct* GetCreateProduct() const { return m_createProduct; }
    void SetCreateProduct(const TableItemProduct* row) { m_createProduct = row; }

    // What the player has not looked at yet. `useAutoOff` clears a mark as it is read.

    void SetNewBoostItem(int boostIndex, bool isNew) { m_dicNewBoostItem[boostIndex] = isNew; }
    // Not const, since reading may clear the mark. After SetNewBoostItem(3, true), a read with
    // `useAutoOff` gives true and the next one false; without it, both give true.
    bool GetNewBoostItem(int boostIndex, bool useAutoOff);
    // Looks for a true value because cleared marks stay in the dictionary as false, so having
    // entries does not mean that something is new. It clears nothing itself.
    bool CheckNewBoostItem() const { return m_dicNewBoostItem.ContainsValue(true); }
    void SetNewTimeTicketItem(TimeTicketType type, bool isNew) { m_dicNewTimeTicketItem[type] = isNew; }
    bool GetNewTimeTicketItem(TimeTicketType type, bool useAutoOff);
    // Turns false once the last marked type has been read with `useAutoOff` or set to false.
    bool CheckNewTimeTicketItem() const { return m_dicNewTimeTicketItem.ContainsValue(true); }
    /// One mark for each row of the product table.
    const std::vector<bool>& GetArrayNewProduct() const { return m_arrayNewProduct; }
    // Does nothing before the first InitializeData, when there are no marks yet.
    void SetNewProduct(int productIndex);
    // Clears the marks of all products together. There is no call that clears a single one.
    void SetDialbeNewProducts();

    // Alert badges

    bool GetAlertCollectionProduct() const { return m_alertCollectionProduct; }
    // Unlike the marks above, a badge is not cleared by being read. Whoever deals with its cause
    // has to pass false.
    void SetAlertCollectProduct(bool isAlert) { m_alertCollectionProduct = isAlert; }
    bool GetAlertCollectionWarehouse() const { return m_alertCollectionWarehouse; }
    void SetAlertCollectWarehouse(bool isAlert) { m_alertCollectionWarehouse = isAlert; }
    bool GetAlertCollectionArt() const { return m_alertCollectionArt; }
    void SetAlertCollectArt(bool isAlert) { m_alertCollectionArt = isAlert; }
    bool GetAlertAchievement() const { return m_alertAchievement; }
    void SetAlertAchievement(bool isAlert) { m_alertAchievement = isAlert; }
    bool GetAlertEanbleReset() const { return m_alertEanbleReset; }
    void SetAlertEanbleReset(bool isAlert) { m_alertEanbleReset = isAlert; }
    bool GetAlertExpedition() const { return m_alertExpedition; }
    void SetExpeditionAlert(bool isAlert) { m_alertExpedition = isAlert; }
    bool GetAlertAdsRandomBoost() const { return m_alertAdsRandomBoost; }
    void SetAlertAdsRandomBoost(bool isAlert) { m_alertAdsRandomBoost = isAlert; }
    // Reads the flag that SetAlertPiecesGemShop sets, although the two names differ in their last
    // word.
    bool GetAlertPiecesGemSheep() const { return m_alertPiecesGemShop; }
    void SetAlertPiecesGemShop(bool isAlert) { m_alertPiecesGemShop = isAlert; }

private:
    bool m_isEnableOfflineReward = false;
    bool m_isCheckStartGame = false;
    DateTime m_openDailyBonusIconTime;
    bool m_isRegisterTimerFamilySheepQuest = false;
    bool m_isResetComplete = false;
    bool m_isPlayResetSound = false;
    int m_selectedCollectionSheepIndex = -1;

    // Null until SetInappItemInfo is first called, and then replaced as a whole by each call. A
    // shared_ptr can hold a type that is only declared here.
    std::shared_ptr<const ProductCollection> m_productCollection;
    SHOP_ITEM_TYPE m_shopFocusType = SHOP_ITEM_TYPE::TOP;
    // These point into the tables and own nothing. A loading replaces the rows, so any row pointer
    // added to this class must also be set to null in InitializeData.
    const TableShopPackage* m_selectShopPackageData = nullptr;
    const TableShopGemston* m_selectShopGemData = nullptr;
    const TableShopBoost* m_selectShopBoostData = nullptr;
    const TableShopTimeticket* m_selectShopTimeticketData = nullptr;
    int m_piecesGemCount = 0;

    // Entries own or share what they hold, so they may wait across a loading, unlike the row
    // pointers.
    std::vector<PurchasePlayPointsData> m_listPlayPointsData;
    std::vector<std::shared_ptr<DataExpeditionReward>> m_listRewardExpedition;
    DateTime m_createProductTime;
    // Borrowed from the product table, and cleared with the shop's selections.
    const TableItemProduct* m_createProduct = nullptr;

    // Keyed by the boost's index, so it needs no sizing when the tables are loaded, unlike the
    // product marks.
    Dictionary<int, bool> m_dicNewBoostItem;
    EnumDictionary<TimeTicketType, bool> m_dicNewTimeTicketItem;
    // Indexed by row, and empty until InitializeData gives it the size of the product table.
    std::vector<bool> m_arrayNewProduct;

    // All badges start off and are not saved, so their causes have to be found anew in each run.
    bool m_alertCollectionProduct = false;
    bool m_alertCollectionWarehouse = false;
    bool m_alertCollectionArt = false;
    bool m_alertAchievement = false;
    bool m_alertEanbleReset = false;
    bool m_alertExpedition = false;
    bool m_alertAdsRandomBoost = false;
    bool m_alertPiecesGemShop = false;
};
