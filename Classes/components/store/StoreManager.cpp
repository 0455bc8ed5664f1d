/*
 * Puts the economy behind string ids, for callers that have no item record at hand. Balance
 * changes and purchases pass straight to the store, questions about packs and prices look the item
 * up in the catalogue, and unlock levels come from the item constants. After initialize(),
 * currency balance events also come back here and can unlock an achievement.
 */
#include "components/store/StoreManager.h"

#include "GameSettings.h"
#include "common/life-button/LifeManager.h"
#include "components/store/GameAssets.h"
#include "components/store/StoreItems.h"
#include "services/AchievementManager.h"
#include "store/Store.h"

namespace store {

using economy::Store;

namespace {

constexpr int MillionaireGems = 1000;
constexpr int NoAnswer = -1;

} // namespace

StoreManager* StoreManager::getInstance() {
    static StoreManager manager;
    return &manager;
}

void StoreManager::initialize() {
    Store::instance().start(GameSettings::get().storeSecret, *GameAssets::create());
    // The dispatcher holds its listeners weakly, so the handle has to stay in the member; dropped
    // at the end of this method, it would end the listening at once.
    currencyListener_ = StoreEventDispatcher::getInstance()
                            ->addListener<StoreEventListener::CurrencyBalanceChanged>(
                                [this](const std::string& itemId, int balance, int) {
                                    onCurrencyBalanceChanged(itemId, balance);
                                });
}

int StoreManager::getItemBalance(const std::string& itemId, economy::ErrorOut error) const {
    return Store::instance().balance(itemId, error);
}

void StoreManager::addItemBalance(const std::string& itemId, int amount,
                                  economy::ErrorOut error) const {
    Store::instance().add(itemId, amount, error);
}

void StoreManager::buyItem(const std::string& itemId, economy::ErrorOut error) const {
    Store::instance().buy(itemId, error);
}

int StoreManager::getPackAmount(const std::string& itemId) const {
    const auto product = Store::instance().find(itemId);
    // An unknown id and an item without contents give the same answer, so -1 does not tell them
    // apart.
    return product && product->contents ? product->contents->amount : NoAnswer;
}

std::string StoreManager::getPackItemId(const std::string& itemId) const {
    const auto product = Store::instance().find(itemId);
    return product && product->contents ? product->contents->itemId : std::string();
}

int StoreManager::getLocalPrice(const std::string& itemId) const {
    const auto product = Store::instance().find(itemId);
    return product && product->price ? product->price->amount : NoAnswer;
}

int StoreManager::getUnlockLevel(const std::string& itemId) const {
    // A new power-up has to join this list, or its level is reported as -1.
    for (const PowerUpItemInfo* powerUp : {&Item::Bird, &Item::Hammer}) {
        if (powerUp->getItemId() == itemId) {
            return powerUp->getUnlockLevel();
        }
    }
    return NoAnswer;
}

void StoreManager::reset() const {
    const LifeManager* lives = LifeManager::getInstance();
    lives->increaseLives(lives->getMaxLives());
}

void StoreManager::onCurrencyBalanceChanged(const std::string& itemId, int balance) const {
    // Looks at the whole balance, not the amount added: 999 gems do nothing, 1000 unlock, and each
    // later change that ends at or above 1000 asks for the unlock again.
    if (itemId == Item::Gem.getItemId() && balance >= MillionaireGems) {
        AchievementManager::getInstance()->unlockAchievement(achievement::millionaire);
    }
}

} // namespace store
