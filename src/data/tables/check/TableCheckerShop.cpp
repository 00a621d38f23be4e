// The shop and the store's products.

#include "data/tables/check/TableChecker.h"

namespace {

/// The draw screens shuffle through this many.
constexpr int LeastRandomBoosts = 4;

} // namespace

// Looks the product up by its number, then looks up the id it found and expects to land on the
// same row. If two products shared an id, that second lookup could return just one of them, and
// the other would fail. The null test comes first because the later parts read the row.
void TableChecker::RequireProduct(int inappIndex, INAPP_ITEM_TYPE type)
{
    const TableInapp* product = m_contents.GetTableInapp(inappIndex);
    Require(product && product->item_type == type && m_contents.GetTableInapp(product->id) == product,
            fmt::format("store product {} must be a {} with an id of its own", inappIndex, type));
}

void TableChecker::CheckPackages()
{
    for (const TableShopPackage& package : m_contents.GetTable_ShopPackageInfo()) {
        About("Package {}", package.index);
        NameText(package.name);
        // Picture numbers start at 1 and package numbers at 0, so package 0 shows package_01.
        NamePicture("Image/Shop/package", fmt::format("package_{:02}", package.index + 1));
        RequireProduct(package.inappIndex, INAPP_ITEM_TYPE::PACKAGE);
        for (const int slot : package.GetRewards())
            Require(m_contents.GetTableShopPackageReward(slot), "each of its eight slots needs a row");
    }
    // Boosts and tickets point into the item tables and are followed there. The remaining types
    // get no lookup of rewardIndex.
    for (const TableShopPackageReward& reward : m_contents.GetTable_ShopPackageRewardInfo()) {
        About("Package reward {}", reward.index);
        Require(reward.type != SHOP_PACKAGE_REWARD_TYPE::WILDSHEEP, "a wild sheep would never be granted");
        if (reward.type == SHOP_PACKAGE_REWARD_TYPE::BOOST)
            RequireBoost(reward.rewardIndex);
        else if (reward.type == SHOP_PACKAGE_REWARD_TYPE::TIMETICKET)
            RequireTicket(reward.rewardIndex);
    }
}

void TableChecker::CheckGemOffers()
{
    About("Gem packs");
    RequireNumbered(m_contents.GetTable_ShopGemstone());
    for (const TableShopGemston& pack : m_contents.GetTable_ShopGemstone()) {
        NameText(pack.name);
        // Two yes-or-no answers are compared, so they must agree: an ad in row 3 fails just as a
        // first row without one does.
        Require((pack.type == SHOP_BUY_TYPE::ADS) == (pack.index == 0), "the first row, and only that, is for an ad");
        // The value -1 stands for no store product, and the ad row must carry it too. Sold rows
        // have to name a real gem product instead.
        if (pack.type == SHOP_BUY_TYPE::INAPP)
            RequireProduct(pack.inappIndex, INAPP_ITEM_TYPE::GEM);
        else
            Require(pack.inappIndex == -1, "a row that is not sold must name no product");
    }

    About("Gem-piece chests");
    RequireNumbered(m_contents.GetTable_ShopPiecesGem());
    for (const TableShopPiecesGem& chest : m_contents.GetTable_ShopPiecesGem()) {
        // Equal counts are allowed and make the content fixed; a least count of 0 is not.
        Require(chest.minCount > 0 && chest.minCount <= chest.maxCount, "each must hold the pieces it needs");
        RequireProduct(chest.inappIndex, INAPP_ITEM_TYPE::PIECESOFGEM);
    }

    About("Points offers");
    for (const TablePlaypoint& offer : m_contents.GetTable_PlaypointGem())
        RequireProduct(offer.inapp_index, INAPP_ITEM_TYPE::GOOGLE_POINTS);
}

void TableChecker::CheckBoostShop()
{
    About("Shop items");
    for (const TableShopBoost& offer : m_contents.GetTable_ShopBoost())
        RequireBoost(offer.item);
    for (const TableShopTimeticket& offer : m_contents.GetTable_ShopTimeticket())
        RequireTicket(offer.item);
    for (const TableRandomBoostItem& prize : m_contents.GetTable_RandomBoostItem())
        RequireBoost(prize.item);

    // The categories are checked apart, with fresh totals for each, because the chances of one
    // must reach 100 without the other.
    for (const auto category : {SHOP_RANDOM_BOOST_CATEGORY::GEM, SHOP_RANDOM_BOOST_CATEGORY::ADS}) {
        About("Random boosts for {}", category);
        int totalRate = 0;
        int lastRate = 0;
        // This is the signed type in which std::ranges::count gives its result.
        std::ptrdiff_t totalPrizes = 0;
        for (const TableRandomBoostGroup& group : m_contents.GetTable_RandomBoostGroup()) {
            if (group.category != category)
                continue;
            const auto prizes =
                std::ranges::count(m_contents.GetTable_RandomBoostItem(), group.index, &TableRandomBoostItem::group);
            Require(prizes > 0, "each group needs a boost");
            totalPrizes += prizes;
            totalRate += group.group_rate;
            // Overwritten at each matching group, so after the loop it holds the chance of the
            // last one in table order.
            lastRate = group.group_rate;
        }
        Require(totalRate == 100, "the groups' chances must add up to 100");
        // Chances of 60, 39 and 1 add up to 100 but fail here, while 60, 38 and 2 pass. A category
        // without groups leaves both values at 0 and fails this test and the one before.
        Require(lastRate > 1, "the draw never reaches the last percent, so the last group needs more");
        Require(totalPrizes >= LeastRandomBoosts, "there must be four boosts or more");
    }
}
