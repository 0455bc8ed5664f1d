/*
 * Turns constant item records into live economy items. A record holds only texts, an id and price
 * data, while its balance operations go to the shared store under the item id; the operators here
 * end in set(), give() or take(). The create() methods go the other way and describe a record as a
 * catalogue entry, with derived kinds adding a price and contents.
 */
#include "components/store/StoreItemInfo.h"

#include "store/Store.h"

using economy::Product;
using economy::Store;

StoreItemInfo::StoreItemInfo(std::string name, std::string description, std::string itemId)
    : name_(std::move(name)), description_(std::move(description)), itemId_(std::move(itemId)) {}

int StoreItemInfo::get() const {
    return Store::instance().balance(itemId_);
}

void StoreItemInfo::set(int balance) const {
    Store::instance().setBalance(itemId_, balance);
}

void StoreItemInfo::give(int amount) const {
    Store::instance().add(itemId_, amount);
}

void StoreItemInfo::take(int amount) const {
    // Widened before the negation, because the negative of the smallest int does not fit in an
    // int.
    Store::instance().add(itemId_, -static_cast<long long>(amount));
}

void StoreItemInfo::buy(economy::ErrorOut error) const {
    Store::instance().buy(itemId_, error);
}

const StoreItemInfo& StoreItemInfo::operator=(int balance) const {
    set(balance);
    return *this;
}

const StoreItemInfo& StoreItemInfo::operator+=(int amount) const {
    give(amount);
    return *this;
}

const StoreItemInfo& StoreItemInfo::operator-=(int amount) const {
    take(amount);
    return *this;
}

// Reads before it changes: at a balance of 5, `item++` returns 5 and then asks the store to add 1.
int StoreItemInfo::operator++(int) const {
    const int before = get();
    give(1);
    return before;
}

int StoreItemInfo::operator--(int) const {
    const int before = get();
    take(1);
    return before;
}

Product StoreItemInfo::createProduct(Product::Kind kind) const {
    return {kind, name_, description_, itemId_};
}

Product StoreCurrencyInfo::create() const {
    return createProduct(Product::Kind::Currency);
}

// Keeps a reference to the currency, which must outlive the good.
StoreGoodInfo::StoreGoodInfo(std::string name, std::string description, std::string itemId,
                             const StoreCurrencyInfo& currency, int price)
    : StoreItemInfo(std::move(name), std::move(description), std::move(itemId)),
      currency_(currency), price_(price) {}

Product StoreGoodInfo::create() const {
    Product product = createProduct(Product::Kind::Good);
    product.price = {currency_.getItemId(), price_};
    return product;
}

StoreGoodPackInfo::StoreGoodPackInfo(const StoreGoodInfo& good, int amount, std::string name,
                                     std::string description, std::string itemId,
                                     const StoreCurrencyInfo& currency, int price)
    : StoreGoodInfo(std::move(name), std::move(description), std::move(itemId), currency, price),
      good_(good), amount_(amount) {}

// Builds on the entry of a plain good to keep its price, then replaces the kind and adds what is
// inside. This method is not virtual, so a call through a StoreGoodInfo reference yields the plain
// good's entry.
Product StoreGoodPackInfo::create() const {
    Product product = StoreGoodInfo::create();
    product.kind = Product::Kind::Pack;
    product.contents = {good_.getItemId(), amount_};
    return product;
}

Product StoreGoodNonConsumableInfo::create() const {
    return createProduct(Product::Kind::Lifetime);
}
