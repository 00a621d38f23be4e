/*
 * Fills the shared DataHooks object with callbacks into cloud saving, scene loading, notices and
 * analytics. ConnectDataHooks sets the first three kinds itself and leaves the reporting ones to
 * ConnectAnalytics, which uses two small factories for callbacks that differ only in their item
 * type.
 */
#include "app/ConnectDataHooks.h"

#include "data/DataHooks.h"
#include "platform/Product.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/GameServiceManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"

namespace {

// The type is captured by value, since the callback runs after this function has returned.
Callback<int> ReportUse(ITEM_TYPE type)
{
    return [type](int index) { AnalyticsManager::Instance()->UseItem(type, index); };
}

// The two places are fixed here, so the caller gives only the index and the count.
Callback<int, int> ReportBought(ITEM_TYPE type)
{
    return [type](int index, int count) {
        AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Shop, ITEM_PLACE_02::IAP, index, count);
    };
}

void ConnectAnalytics(DataHooks& hooks)
{
    hooks.researchPointsSpent = [](int count) {
        AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::Research, ITEM_ID::ResearchUpgrade,
                                                  CURRENCY::ResearchPoint, count);
    };
    hooks.boostUsed = ReportUse(ITEM_TYPE::Boost);
    hooks.timeTicketUsed = ReportUse(ITEM_TYPE::TimeTicket);
    // The item type arrives as a plain int and is cast, so the caller's numbers have to follow
    // IAP_ITEM_TYPE.
    hooks.productPurchased = [](const Product& product, int itemType) {
        AnalyticsManager::Instance()->InappPurchase(product.isoCurrencyCode, product.localizedPrice,
                                                    static_cast<IAP_ITEM_TYPE>(itemType), product.transactionID,
                                                    IAP_CART_TYPE::shop);
    };
    hooks.gemsPurchased = [](int count) {
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Shop, ITEM_ID::IAP, CURRENCY::Gem, count);
    };
    hooks.boostsPurchased = ReportBought(ITEM_TYPE::Boost);
    hooks.timeTicketsPurchased = ReportBought(ITEM_TYPE::TimeTicket);
}

} // namespace

void ConnectDataHooks()
{
    DataHooks& hooks = DataHooks::Get();
    // The cloud hooks are bound to the instance found now, while the analytics callbacks look
    // theirs up at each call.
    hooks.cloud.saveData = {GameServiceManager::Instance(), &GameServiceManager::SaveData};
    hooks.cloud.loadData = {GameServiceManager::Instance(), &GameServiceManager::LoadData};
    hooks.returnToTitle = [] { Managers::Scene()->LoadScene(SceneType::Scene_Title); };
    // Said once when saving stops working, and once when it works again, so that a player who would lose the
    // session by quitting knows it.
    hooks.savingChanged = [](bool isSaving) {
        // Without a UI manager the notice is dropped.
        if (Managers::UI())
            UINoticePopup::Show({.contents = Translate(isSaving ? "SaveWorksAgain" : "SaveFailed")});
    };
    ConnectAnalytics(hooks);
}
