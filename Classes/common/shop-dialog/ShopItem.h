#pragma once

#include "common/LayoutOwner.h"
#include "common/shop-dialog/ShopElement.h"
#include "widgets/QONodeButton.h"

class ItemLabel;
class ZoomInButton;

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace shop {

/// A card that offers something; it has a golden rim while it has the focus.
class ShopItem : public qo::ActiveNodeButton, public ShopElement, public LayoutOwner {
public:
    class ItemPack;
    class Video;

    /// A card of that kind; with an id, one that shows it, or null when the kind cannot.
    template <class Kind>
    static Kind* create() {
        return Kind::create();
    }
    template <class Kind>
    static Kind* create(const std::string& id) {
        return Kind::create(id);
    }

    void focus() override;
    void unfocus() override;

    virtual std::string getItemDescription() const = 0;

protected:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    /// Called after the click, once the card has the focus.
    virtual void onBuyButtonPressed() = 0;

    void setTitle(std::string title);

private:
    engine::Label* titleLabel_ = nullptr;
    ZoomInButton* buyButton_ = nullptr;
    engine::Node* focusSprite_ = nullptr;
};

/// A pack of power-ups for gems, with how many the player has.
class ShopItem::ItemPack : public ShopItem {
public:
    static ItemPack* create() { return engine::create<ItemPack>(); }
    /// A card built for that pack, which its layout shows once it is read; null for a pack that
    /// the shop does not sell.
    static ItemPack* create(const std::string& id);

    /// Shows the pack of that store id. False, and no change, when it does already or the shop
    /// does not sell the pack.
    bool build(const std::string& id);

    std::string getItemDescription() const override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onBuyButtonPressed() override;
    /// Shows the pack in the members, once the layout has bound them.
    void showPack();

    std::string itemId_;
    engine::Sprite* itemPackSprite_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
    engine::Label* amountLabel_ = nullptr;
    engine::Label* costLabel_ = nullptr;
    ItemLabel* itemLabel_ = nullptr;
};

/// Gems for watching a video.
class ShopItem::Video : public ShopItem {
public:
    static Video* create() { return engine::create<Video>(); }

    std::string getItemDescription() const override;

private:
    void onNodeLoaded() override;
    void onBuyButtonPressed() override;
};

} // namespace shop
