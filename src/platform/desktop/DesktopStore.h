#pragma once

#include "platform/StoreService.h"
#include "platform/desktop/StandIn.h"

#include <filesystem>

/// Sells for no money, after a confirm sheet. Each sale is a line "transaction product" of `receipts.txt` in the data
/// folder. A restore brings back what is not used up, so no consumables.
class DesktopStore final : public StoreService, public StandIn {
public:
    explicit DesktopStore(const std::filesystem::path& dataFolder) : m_receiptFile(dataFolder / "receipts.txt") {}

    void InitializeCore(Callback<bool> done) override { Answer(std::move(done)); }
    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(Callback<bool> done) override;

private:
    void Offer(const std::string& id, bool isAvailable);
    void Sell(Product product);
    void DeliverReceipts();

    std::filesystem::path m_receiptFile;
    ProductCollection m_products;
    Listener m_listener;
};
