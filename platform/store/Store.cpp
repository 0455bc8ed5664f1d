#include "store/Store.h"

#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "store/Ledger.h"

#include <algorithm>
#include <limits>

namespace economy {

namespace {

constexpr long long MaxBalance = std::numeric_limits<int>::max();

void report(ErrorOut out, const Error* error) {
    if (out) {
        *out = error;
    }
}

} // namespace

/// The balance changes of one operation.
class Store::Transaction {
public:
    explicit Transaction(Store& store) : store_(store) {}

    int balance(const std::string& itemId) {
        const std::optional<int> stored = store_.ledger_->read(itemId);
        failed |= !stored;
        return stored.value_or(0);
    }

    void add(const std::string& itemId, long long amount) {
        const Product& product = store_.products_.at(itemId);
        amount = std::clamp(amount, -MaxBalance, MaxBalance);
        if (product.contents) {
            add(product.contents->itemId, amount * product.contents->amount);
            return;
        }
        const long long limit = product.kind == Product::Kind::Lifetime ? 1 : MaxBalance;
        const int before = balance(itemId);
        const int after = static_cast<int>(std::clamp(before + amount, 0LL, limit));
        if (after != before) {
            failed |= !store_.ledger_->write(itemId, after);
            changes.push_back({itemId, after, after - before});
        }
    }

    std::vector<BalanceChange> changes;
    bool failed = false;

private:
    Store& store_;
};

Store& Store::instance() {
    // Never destroyed: other threads may still use it while the process ends.
    static auto* const store = new Store;
    return *store;
}

Store::Store() = default;

void Store::start(std::string secret, const Catalogue& catalogue) {
    const std::scoped_lock lock(mutex_);
    engineThread_ = std::this_thread::get_id();
    ledger_ = std::make_unique<Ledger>(std::move(secret));
    products_.clear();
    for (const auto& products : {catalogue.getCurrencies(), catalogue.getGoods()}) {
        for (const Product& product : products) {
            products_.emplace(product.itemId, product);
        }
    }
}

std::optional<Product> Store::find(const std::string& itemId) const {
    const std::scoped_lock lock(mutex_);
    const auto entry = products_.find(itemId);
    return entry == products_.end() ? std::nullopt : std::optional(entry->second);
}

int Store::balance(const std::string& itemId, ErrorOut error) const {
    const std::scoped_lock lock(mutex_);
    if (!products_.contains(itemId)) {
        report(error, &Error::UnknownItem);
        return 0;
    }
    const std::optional<int> stored = ledger_->read(itemId);
    report(error, stored ? nullptr : &Error::StorageFailed);
    return stored.value_or(0);
}

void Store::add(const std::string& itemId, long long amount, ErrorOut error) {
    perform(itemId, error, [&](Transaction& transaction, const Product&) {
        transaction.add(itemId, amount);
        return nullptr;
    });
}

void Store::setBalance(const std::string& itemId, int balance) {
    perform(itemId, nullptr, [&](Transaction& transaction, const Product&) {
        transaction.add(itemId, static_cast<long long>(balance) - transaction.balance(itemId));
        return nullptr;
    });
}

void Store::buy(const std::string& itemId, ErrorOut error) {
    perform(itemId, error, [&](Transaction& transaction, const Product& product) -> const Error* {
        if (!product.price) {
            return &Error::NotForSale;
        }
        if (transaction.balance(product.price->itemId) < product.price->amount) {
            return &Error::InsufficientFunds;
        }
        transaction.add(product.price->itemId, -product.price->amount);
        transaction.add(itemId, 1);
        return nullptr;
    });
}

void Store::perform(const std::string& itemId, ErrorOut error, const Operation& operation) {
    std::unique_lock lock(mutex_);
    report(error, commit(itemId, operation));
    if (unannounced_.empty()) {
        return;
    }
    const bool onEngineThread = std::this_thread::get_id() == engineThread_;
    // Listeners may call into Java and so wait for a thread that wants the store.
    lock.unlock();
    if (onEngineThread) {
        announceChanges();
    } else {
        announceNextFrame();
    }
}

const Error* Store::commit(const std::string& itemId, const Operation& operation) {
    const auto product = products_.find(itemId);
    if (product == products_.end()) {
        return &Error::UnknownItem;
    }
    Transaction transaction(*this);
    const Error* refusal = nullptr;
    const bool stored = ledger_->transaction([&] {
        refusal = operation(transaction, product->second);
        return !refusal && !transaction.failed;
    });
    if (!stored) {
        return refusal && !transaction.failed ? refusal : &Error::StorageFailed;
    }
    std::ranges::move(transaction.changes, std::back_inserter(unannounced_));
    return nullptr;
}

void Store::announceNextFrame() {
    engine::Director::instance().scheduler().post([this] { announceChanges(); });
}

void Store::announceChanges() {
    if (announcing_) {
        return;
    }
    engine::EventDispatcher& events = engine::Director::instance().events();
    if (!events.isEnabled()) {
        // A scene transition would drop the events, and leave the new scene with old balances.
        announceNextFrame();
        return;
    }
    announcing_ = true;
    while (std::optional<BalanceChange> change = takeUnannounced()) {
        const bool isCurrency = find(change->itemId).value().kind == Product::Kind::Currency;
        events.dispatchCustom(isCurrency ? CurrencyBalanceChangedEvent : GoodBalanceChangedEvent,
                              *change);
    }
    announcing_ = false;
}

std::optional<BalanceChange> Store::takeUnannounced() {
    const std::scoped_lock lock(mutex_);
    if (unannounced_.empty()) {
        return std::nullopt;
    }
    BalanceChange change = std::move(unannounced_.front());
    unannounced_.pop_front();
    return change;
}

} // namespace economy
