/*
 * Hands the focus over by unfocusing the other shop elements under the same parent; nodes of other
 * types are skipped, and without a parent nothing happens.
 */
#include "common/shop-dialog/ShopElement.h"

#include "engine/scene/Node.h"

void shop::ShopElement::focus() {
    const engine::Node* parent = dynamic_cast<engine::Node&>(*this).parent();
    if (!parent) {
        return;
    }
    for (engine::Node* sibling : parent->children()) {
        auto* element = dynamic_cast<ShopElement*>(sibling);
        if (element && element != this) {
            element->unfocus();
        }
    }
}
