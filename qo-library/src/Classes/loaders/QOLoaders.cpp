/*
 * Connects layout properties to the button widgets and the label. The button loaders let the base
 * loader apply a property first, then pass the same value to the button for its own states and
 * zoom.
 */
#include "loaders/QOLoaders.h"

#include "widgets/QOButton.h"
#include "widgets/QONodeButton.h"

namespace qo {

using layout::Property;

engine::Node* NodeButtonLoader::createNode() {
    return NodeButton::create();
}

void NodeButtonLoader::applyScale(const Property& property, engine::Vec2 scale) {
    NodeLoader::applyScale(property, scale);
    // The cast is unchecked, so this loader must only be given nodes derived from `NodeButton`;
    // `GenericLoader` asserts that at compile time.
    static_cast<NodeButton*>(property.node)->setBaseScale(scale.x, scale.y);
}

engine::Node* ButtonLoader::createNode() {
    return Button::create();
}

void ButtonLoader::applyScale(const Property& property, engine::Vec2 scale) {
    SpriteLoader::applyScale(property, scale);
    static_cast<Button*>(property.node)->setBaseScale(scale.x, scale.y);
}

void ButtonLoader::applySpriteFrame(const Property& property, engine::SpriteFrame* frame) {
    SpriteLoader::applySpriteFrame(property, frame);
    static_cast<Button*>(property.node)->setSpriteFrameForState(ButtonState::Normal, frame);
}

void UiTextLoader::applyBlendFunc(const Property& property, engine::BlendFunc blend) {
    // Blend properties with other names still reach the label.
    if (property.name != "blendFunc") {
        LabelLoader::applyBlendFunc(property, blend);
    }
}

} // namespace qo
