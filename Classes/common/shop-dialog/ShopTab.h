#pragma once

#include "common/shop-dialog/ShopCategory.h"
#include "common/shop-dialog/ShopItem.h"

namespace shop {

/// A page of cards, with a line that describes the one that was chosen. It shows only while its
/// category is the current one.
class ShopTab : public engine::Node, public ShopElement, public LayoutOwner {
public:
    class Item;
    class GemPack;

    /// A tab of that kind; null for no known category.
    static ShopTab* create(ShopCategory kind);
    bool init() override;

    void focus() override;
    void unfocus() override;

protected:
    explicit ShopTab(ShopCategory category) : category_(category) {}

    bool bindMembers(layout::MemberBinder members) override;
    /// Sets the cards up, once the layout has been read.
    virtual void build() = 0;
    /// Has a tap on the card choose it.
    void makeSelectable(ShopItem* item);

private:
    void onNodeLoaded() override;
    void onTabSwitched(ShopCategory selected);
    void onItemPressed(ShopItem* item);
    void focusItem(ShopItem* item);

    ShopCategory category_;
    engine::Label* descriptionLabel_ = nullptr;
    engine::Subscription tabListener_;
};

/// The packs of birds and hammers.
class ShopTab::Item : public ShopTab {
public:
    Item() : ShopTab(ShopCategory::Item) {}

private:
    bool bindMembers(layout::MemberBinder members) override;
    void build() override;

    ShopItem::ItemPack* birdPack_ = nullptr;
    ShopItem::ItemPack* hammerPack_ = nullptr;
};

/// The ways to get gems, none of which costs money.
class ShopTab::GemPack : public ShopTab {
public:
    GemPack() : ShopTab(ShopCategory::Gem) {}

private:
    bool bindMembers(layout::MemberBinder members) override;
    void build() override;

    ShopItem::Video* videoOffer_ = nullptr;
};

} // namespace shop
