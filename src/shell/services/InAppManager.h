#pragma once

#include "engine/base/Signal.h"
#include "platform/StoreService.h"
#include "shell/services/Facade.h"

#include <functional>
#include <string>
#include <vector>

/// Buys from the store, and tells the save and the screens what came of it.
class InAppManager : public Facade<InAppManager> {
public:
    /// Takes whether the purchase succeeded, and the product, which is null when there is no store.
    using PurchaseListener = Callback<bool, const Product*>;
    using ProductsListener = Callback<const ProductCollection&>;
    /// Whether a purchase's grant has reached the stored save.
    using PurchaseKeeper = std::function<bool(const Product&)>;

    /// Queues a product for the next Init.
    void AddInappInitData(std::string id, ProductType type);
    /// Registers the queued products and starts the store. Its services core must have been started.
    void Init();
    /// Forgets the queued products and the listeners that were added; the store stays usable.
    void Release();

    void AddEventPurchaseCallback(PurchaseListener listener) { m_eventPurchaseCallBack.Add(std::move(listener)); }
    void RemoveEventPurchaseCallback(const PurchaseListener& listener) { m_eventPurchaseCallBack.Remove(listener); }
    void AddEventGetProductData(ProductsListener listener) { m_eventGetProduct.Add(std::move(listener)); }
    void RemoveEventGetProductData(const ProductsListener& listener) { m_eventGetProduct.Remove(listener); }
    /// The store keeps a purchase pending, and hands it over at every start, until the keeper says that its grant is
    /// saved; then it is confirmed. One that is saved already is confirmed without telling the listeners again.
    void SetPurchaseKeeper(PurchaseKeeper isKept) { m_isPurchaseKept = std::move(isKept); }

    /// `once` hears the answer after the added listeners; with no store, at once and alone.
    void Puchase(const std::string& id, PurchaseListener once = {});
    /// Restored products reach the purchase listeners like new ones.
    void Restore(Callback<bool> restoreResult = {});
    bool IsPurchasing() const { return m_isPurchasing; }

private:
    void OnInitialized(const ProductCollection& products);
    void OnInitializeFailed(StoreFailure reason);
    void ProcessPurchase(const Product& product);
    void OnPurchaseFailed(const Product& product, StoreFailure reason);
    void Report(bool isSuccess, const Product& product);

    std::vector<StoreService::ProductDefinition> m_listInappInitData;
    Signal<bool, const Product*> m_eventPurchaseCallBack;
    Signal<const ProductCollection&> m_eventGetProduct;
    PurchaseKeeper m_isPurchaseKept;
    PurchaseListener m_actionPurchaseCallbackOnce;
    bool m_isStoreReady = false;
    bool m_isPurchasing = false;
};
