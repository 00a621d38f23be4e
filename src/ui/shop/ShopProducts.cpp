/*
 * Turns a product table index into a store id and a local price; for an unknown index, PriceOf
 * asks with an empty id.
 */
#include "ui/shop/ShopProducts.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "game/Game.h"

std::string ShopProducts::IdOf(int inappIndex)
{
    const TableInapp* product = Game::Tables().ContentsInfo().GetTableInapp(inappIndex);
    return product ? product->id : "";
}

std::string ShopProducts::PriceOf(int inappIndex)
{
    return Game::Tables().LocalData().GetInappLocalPrice(IdOf(inappIndex));
}
