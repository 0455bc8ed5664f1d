/*
 * Assembles the store's catalogue from the item constants, building new product lists on each
 * call.
 */
#include "components/store/GameAssets.h"

#include "components/store/StoreItems.h"

namespace store {

std::vector<economy::Product> GameAssets::getCurrencies() const {
    return {Item::Gem.create()};
}

std::vector<economy::Product> GameAssets::getGoods() const {
    std::vector goods{Item::Life.create(), Item::Bird.create(), Item::Hammer.create()};
    // Lives count from 1 and `MaxLives` is included, so each size of pack becomes a product of its
    // own.
    for (int lives = 1; lives <= LifePack::MaxLives; ++lives) {
        goods.push_back(LifePack::at(lives).create());
    }
    goods.push_back(ItemPack::Bird_7.create());
    goods.push_back(ItemPack::Hammer_10.create());
    goods.push_back(ItemPack::UnlimitedLives.create());
    return goods;
}

} // namespace store
