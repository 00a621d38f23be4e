#pragma once

#include "platform/StoreService.h"
#include "platform/desktop/StandIn.h"

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

/// Sells for no money, after a confirm sheet. Each sale is a line "transaction product" of `receipts.txt` in the data
/// folder, with " pending" after it until the game confirms it; at every start the store hands each pending sale to the
/// game again, as real stores do. A restore brings back what is not used up, so no consumables.
class DesktopStore final : public StoreService, public StandIn {
public:
    explicit DesktopStore(const std::filesystem::path& dataFolder) : m_receiptFile(dataFolder / "receipts.txt") {}

    void InitializeCore(Callback<bool> done) override { Answer(std::move(done)); }
    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(Callback<bool> done) override;
    void ConfirmPendingPurchase(const Product& product) override;

private:
    struct Receipt {
        std::string transaction;
        std::string id;
        bool isPending = false;
    };

    void Offer(const std::string& id, bool isAvailable);
    void Sell(Product product);
    void Confirm(const std::string& transaction);
    std::vector<Receipt> ReadReceipts() const;
    bool WriteReceipts(const std::vector<Receipt>& receipts) const;
    static std::string ReceiptText(const std::vector<Receipt>& receipts);
    /// Each receipt that `deliver` picks, as a purchase of its listed product.
    void Deliver(const std::function<bool(const Receipt&, const Product&)>& deliver);

    std::filesystem::path m_receiptFile;
    ProductCollection m_products;
    Listener m_listener;
    /// The last receipts written on a thread of their own; reading and writing them again wait for it.
    std::shared_future<bool> m_writing;
};
