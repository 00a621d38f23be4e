/*
 * Runs purchases between the store and the game. Products are queued first, Init hands them to the
 * store, and purchases and restores are refused until the store reports itself ready. Each
 * delivered purchase is then reported to attribution and the listeners, and confirmed to the store
 * only once the keeper says its grant is saved. The purchasing flag also keeps AdManager from
 * showing an interstitial on return.
 */
#include "shell/services/InAppManager.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "shell/services/AdManager.h"
#include "shell/services/AttributionManager.h"

#include <utility>

void InAppManager::AddInappInitData(std::string id, ProductType type)
{
    m_listInappInitData.push_back({std::move(id), type});
}

void InAppManager::Init()
{
    m_isPurchasing = false;
    Platform::GetStore().Initialize(m_listInappInitData, {.initialized = {this, &InAppManager::OnInitialized},
                                                          .initializeFailed = {this, &InAppManager::OnInitializeFailed},
                                                          .processPurchase = {this, &InAppManager::ProcessPurchase},
                                                          .purchaseFailed = {this, &InAppManager::OnPurchaseFailed}});
}

void InAppManager::Release()
{
    // The keeper and the ready flag stay, so purchases can go on after this.
    m_listInappInitData.clear();
    m_eventPurchaseCallBack.RemoveAll();
    m_eventGetProduct.RemoveAll();
}

void InAppManager::Puchase(const std::string& id, PurchaseListener once)
{
    if (!m_isStoreReady) {
        once(false, nullptr);
        return;
    }
    // The store's own page may send the game to the background, and returning from it should not
    // bring an ad.
    AdManager::Instance()->SetPauseAds(false);
    m_actionPurchaseCallbackOnce = std::move(once);
    // Before asking, since a store may answer inside the call.
    m_isPurchasing = true;
    Platform::GetStore().InitiatePurchase(id);
}

void InAppManager::Restore(Callback<bool> restoreResult)
{
    if (!m_isStoreReady) {
        restoreResult(false);
        return;
    }
    m_isPurchasing = true;
    Platform::GetStore().RestoreTransactions({this, [this, restoreResult](bool isSuccess) {
                                                  // Needed even though ProcessPurchase clears the flag
                                                  // too: a restore may deliver no product at all.
                                                  m_isPurchasing = false;
                                                  restoreResult(isSuccess);
                                              }});
}

void InAppManager::OnInitialized(const ProductCollection& products)
{
    m_isStoreReady = true;
    m_eventGetProduct.Send(products);
}

void InAppManager::OnInitializeFailed(StoreFailure reason)
{
    Log::Error("Inapp error = {}", reason);
    Log::Warning("The store did not start, so purchases and restores are refused until the title screen starts it "
                 "again: {}",
                 reason == StoreFailure::ProductUnavailable
                     ? "the store knows none of the products in Game/Contents/table_inapp; check their ids there"
                     : "the device's store is off or not signed in");
}

void InAppManager::ProcessPurchase(const Product& product)
{
    // Asked twice on purpose, because the answer can change while the listeners run. With no
    // keeper set it is false both times, so the purchase is reported but not confirmed.
    const auto isKept = [this, &product] { return m_isPurchaseKept && m_isPurchaseKept(product); };
    // A purchase delivered again after its grant was saved skips this block, so it is neither
    // granted nor counted as revenue twice.
    if (!isKept()) {
        AttributionManager::Instance()->Purchase(product);
        Report(true, product);
    }
    m_isPurchasing = false;
    // If the grant still isn't saved, the purchase is left unconfirmed and the store can deliver
    // it again.
    if (isKept())
        Platform::GetStore().ConfirmPendingPurchase(product);
}

void InAppManager::OnPurchaseFailed(const Product& product, StoreFailure reason)
{
    Log::Debug("{} was not bought: {}", product.id, reason);
    // Cleared before the report, so listeners already see the purchase as over. After a success
    // they run while the flag is still set.
    m_isPurchasing = false;
    Report(false, product);
}

void InAppManager::Report(bool isSuccess, const Product& product)
{
    // Taken out before anyone is told, so a listener that starts another purchase can store its
    // own callback without this report using or erasing it.
    const PurchaseListener once = std::exchange(m_actionPurchaseCallbackOnce, {});
    m_eventPurchaseCallBack.Send(isSuccess, &product);
    once(isSuccess, &product);
}
