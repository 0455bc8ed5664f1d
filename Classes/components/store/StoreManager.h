#pragma once

#include "components/store/StoreEventDispatcher.h"
#include "store/Error.h"

#include <string>

namespace store {

/// The economy by item id. Balances and catalogue questions are safe on any thread.
class StoreManager {
public:
    static StoreManager* getInstance();

    /// Starts the store with the game's catalogue. Called once, on the engine thread.
    void initialize();

    int getItemBalance(const std::string& itemId, economy::ErrorOut error = nullptr) const;

    /// Gives, or takes when the amount is negative.
    void addItemBalance(const std::string& itemId, int amount,
                        economy::ErrorOut error = nullptr) const;

    /// With too few gems or an unknown id nothing changes and the error is set.
    void buyItem(const std::string& itemId, economy::ErrorOut error) const;

    /// The units in a pack and the good they are of; -1 and empty when the item is no pack.
    int getPackAmount(const std::string& itemId) const;
    std::string getPackItemId(const std::string& itemId) const;

    /// The price in gems; -1 when the item is not for sale.
    int getLocalPrice(const std::string& itemId) const;

    /// The level that unlocks a power-up; -1 for any other item.
    int getUnlockLevel(const std::string& itemId) const;

    /// Fills the lives, as for a new game.
    void reset() const;

private:
    StoreManager() = default;

    void onCurrencyBalanceChanged(const std::string& itemId, int balance) const;

    StoreEventDispatcher::Handle currencyListener_;
};

} // namespace store
