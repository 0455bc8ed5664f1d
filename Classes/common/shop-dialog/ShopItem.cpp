/*
 * Runs the shop's cards: a press on the buy button clicks, takes the focus and then calls the hook
 * of the concrete kind, which buys a pack from the store or starts a video ad. A pack card can get
 * its id before or after its layout is read; whichever comes second fills in the labels and
 * sprites. Titles, descriptions and frames come from the table here, amounts and prices from the
 * store, both looked up by the same id.
 */
#include "common/shop-dialog/ShopItem.h"

#include "common/Click.h"
#include "common/InfoDialog.h"
#include "common/ZoomInButton.h"
#include "components/store/ItemLabel.h"
#include "components/store/StoreManager.h"
#include "services/ads/VideoUtils.h"

#include <algorithm>
#include <array>

namespace shop {
namespace {

struct PackLook {
    std::string_view id;
    const char* title;
    const char* description;
    const char* frame;
};

constexpr std::array<PackLook, 2> Packs{{
    {"bird 7", "7 Birds", "Take animals to a selected area", "ui-icon-bird.png"},
    {"hammer 10", "10 Hammers", "Destroy the stone platform", "ui-icon-hammer.png"},
}};

const PackLook* findPack(std::string_view id) {
    const auto pack = std::ranges::find(Packs, id, &PackLook::id);
    return pack == Packs.end() ? nullptr : &*pack;
}

} // namespace

bool ShopItem::bindMembers(layout::MemberBinder members) {
    return members.bind("titleLabel", titleLabel_)
        .bind("buyButton", buyButton_)
        .bind("focusSprite", focusSprite_);
}

void ShopItem::onNodeLoaded() {
    buyButton_->setClickCallback([this] {
        click();
        focus();
        onBuyButtonPressed();
    });
}

void ShopItem::setTitle(std::string title) {
    titleLabel_->setString(std::move(title));
}

void ShopItem::focus() {
    // The siblings lose their rims before this card shows its own, so no two of them are lit
    // together.
    ShopElement::focus();
    focusSprite_->setVisible(true);
}

void ShopItem::unfocus() {
    ShopElement::unfocus();
    focusSprite_->setVisible(false);
}

bool ShopItem::ItemPack::bindMembers(layout::MemberBinder members) {
    // The pack's own names are tried only when the base has returned false, because || stops at
    // the first true.
    return ShopItem::bindMembers(members) || members.bind("itemPackSprite", itemPackSprite_)
                                                 .bind("iconSprite", iconSprite_)
                                                 .bind("amountLabel", amountLabel_)
                                                 .bind("costLabel", costLabel_)
                                                 .bind("itemLabel", itemLabel_);
}

ShopItem::ItemPack* ShopItem::ItemPack::create(const std::string& id) {
    ItemPack* card = create();
    // The layout has not bound the members yet, so build() only checks and stores the id here;
    // onNodeLoaded() does the showing later.
    return card && card->build(id) ? card : nullptr;
}

bool ShopItem::ItemPack::build(const std::string& id) {
    const PackLook* pack = findPack(id);
    // False covers two cases, an unknown pack and the pack that the card already has; itemId_
    // stays as it was in both.
    if (!pack || id == itemId_) {
        return false;
    }
    itemId_ = id;
    const auto* store = store::StoreManager::getInstance();
    ENGINE_ASSERT(store->getPackAmount(id) != -1 && store->getLocalPrice(id) != -1);
    showPack();
    return true;
}

void ShopItem::ItemPack::onNodeLoaded() {
    ShopItem::onNodeLoaded();
    // A card that was created without an id has nothing to show yet; a later build() fills it in.
    if (!itemId_.empty()) {
        showPack();
    }
}

void ShopItem::ItemPack::showPack() {
    // Still null while the layout is unread. Returning here lets build() store an id early without
    // touching unbound members.
    if (!itemLabel_) {
        return;
    }
    const auto* store = store::StoreManager::getInstance();
    itemLabel_->setItemId(store->getPackItemId(itemId_));
    amountLabel_->setString(std::to_string(store->getPackAmount(itemId_)));
    costLabel_->setString(std::to_string(store->getLocalPrice(itemId_)));

    // Not null, because build() stores an id only after findPack() has found it. For "hammer 10"
    // the title becomes "10 Hammers", and both sprites get the hammer frame.
    const PackLook* pack = findPack(itemId_);
    setTitle(pack->title);
    iconSprite_->setFrameNamed(pack->frame);
    itemPackSprite_->setFrameNamed(pack->frame);
}

std::string ShopItem::ItemPack::getItemDescription() const {
    const PackLook* pack = findPack(itemId_);
    return ENGINE_ASSERT(pack) ? pack->description : "";
}

void ShopItem::ItemPack::onBuyButtonPressed() {
    // Stays null unless the store sets it, and only then does the dialog open.
    const economy::Error* error = nullptr;
    store::StoreManager::getInstance()->buyItem(itemId_, &error);
    if (error) {
        InfoDialog::openNode()
            ->setContent("You don't have enough funds to buy it.")
            ->addCloseButton()
            ->show();
    }
}

void ShopItem::Video::onNodeLoaded() {
    ShopItem::onNodeLoaded();
    setTitle(std::to_string(VideoAdsRewardGemCount) + " Gems");
}

std::string ShopItem::Video::getItemDescription() const {
    return "Watch a short video to earn free gems";
}

void ShopItem::Video::onBuyButtonPressed() {
    VideoUtils::getInstance()->showAdsForGems();
}

} // namespace shop
