#pragma once

#include "components/records/Markers.h"
#include "store/Catalogue.h"
#include "store/Error.h"
#include "support/QONonCopyable.h"

#include <string>

/// A constant record that names an item of the economy. Its balance lives in the store, which is
/// why a constant can be added to. The balance operations are safe on any thread.
class StoreItemInfo : public qo::NonCopyable, public Comparable, public Categorizable {
public:
    /// The mask of a kind holds the bits of its base kinds.
    static constexpr int Mask = 0x1;

    StoreItemInfo(std::string name, std::string description, std::string itemId);
    virtual ~StoreItemInfo() = default;

    virtual int getMask() const = 0;

    const std::string& getName() const { return name_; }
    const std::string& getDescription() const { return description_; }
    const std::string& getItemId() const { return itemId_; }

    int get() const;
    void set(int balance) const;
    void give(int amount) const;
    /// Stops at 0.
    void take(int amount) const;

    /// Buys one for its price; with too few gems nothing changes and the error is set.
    void buy(economy::ErrorOut error) const;

    operator int() const { return get(); }
    const StoreItemInfo& operator=(int balance) const;
    const StoreItemInfo& operator+=(int amount) const;
    const StoreItemInfo& operator-=(int amount) const;
    const StoreItemInfo& operator++() const { return *this += 1; }
    const StoreItemInfo& operator--() const { return *this -= 1; }

    /// These return the balance before the change.
    int operator++(int) const;
    int operator--(int) const;

protected:
    economy::Product createProduct(economy::Product::Kind kind) const;

private:
    std::string name_;
    std::string description_;
    std::string itemId_;
};

class StoreCurrencyInfo : public StoreItemInfo {
public:
    static constexpr int Mask = StoreItemInfo::Mask | 0x2;

    using StoreItemInfo::StoreItemInfo;
    using StoreItemInfo::operator=;

    int getMask() const override { return Mask; }

    /// Its entry in the store's catalogue.
    economy::Product create() const;
};

/// Something that is bought for a currency and used up.
class StoreGoodInfo : public StoreItemInfo {
public:
    static constexpr int Mask = StoreItemInfo::Mask | 0x8;

    StoreGoodInfo(std::string name, std::string description, std::string itemId,
                  const StoreCurrencyInfo& currency, int price);
    using StoreItemInfo::operator=;

    int getMask() const override { return Mask; }
    const StoreCurrencyInfo& getCurrency() const { return currency_; }
    int getPrice() const { return price_; }

    economy::Product create() const;

private:
    const StoreCurrencyInfo& currency_;
    int price_;
};

/// Several units of a good, bought together.
class StoreGoodPackInfo : public StoreGoodInfo {
public:
    static constexpr int Mask = StoreGoodInfo::Mask | 0x10;

    StoreGoodPackInfo(const StoreGoodInfo& good, int amount, std::string name,
                      std::string description, std::string itemId,
                      const StoreCurrencyInfo& currency, int price);

    int getMask() const override { return Mask; }
    const StoreGoodInfo& getGood() const { return good_; }
    int getAmount() const { return amount_; }

    economy::Product create() const;

private:
    const StoreGoodInfo& good_;
    int amount_;
};

/// Something that is owned or not: its balance is 0 or 1.
class StoreGoodNonConsumableInfo : public StoreItemInfo {
public:
    static constexpr int Mask = StoreGoodInfo::Mask | 0x20;

    using StoreItemInfo::StoreItemInfo;
    using StoreItemInfo::operator=;

    int getMask() const override { return Mask; }

    economy::Product create() const;
};
