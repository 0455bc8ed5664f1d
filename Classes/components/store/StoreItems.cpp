/*
 * Defines the game's economy items as constants: gems, the goods priced in them, and the packs
 * that bundle a good. A pack reads its good's id while it is built, and objects in one source file
 * are initialised from top to bottom, so the order of the definitions matters. Goods and packs
 * refer to other records by reference, which works because all of these constants live as long as
 * the program.
 */
#include "components/store/StoreItems.h"

#include <array>
#include <utility>

namespace {

// The price grows evenly: a pack of 5 lives costs 50 gems, and the one of 0 lives costs 0.
constexpr int GemsPerLife = 10;

/// Single units are not sold anywhere, but the catalogue wants a price for every good.
constexpr int SingleUnitPrice = 999;

// Joins the good's id and the amount with a space, so LifePack::_5 gets the id "life 5". Two packs
// of the same good and amount would share an id, and with it a balance.
std::string packId(const StoreGoodInfo& good, int amount) {
    return good.getItemId() + ' ' + std::to_string(amount);
}

} // namespace

GemInfo::GemInfo() : StoreCurrencyInfo("Gem", "Gem desc", "gem") {}

ItemInfo::ItemInfo(std::string name, std::string description, std::string itemId, int price)
    : StoreGoodInfo(std::move(name), std::move(description), std::move(itemId), Item::Gem, price) {}

PowerUpItemInfo::PowerUpItemInfo(std::string name, std::string description, std::string itemId,
                                 int price, int unlockLevel)
    : ItemInfo(std::move(name), std::move(description), std::move(itemId), price),
      unlockLevel_(unlockLevel) {}

// The id is made from the `good` parameter, as the base that stores the good is not built yet.
ItemPackInfo::ItemPackInfo(const StoreGoodInfo& good, int amount, std::string name,
                           std::string description, int price, ShopItemInfo shopInfo)
    : StoreGoodPackInfo(good, amount, std::move(name), std::move(description), packId(good, amount),
                        Item::Gem, price),
      ShopItemInfo(std::move(shopInfo)) {}

LifePackInfo::LifePackInfo(int lives)
    : StoreGoodPackInfo(Item::Life, lives, std::to_string(lives) + " Lives Pack",
                        "A pack of " + std::to_string(lives) + " lives", packId(Item::Life, lives),
                        Item::Gem, GemsPerLife * lives) {}

// The packs read their goods' ids, so the goods come first.
const GemInfo Item::Gem;
const ItemInfo Item::Life("A Life", "A life", "life", SingleUnitPrice);
// The last number is the unlock level: 16 for birds, 5 for hammers.
const PowerUpItemInfo Item::Bird("A Bird", "A bird", "bird", SingleUnitPrice, 16);
const PowerUpItemInfo Item::Hammer("A Hammer", "A hammer", "hammer", SingleUnitPrice, 5);

const ItemPackInfo
    ItemPack::Bird_7(Item::Bird, 7, "7 Birds", "A pack of 7 birds", 200,
                     ShopItemInfo::createItemInfo("Birds", "Take animals to a selected area",
                                                  "ui-icon-bird.png", "ui-icon-bird.png", true));
const ItemPackInfo ItemPack::Hammer_10(Item::Hammer, 10, "10 Hammers", "A pack of 10 hammers", 200,
                                       ShopItemInfo::createItemInfo("Hammers",
                                                                    "Destroy the stone platform",
                                                                    "ui-icon-hammer.png",
                                                                    "ui-icon-hammer.png", true));
const StoreGoodNonConsumableInfo ItemPack::UnlimitedLives("Unlimited lives", "Unlimited lives desc",
                                                          "unlimited_lives");

// The number in each name must equal its argument, since at() picks a pack by position.
const LifePackInfo LifePack::_0(0), LifePack::_1(1), LifePack::_2(2), LifePack::_3(3),
    LifePack::_4(4), LifePack::_5(5), LifePack::_6(6), LifePack::_7(7), LifePack::_8(8),
    LifePack::_9(9), LifePack::_10(10), LifePack::_11(11), LifePack::_12(12), LifePack::_13(13),
    LifePack::_14(14), LifePack::_15(15), LifePack::_16(16), LifePack::_17(17), LifePack::_18(18),
    LifePack::_19(19), LifePack::_20(20);

const LifePackInfo& LifePack::at(int lives) {
    // A pack's position is its number of lives, so a new pack goes at the end and MaxLives grows
    // with it; otherwise the assertion below stops the build.
    static constexpr std::array Packs{&_0,  &_1,  &_2,  &_3,  &_4,  &_5,  &_6,
                                      &_7,  &_8,  &_9,  &_10, &_11, &_12, &_13,
                                      &_14, &_15, &_16, &_17, &_18, &_19, &_20};
    static_assert(Packs.size() == MaxLives + 1);
    // The cast turns a negative number into a huge index, so -1 throws just as 21 does.
    return *Packs.at(static_cast<std::size_t>(lives));
}
