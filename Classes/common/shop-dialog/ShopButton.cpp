/*
 * Lets a press choose a shop tab. The press only dispatches SwitchTab; the button, itself a
 * subscriber, takes the focus when the event names its category, so a switch sent from elsewhere
 * has the same effect.
 */
#include "common/shop-dialog/ShopButton.h"

#include "common/Click.h"

namespace shop {
namespace {

constexpr engine::Color3 DimmedTint{100, 100, 100};

} // namespace

ShopButton* ShopButton::create(ShopCategory category) {
    ShopButton* button = create();
    if (button) {
        button->build(category);
    }
    return button;
}

bool ShopButton::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setZoom(true);
    // Lets the dimming tint reach the button's children too.
    setCascadesColor(true);
    setClickCallback([this] { onPressed(); });
    tabListener_ = SwitchTab.subscribe([this](ShopCategory selected) { onTabSwitched(selected); });
    return true;
}

void ShopButton::onPressed() {
    click();
    SwitchTab.dispatch(category_);
}

void ShopButton::onTabSwitched(ShopCategory selected) {
    // Buttons of other categories do nothing here; they are not unfocused by this event handler.
    if (selected == category_) {
        focus();
    }
}

void ShopButton::focus() {
    ShopElement::focus();
    setColor(engine::White);
}

void ShopButton::unfocus() {
    ShopElement::unfocus();
    setColor(DimmedTint);
}

} // namespace shop
