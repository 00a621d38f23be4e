#pragma once

#include "engine/base/Signal.h"
#include "platform/Product.h"

#include <string>
#include <vector>

NAMED_ENUM(StoreFailure, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined);

/// The in-app purchase service.
class StoreService {
public:
    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    struct Listener {
        Callback<const ProductCollection&> initialized;
        Callback<StoreFailure> initializeFailed;
        /// For a bought or restored product, and, right after `initialized`, for each purchase still pending. A
        /// purchase stays pending, and comes again at every start, until the game confirms it.
        Callback<const Product&> processPurchase;
        Callback<const Product&, StoreFailure> purchaseFailed;
    };

    virtual ~StoreService() = default;

    /// The services core comes first; it answers whether it started.
    virtual void InitializeCore(Callback<bool> done) = 0;
    virtual void Initialize(const std::vector<ProductDefinition>& products, Listener listener) = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Restored products arrive through the listener, before the answer.
    virtual void RestoreTransactions(Callback<bool> done) = 0;
    /// The game has granted the purchase and saved the grant: the store hands it over no more.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};
