/*
 * Builds the shop from its layout file, naming the class and the argument behind each custom node,
 * then announces the starting tab through the shared switch event. The tabs answer that event
 * themselves, so the dialog keeps no pointer to them.
 */
#include "common/shop-dialog/ShopDialog.h"

#include "common/AutoSizeNode.h"
#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/shop-dialog/ShopButton.h"
#include "common/shop-dialog/ShopTab.h"

namespace shop {
namespace {

constexpr const char* Screen = "Shop dialog";

} // namespace

ShopDialog* ShopDialog::openNode(ShopCategory category) {
    ShopDialog* dialog = LayoutFile("shop-dialog/ShopDialog")
                             .with<ShopTab>("ShopTab-GemPack", ShopCategory::Gem)
                             .with<ShopTab>("ShopTab-Item", ShopCategory::Item)
                             .withKind<ShopItem, ShopItem::ItemPack>("ShopItem-ItemPack")
                             .withKind<ShopItem, ShopItem::Video>("ShopItem-Video")
                             .with<ShopButton>("GemShopButton", ShopCategory::Gem)
                             .with<ShopButton>("ItemShopButton", ShopCategory::Item)
                             .with<AutoSizeNode>("AutoSizeNode")
                             .open<ShopDialog>();
    // The tabs subscribe while they are created, so the event goes out only after the layout is
    // open; sent earlier, it would not reach them.
    if (dialog) {
        dialog->switchTab(category);
    }
    return dialog;
}

void ShopDialog::onEnter() {
    trackScreen(Screen);
    PopUpDialog::onEnter();
}

void ShopDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

} // namespace shop
