/*
 * Pays out shop purchases and remembers which transactions have been paid. PurchaseItem skips a
 * transaction already granted, finds the product's table row, hands it to GrantProduct, which
 * picks the payout by item type, and then records the id and saves. The ids are kept in the user's
 * save, and also in m_unstoredGrants for as long as a grant does not yet count as stored.
 * IsPurchaseKept reads both lists.
 */
#include "data/save/DataGroupSave.h"

#include "data/DataHooks.h"
#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/RecordLists.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/FaultPoint.h"
#include "platform/Product.h"

namespace {

constexpr int FirstPurchaseMultiple = 2;
constexpr int WholePercent = 100;

/// Null for a pen's package, of which the save keeps no record.
const TableShopPackage* FindShopPackage(const DataGroupContents& contents, int inappIndex)
{
    // The result points at the row in the table itself, which lets AddShopPackageItems compare it
    // with the row it was given.
    const auto& packages = contents.GetTable_ShopPackageInfo();
    const auto found = std::ranges::find(packages, inappIndex, &TableShopPackage::inappIndex);
    return found == packages.end() ? nullptr : &*found;
}

} // namespace

void DataGroupSave::PurchaseItem(bool isSuccess, const Product* product)
{
    if (!isSuccess || !product)
        return;
    // A transaction delivered twice is granted once, but it still reaches the save below, which
    // gives an earlier grant another chance to be stored.
    if (!HasGranted(product->transactionID)) {
        const TableInapp* inapp = m_manager.ContentsInfo().GetTableInapp(product->id);
        if (inapp && !IsPaidOut(*inapp))
            GrantProduct(*product, *inapp);
        // The id is also recorded when IsPaidOut held the items back, so a restored package can
        // come to count as kept.
        AddGrantedTransaction(product->transactionID);
    }
    FaultPoint::Reach("purchase.before-save");
    m_manager.DataSaveAll();
    FaultPoint::Reach("purchase.after-save");
}

bool DataGroupSave::IsPurchaseKept(const Product& product) const
{
    // Being granted in memory is not enough: the purchase counts as kept only once its id is no
    // longer among the unstored ones.
    return HasGranted(product.transactionID) &&
           std::ranges::find(m_unstoredGrants, product.transactionID) == m_unstoredGrants.end();
}

bool DataGroupSave::HasGranted(const std::string& transactionID) const
{
    const auto& granted = m_global.user->m_listGrantedTransaction;
    return !transactionID.empty() && std::ranges::find(granted, transactionID) != granted.end();
}

void DataGroupSave::AddGrantedTransaction(const std::string& transactionID)
{
    if (transactionID.empty())
        return;
    std::vector<std::string>& granted = UserData().m_listGrantedTransaction.Ensure();
    granted.push_back(transactionID);
    m_unstoredGrants.push_back(transactionID);
    // The oldest ids go first. If 3 were kept, adding d to a, b, c would leave b, c, d.
    if (granted.size() > DataSaveUserInfo::GrantedTransactionsKept)
        granted.erase(granted.begin(), granted.end() - DataSaveUserInfo::GrantedTransactionsKept);
}

/// A restore delivers again what can be bought only once.
bool DataGroupSave::IsPaidOut(const TableInapp& inapp)
{
    // Consumables may be bought again and again, so they are never held back here.
    if (inapp.inapp_type == ProductType::Consumable)
        return false;
    const TableShopPackage* package = FindShopPackage(m_manager.ContentsInfo(), inapp.index);
    return package && GetSaveShopPackage(package->index)->isPurchased;
}

void DataGroupSave::GrantProduct(const Product& product, const TableInapp& inapp)
{
    DataHooks::Get().productPurchased(product, static_cast<int>(inapp.item_type));
    switch (inapp.item_type) {
    case INAPP_ITEM_TYPE::PACKAGE:
        return AddShopPackageItems(m_manager.ContentsInfo().GetTableShopPackageByInappIndex(inapp.index));
    case INAPP_ITEM_TYPE::GEM:
        return GrantGemPack(inapp.index);
    case INAPP_ITEM_TYPE::PIECESOFGEM:
        return PurchasePiecesGem();
    case INAPP_ITEM_TYPE::GOOGLE_POINTS:
        return GrantPlayPoints(inapp.index);
    }
}

