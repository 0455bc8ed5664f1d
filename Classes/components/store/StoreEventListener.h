#pragma once

#include <functional>
#include <string>

namespace store {

/// A callback for one kind of store event; see `StoreEventDispatcher`.
class StoreEventListener {
public:
    template <int N, class Callback>
    class Base;

    /// Called with the item id, the new balance and the amount added.
    using BalanceCallback = std::function<void(const std::string&, int, int)>;
    using CurrencyBalanceChanged = Base<1, BalanceCallback>;
    using GoodBalanceChanged = Base<2, BalanceCallback>;

    /// Called with the ids of the good and of its upgrade. The catalogue has no upgrades so far.
    using GoodUpgrade = Base<10, std::function<void(const std::string&, const std::string&)>>;

    virtual ~StoreEventListener() = default;

    /// The number of its kind.
    virtual int getId() const = 0;
};

template <int N, class Callback>
class StoreEventListener::Base : public StoreEventListener {
public:
    static constexpr int Id = N;

    explicit Base(Callback callback) : callback_(std::move(callback)) {}

    int getId() const override { return Id; }

    template <class... Values>
    void invoke(const Values&... values) const {
        callback_(values...);
    }

private:
    Callback callback_;
};

} // namespace store
