#pragma once

#include <optional>
#include <string>
#include <vector>

namespace economy {

/// So many units of an item.
struct Quantity {
    std::string itemId;
    int amount = 0;
};

/// One entry of the catalogue.
struct Product {
    enum class Kind {
        Currency,
        /// Counted and used up.
        Good,
        /// Has no balance of its own: it turns into its contents.
        Pack,
        /// Owned or not: its balance is 0 or 1.
        Lifetime,
    };

    Kind kind = Kind::Good;
    std::string name;
    std::string description;
    std::string itemId;
    /// None when it is not for sale.
    std::optional<Quantity> price{};
    /// Only a pack has contents.
    std::optional<Quantity> contents{};
};

/// Everything that can be owned or bought.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    virtual std::vector<Product> getCurrencies() const = 0;
    virtual std::vector<Product> getGoods() const = 0;
};

} // namespace economy
