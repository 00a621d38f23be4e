#include "platform/desktop/DesktopStore.h"

#include "engine/base/FaultPoint.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/desktop/StandInCards.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

ProductCollection WithPrices(const std::vector<StoreService::ProductDefinition>& definitions)
{
    const auto prices =
        nlohmann::json::parse(Resources::ReadText("StandIn/Prices", ".json").value_or(""), nullptr, false);
    ProductCollection products;
    for (const auto& [id, type] : definitions) {
        const auto entry = prices.find(id);
        if (entry == prices.end() || !entry->is_number()) {
            Log::Error("The product {} needs a price in StandIn/Prices.json", id);
            continue;
        }
        const double price = *entry;
        products.all.push_back({id, type, Format("${0:0.00}", price), price, "USD"});
    }
    return products;
}

} // namespace

void DesktopStore::Initialize(const std::vector<ProductDefinition>& products, Listener listener)
{
    m_listener = std::move(listener);
    Answer([this, products](bool isSuccess) {
        if (!isSuccess) {
            m_listener.initializeFailed(StoreFailure::PurchasingUnavailable);
            return;
        }
        m_products = WithPrices(products);
        m_listener.initialized(m_products);
    });
}

void DesktopStore::InitiatePurchase(const std::string& id)
{
    Answer([this, id](bool isSuccess) { Offer(id, isSuccess); });
}

void DesktopStore::Offer(const std::string& id, bool isAvailable)
{
    const Product* listed = m_products.WithID(id);
    if (!listed) {
        m_listener.purchaseFailed({id}, StoreFailure::ProductUnavailable);
        return;
    }
    auto* sheet = isAvailable ? StandInCard::Open<StandInSheet>("StandIn/Purchase") : nullptr;
    if (!sheet) {
        m_listener.purchaseFailed(*listed, StoreFailure::PurchasingUnavailable);
        return;
    }
    const auto onDecided = [this, product = *listed](bool isAccepted) {
        if (isAccepted)
            Sell(product);
        else
            m_listener.purchaseFailed(product, StoreFailure::UserCancelled);
    };
    sheet->Ask(listed->localizedPriceString, {this, onDecided});
}

void DesktopStore::Sell(Product product)
{
    const std::string receipts = Files::Read(m_receiptFile).value_or("");
    product.transactionID = Format("stand-in-{0:D4}", std::ranges::count(receipts, '\n') + 1);
    FaultPoint::Reach("purchase.before-receipt");
    if (!Files::Replace(m_receiptFile, receipts + product.transactionID + ' ' + product.id + '\n')) {
        m_listener.purchaseFailed(product, StoreFailure::PaymentDeclined);
        return;
    }
    FaultPoint::Reach("purchase.after-receipt");
    m_listener.processPurchase(product);
}

void DesktopStore::RestoreTransactions(Callback<bool> done)
{
    Answer([this, done](bool isSuccess) {
        if (isSuccess)
            DeliverReceipts();
        done(isSuccess);
    });
}

void DesktopStore::DeliverReceipts()
{
    std::istringstream receipts(Files::Read(m_receiptFile).value_or(""));
    std::set<std::string> delivered;
    for (std::string transaction, id; receipts >> transaction >> id;) {
        const Product* listed = m_products.WithID(id);
        if (!listed || listed->type == ProductType::Consumable || !delivered.insert(id).second)
            continue;
        Product product = *listed;
        product.transactionID = transaction;
        m_listener.processPurchase(product);
    }
}
