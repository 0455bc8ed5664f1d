#pragma once

#include "common/DialogBase.h"
#include "common/shop-dialog/ShopCategory.h"
#include "widgets/QOBackButtonListener.h"

namespace shop {

/// The shop: one tab for getting gems, and one for spending them on power-ups. The back key and a
/// tap beside it close it.
class ShopDialog : public PopUpDialog, public qo::BackButtonListener<ShopDialog> {
public:
    /// Opens on that tab.
    static ShopDialog* openNode(ShopCategory category);
    static ShopDialog* create() { return engine::create<ShopDialog>(); }

    void switchTab(ShopCategory category) { SwitchTab.dispatch(category); }

    void onEnter() override;
    void onBackButtonPressed() override;
};

} // namespace shop
