#pragma once

#include "store/Catalogue.h"
#include "store/Error.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace economy {

class Ledger;

/// The payload of the two balance events.
struct BalanceChange {
    std::string itemId;
    int balance = 0;
    int amountAdded = 0;
};

/// Names of the engine's custom events that announce a `BalanceChange`.
constexpr const char* CurrencyBalanceChangedEvent = "store.currency-balance-changed";
constexpr const char* GoodBalanceChangedEvent = "store.good-balance-changed";

/// The payload of `GoodUpgradedEvent`, which no kind of `Product` gives rise to so far.
struct Upgrade {
    std::string goodId;
    std::string upgradeId;
};

constexpr const char* GoodUpgradedEvent = "store.good-upgraded";

/// The in-app store: a catalogue and what the player owns of it. Safe on any thread.
///
/// Each operation is stored whole or not at all before it returns. A balance stops at 0 and at the
/// largest int. Changes are announced on the engine thread in the order they were made: inside the
/// call when it is made there, otherwise in the next frame. One that a listener makes is announced
/// when every listener has heard the current one.
class Store {
public:
    static Store& instance();

    /// Called on the engine thread. Until then the catalogue is empty.
    void start(std::string secret, const Catalogue& catalogue);

    std::optional<Product> find(const std::string& itemId) const;

    int balance(const std::string& itemId, ErrorOut error = nullptr) const;

    /// Gives, or takes when the amount is negative.
    void add(const std::string& itemId, long long amount, ErrorOut error = nullptr);
    void setBalance(const std::string& itemId, int balance);

    /// Takes the price and gives one unit.
    void buy(const std::string& itemId, ErrorOut error = nullptr);

private:
    class Transaction;
    using Operation = std::function<const Error*(Transaction&, const Product&)>;

    Store();

    void perform(const std::string& itemId, ErrorOut error, const Operation& operation);
    const Error* commit(const std::string& itemId, const Operation& operation);
    void announceNextFrame();
    void announceChanges();
    std::optional<BalanceChange> takeUnannounced();

    mutable std::recursive_mutex mutex_;
    std::map<std::string, Product> products_;
    std::unique_ptr<Ledger> ledger_;
    std::deque<BalanceChange> unannounced_;
    std::thread::id engineThread_;
    bool announcing_ = false;
};

} // namespace economy
