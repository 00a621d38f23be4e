/*
 * Keeps the run's state in step with the tables. InitializeData fits the product marks to the
 * product table and drops pointers to rows, while the store's products, the other marks and the
 * waiting rewards stay as they were.
 */
#include "data/LocalDataGroup.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "platform/Product.h"

#include <utility>

namespace {

// With `useAutoOff` the old mark is returned and false is left in its place, so a mark is reported
// once.
bool ReadMark(bool& mark, bool useAutoOff)
{
    return useAutoOff ? std::exchange(mark, false) : mark;
}

} // namespace

void LocalDataGroup::InitializeData(ManagerData& manager)
{
    BaseLocalDataGroup::InitializeData(manager);
    // Marks already set survive a reload, and only added rows start as false.
    m_arrayNewProduct.resize(manager.ItemInfo().GetTableItemProducts().size());

    // The rows of an earlier loading are gone.
    m_selectShopPackageData = nullptr;
    m_selectShopGemData = nullptr;
    m_selectShopBoostData = nullptr;
    m_selectShopTimeticketData = nullptr;
    m_createProduct = nullptr;
}

void LocalDataGroup::SetInappItemInfo(const ProductCollection& products)
{
    m_productCollection = std::make_shared<ProductCollection>(products);
}

std::string LocalDataGroup::GetInappLocalPrice(std::string_view id) const
{
    const Product* product = m_productCollection ? m_productCollection->WithID(id) : nullptr;
    return product ? product->localizedPriceString : "";
}

bool LocalDataGroup::GetNewBoostItem(int boostIndex, bool useAutoOff)
{
    return ReadMark(m_dicNewBoostItem[boostIndex], useAutoOff);
}

bool LocalDataGroup::GetNewTimeTicketItem(TimeTicketType type, bool useAutoOff)
{
    return ReadMark(m_dicNewTimeTicketItem[type], useAutoOff);
}

void LocalDataGroup::SetNewProduct(int productIndex)
{
    // An index outside the table, such as -1, is ignored.
    if (productIndex >= 0 && productIndex < std::ssize(m_arrayNewProduct))
        m_arrayNewProduct[productIndex] = true;
}

void LocalDataGroup::SetDialbeNewProducts()
{
    // The size stays, so product indexes remain valid.
    m_arrayNewProduct.assign(m_arrayNewProduct.size(), false);
}
