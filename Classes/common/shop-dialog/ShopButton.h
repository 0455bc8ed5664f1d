#pragma once

#include "common/shop-dialog/ShopCategory.h"
#include "common/shop-dialog/ShopElement.h"
#include "widgets/QONodeButton.h"

namespace shop {

/// Switches to a tab, and is dimmed while another is shown.
class ShopButton : public qo::ActiveNodeButton, public ShopElement {
public:
    static ShopButton* create() { return engine::create<ShopButton>(); }
    static ShopButton* create(ShopCategory category);
    bool init() override;

    /// Makes it the button of that tab.
    void build(ShopCategory category) { category_ = category; }

    void focus() override;
    void unfocus() override;

private:
    void onPressed();
    void onTabSwitched(ShopCategory selected);

    ShopCategory category_ = ShopCategory::Gem;
    engine::Subscription tabListener_;
};

} // namespace shop
