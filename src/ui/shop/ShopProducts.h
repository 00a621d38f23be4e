#pragma once

#include <string>

/// The store's side of the shop's rows, each of which names a row of the product table.
namespace ShopProducts {

/// Empty when the table has no such product.
std::string IdOf(int inappIndex);
/// In the player's currency. Empty until the store has told its prices.
std::string PriceOf(int inappIndex);

} // namespace ShopProducts
