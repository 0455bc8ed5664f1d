/*
 * Switches the pages of the shop and sets up their cards. A switch event reaches each subscribed
 * tab, but only the one whose category matches acts on it: it takes the focus, and that hides its
 * sibling tabs. Within a page, a tap on a card gives it the focus and shows its description.
 */
#include "common/shop-dialog/ShopTab.h"

#include "common/Click.h"
#include "components/store/StoreItems.h"
#include "engine/text/Label.h"

namespace shop {

ShopTab* ShopTab::create(ShopCategory kind) {
    switch (kind) {
    case ShopCategory::Gem:
        return engine::create<GemPack>();
    case ShopCategory::Item:
        return engine::create<Item>();
    }
    return nullptr;
}

bool ShopTab::init() {
    // Subscribing as early as init() lets the tab hear the first switch, which the dialog sends as
    // soon as it has been opened.
    tabListener_ = SwitchTab.subscribe([this](ShopCategory selected) { onTabSwitched(selected); });
    return Node::init();
}

bool ShopTab::bindMembers(layout::MemberBinder members) {
    return members.bind("descriptionLabel", descriptionLabel_);
}

void ShopTab::onNodeLoaded() {
    descriptionLabel_->setString("");
    build();
}

void ShopTab::onTabSwitched(ShopCategory selected) {
    if (selected == category_) {
        focus();
    }
}

void ShopTab::focus() {
    ShopElement::focus();
    setVisible(true);
}

void ShopTab::unfocus() {
    ShopElement::unfocus();
    setVisible(false);
}

void ShopTab::makeSelectable(ShopItem* item) {
    // This is the tap on the card itself; the buy button inside it has its own callback, set by
    // the card.
    item->setClickCallback([this, item] { onItemPressed(item); });
}

void ShopTab::onItemPressed(ShopItem* item) {
    click();
    focusItem(item);
}

void ShopTab::focusItem(ShopItem* item) {
    item->focus();
    descriptionLabel_->setString(item->getItemDescription());
}

bool ShopTab::Item::bindMembers(layout::MemberBinder members) {
    return ShopTab::bindMembers(members) ||
           members.bind("birdPack", birdPack_).bind("hammerPack", hammerPack_);
}

void ShopTab::Item::build() {
    for (const auto& [card, pack] :
         {std::pair{birdPack_, &ItemPack::Bird_7}, std::pair{hammerPack_, &ItemPack::Hammer_10}}) {
        // False would mean that the card table lacks this pack, or that the card was already built
        // for it.
        const bool built = card->build(pack->getItemId());
        ENGINE_ASSERT(built);
        makeSelectable(card);
    }
}

bool ShopTab::GemPack::bindMembers(layout::MemberBinder members) {
    return ShopTab::bindMembers(members) || members.bind("videoOffer", videoOffer_);
}

void ShopTab::GemPack::build() {
    makeSelectable(videoOffer_);
}

} // namespace shop
