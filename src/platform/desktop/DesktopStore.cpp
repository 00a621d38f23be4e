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
        Deliver([](const Receipt& receipt, const Product&) { return receipt.isPending; });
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
    std::vector<Receipt> receipts = ReadReceipts();
    product.transactionID = Format("stand-in-{0:D4}", receipts.size() + 1);
    receipts.push_back({product.transactionID, product.id, true});
    FaultPoint::Reach("purchase.before-receipt");
    // As a store's own answer would, the purchase comes on the next frame, from the thread that writes its receipt: the
    // disk is then waited for beside the frame of the tap and not in it, and what is left of the wait, if any, in the
    // next frame, so that the purchase is on disk before the game grants it.
    m_writing = std::async(std::launch::async, [file = m_receiptFile, text = ReceiptText(receipts)] {
                    return Files::Replace(file, text);
                }).share();
    CallLater({this, [this, product, written = m_writing] {
                   if (!written.get()) {
                       m_listener.purchaseFailed(product, StoreFailure::PaymentDeclined);
                       return;
                   }
                   FaultPoint::Reach("purchase.after-receipt");
                   m_listener.processPurchase(product);
               }});
}

void DesktopStore::RestoreTransactions(Callback<bool> done)
{
    Answer([this, done](bool isSuccess) {
        if (isSuccess) {
            std::set<std::string> restored;
            Deliver([&restored](const Receipt&, const Product& product) {
                return product.type != ProductType::Consumable && restored.insert(product.id).second;
            });
        }
        done(isSuccess);
    });
}

void DesktopStore::ConfirmPendingPurchase(const Product& product)
{
    // As a store's own confirmation would, it comes later: writing it waits for the disk, and the frame that asks shows
    // the purchase's reward. Until then the purchase stays pending, and a start hands it over again.
    CallLater({this, [this, transaction = product.transactionID] { Confirm(transaction); }});
}

void DesktopStore::Confirm(const std::string& transaction)
{
    FaultPoint::Reach("purchase.before-confirm");
    std::vector<Receipt> receipts = ReadReceipts();
    const auto receipt = std::ranges::find(receipts, transaction, &Receipt::transaction);
    if (receipt == receipts.end() || !receipt->isPending)
        return;
    receipt->isPending = false;
    WriteReceipts(receipts);
}

std::vector<DesktopStore::Receipt> DesktopStore::ReadReceipts() const
{
    // One writer at a time: a receipt still being written would otherwise be read without it, or written over.
    if (m_writing.valid())
        m_writing.wait();
    std::istringstream lines(Files::Read(m_receiptFile).value_or(""));
    std::vector<Receipt> receipts;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Receipt receipt;
        std::string state;
        if (!(words >> receipt.transaction >> receipt.id))
            continue;
        receipt.isPending = words >> state && state == "pending";
        receipts.push_back(std::move(receipt));
    }
    return receipts;
}

std::string DesktopStore::ReceiptText(const std::vector<Receipt>& receipts)
{
    std::string text;
    for (const Receipt& receipt : receipts)
        text += receipt.transaction + ' ' + receipt.id + (receipt.isPending ? " pending\n" : "\n");
    return text;
}

bool DesktopStore::WriteReceipts(const std::vector<Receipt>& receipts) const
{
    return Files::Replace(m_receiptFile, ReceiptText(receipts));
}

void DesktopStore::Deliver(const std::function<bool(const Receipt&, const Product&)>& deliver)
{
    for (const Receipt& receipt : ReadReceipts()) {
        const Product* listed = m_products.WithID(receipt.id);
        if (!listed || !deliver(receipt, *listed))
            continue;
        Product product = *listed;
        product.transactionID = receipt.transaction;
        m_listener.processPurchase(product);
    }
}
