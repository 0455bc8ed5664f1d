#pragma once

#include "common/shop-dialog/ShopItemInfo.h"
#include "components/store/StoreItemInfo.h"

class GemInfo : public StoreCurrencyInfo {
public:
    GemInfo();
    using StoreItemInfo::operator=;
};

/// A good priced in gems.
class ItemInfo : public StoreGoodInfo {
public:
    ItemInfo(std::string name, std::string description, std::string itemId, int price);
    using StoreItemInfo::operator=;
};

class PowerUpItemInfo : public ItemInfo {
public:
    PowerUpItemInfo(std::string name, std::string description, std::string itemId, int price,
                    int unlockLevel);
    using StoreItemInfo::operator=;

    /// The level that must be completed before it is offered.
    int getUnlockLevel() const { return unlockLevel_; }

private:
    int unlockLevel_;
};

/// A pack that the shop sells for gems; 7 of "bird" have the item id "bird 7".
class ItemPackInfo : public StoreGoodPackInfo, public ShopItemInfo {
public:
    ItemPackInfo(const StoreGoodInfo& good, int amount, std::string name, std::string description,
                 int price, ShopItemInfo shopInfo);
};

class LifePackInfo : public StoreGoodPackInfo {
public:
    explicit LifePackInfo(int lives);
};

struct Item {
    static const GemInfo Gem;
    static const ItemInfo Life;
    static const PowerUpItemInfo Bird;
    static const PowerUpItemInfo Hammer;
};

struct ItemPack {
    static const ItemPackInfo Bird_7;
    static const ItemPackInfo Hammer_10;
    static const StoreGoodNonConsumableInfo UnlimitedLives;
};

struct LifePack {
    static constexpr int MaxLives = 20;

    /// By the number of lives; that of 0 is not in the catalogue.
    static const LifePackInfo _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15,
        _16, _17, _18, _19, _20;

    /// Throws `std::out_of_range` outside 0 to 20.
    static const LifePackInfo& at(int lives);
};