// Takes packages of the shop and of pens through their common interface, pays out each reward, and
// marks only a shop package as bought.
void DataGroupSave::AddShopPackageItems(const ITableShopPackage* packageData)
{
    if (!packageData)
        return;
    const DataGroupContents& contents = m_manager.ContentsInfo();
    for (const int reward : packageData->GetRewards())
        AddShopPackageRewardItems(contents.GetTableShopPackageReward(reward));
    // The rows are compared by address, so a pen's package is not recorded as a shop package. A
    // null result cannot match, because packageData is not null here, so the dereference below is
    // sound.
    if (const TableShopPackage* package = FindShopPackage(contents, packageData->inappIndex); package == packageData)
        CheckPurchasePackage(*package);
}

void DataGroupSave::AddShopPackageRewardItems(const TableShopPackageReward* packageRewardData)
{
    if (!packageRewardData)
        return;
    const int item = packageRewardData->rewardIndex;
    const int count = packageRewardData->count;
    switch (packageRewardData->type) {
    case SHOP_PACKAGE_REWARD_TYPE::GEMSTONE:
        GrantGems(count);
        break;
    case SHOP_PACKAGE_REWARD_TYPE::DOUBLE_EARN:
        // This reward is a single boost with a fixed index; the row's own index and count are not
        // used.
        AddItemBoost(UnlimitedDoubleIndex, 1);
        break;
    case SHOP_PACKAGE_REWARD_TYPE::BOOST:
        AddItemBoost(item, count);
        DataHooks::Get().boostsPurchased(item, count);
        break;
    case SHOP_PACKAGE_REWARD_TYPE::TIMETICKET:
        AddItemTimeTicket(item, count);
        DataHooks::Get().timeTicketsPurchased(item, count);
        break;
    default:
        break;
    }
}

void DataGroupSave::GrantGems(int count)
{
    AddGem(count);
    DataHooks::Get().gemsPurchased(count);
}

void DataGroupSave::GrantGemPack(int inappIndex)
{
    const TableShopGemston* pack = m_manager.ContentsInfo().GetTableShopGemstonByInappIndex(inappIndex);
    if (!pack)
        return;
    // The old count is tested and then raised, so the doubling applies once: a pack of 100 gives
    // 200 the first time and 100 afterwards.
    const bool isFirstPurchase = GetSaveShopGem(pack->index)->purchaseCount++ == 0;
    GrantGems(isFirstPurchase ? pack->amount * FirstPurchaseMultiple : pack->amount);
}

void DataGroupSave::GrantPlayPoints(int inappIndex)
{
    const TablePlaypoint* offer = m_manager.ContentsInfo().GetTablePlaypoint(inappIndex);
    if (!offer)
        return;
    AddStorageGem(offer->gem);
    // The offer is copied, so the local data holds its own row and not a pointer into the table.
    m_manager.LocalData().GetPurchasePlayPointsDatas().push_back({std::make_shared<TablePlaypoint>(*offer)});
    DataHooks::Get().playPointsGranted();
}

void DataGroupSave::PurchasePiecesGem()
{
    const TableShopPiecesGem* row = m_manager.ContentsInfo().GetTableShopPiecesGem(UserData().m_gemPiecesIndex);
    if (!row)
        return;
    const int pieces = GetGemPieces();
    // The bonus comes on top of the pieces: 500 pieces at 20 percent give 600 gems. The product is
    // worked out as a BigInteger because pieces times percent could overflow an int.
    const int gems = (pieces + BigInteger(pieces) * row->bonus_percent / WholePercent).ToInt();
    m_manager.LocalData().SetPiecesGemCount(gems);
    m_manager.LocalData().SetAlertPiecesGemShop(true);
    AddStorageGem(gems);
    // Only the pieces are taken off, not the bonus. This must come before the hook below, which
    // reports what is left.
    AddGemPieces(-pieces);
    SetNextPiecesIndex();
    DataHooks::Get().gemPiecesChanged(GetGemPieces());
}

void DataGroupSave::SetNextPiecesIndex()
{
    // The index moves on only if the next row exists, so after the last row that row keeps being
    // used.
    if (m_manager.ContentsInfo().GetTableShopPiecesGem(UserData().m_gemPiecesIndex + 1))
        ++UserData().m_gemPiecesIndex;
}

// Marks the package as bought, which is what IsPaidOut looks for when the same package is
// delivered again.
void DataGroupSave::CheckPurchasePackage(const TableShopPackage& packageData)
{
    GetSaveShopPackage(packageData.index)->isPurchased = true;
}

std::shared_ptr<DataSaveShopPackage> DataGroupSave::GetSaveShopPackage(int packageIndex)
{
    return FindOrAddRecord(UserData().m_listShopPackage, packageIndex);
}

std::shared_ptr<DataSaveShopGem> DataGroupSave::GetSaveShopGem(int gemIndex)
{
    return FindOrAddRecord(UserData().m_listShopGem, gemIndex);
}
