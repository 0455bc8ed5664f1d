#pragma once

#include "engine/core/Ref.h"
#include "store/Catalogue.h"

namespace store {

/// The game's items as the store's catalogue.
class GameAssets : public engine::Ref, public economy::Catalogue {
public:
    /// The pool holds it; the store copies what it needs.
    static GameAssets* create() { return engine::make<GameAssets>(); }

    int getVersion() const { return 11; }

    std::vector<economy::Product> getCurrencies() const override;
    std::vector<economy::Product> getGoods() const override;

    /// Gems are earned, never sold, and the goods are not grouped.
    std::vector<economy::Product> getCurrencyPacks() const { return {}; }
    std::vector<std::string> getCategories() const { return {}; }
};

} // namespace store
