#pragma once

#include "engine/base/NamedEnum.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription, Unknown);

/// Something the store sells, as the store describes it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// For the player, such as "$4.99".
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// Empty until it is bought.
    std::string transactionID;
};

/// The products that the game registered with the store.
struct ProductCollection {
    std::vector<Product> all;

    /// Null when there is none.
    const Product* WithID(std::string_view id) const
    {
        const auto product = std::ranges::find(all, id, &Product::id);
        return product == all.end() ? nullptr : &*product;
    }
};
