#include "layout/Loaders.h"

#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace layout {

using namespace engine;

namespace {

template <class T>
T& as(const Property& property) {
    return *static_cast<T*>(property.node);
}

} // namespace

Node* SpriteLoader::createNode() {
    return Sprite::create();
}

void SpriteLoader::applySpriteFrame(const Property& property, SpriteFrame* frame) {
    as<Sprite>(property).setFrame(frame);
}

void SpriteLoader::applyBlendFunc(const Property& property, BlendFunc blend) {
    as<Sprite>(property).setBlendFunc(blend);
}

Node* NineSliceLoader::createNode() {
    return NineSliceSprite::create();
}

void NineSliceLoader::applyInsets(const Property& property, const Insets& insets) {
    as<NineSliceSprite>(property).setInsets(insets);
}

Node* LabelLoader::createNode() {
    return Label::create();
}

void LabelLoader::applyFont(const Property& property, const std::string& fontName) {
    as<Label>(property).setFontName(fontName);
}

void LabelLoader::applyText(const Property& property, const std::string& text) {
    if (property.name == "string") {
        as<Label>(property).setString(text);
    } else {
        NodeLoader::applyText(property, text);
    }
}

void LabelLoader::applyNumber(const Property& property, float number) {
    if (property.name == "fontSize") {
        as<Label>(property).setFontSize(number);
    } else {
        NodeLoader::applyNumber(property, number);
    }
}

void LabelLoader::applyChoice(const Property& property, int choice) {
    if (property.name == "horizontalAlignment") {
        as<Label>(property).setHorizontalAlignment(static_cast<HorizontalAlignment>(choice));
    } else if (property.name == "verticalAlignment") {
        as<Label>(property).setVerticalAlignment(static_cast<VerticalAlignment>(choice));
    } else {
        NodeLoader::applyChoice(property, choice);
    }
}

void LabelLoader::applySize(const Property& property, Size size) {
    if (property.name == "dimensions") {
        as<Label>(property).setDimensions(size);
    } else {
        NodeLoader::applySize(property, size);
    }
}

Node* ScrollViewLoader::createNode() {
    return ScrollView::create();
}

Node* ScrollViewLoader::parentForChildren(Node* node) {
    return static_cast<ScrollView*>(node)->container();
}

void ScrollViewLoader::applySize(const Property& property, Size size) {
    if (property.name == "containerSize") {
        ScrollView& view = as<ScrollView>(property);
        view.container()->setContentSize(size);
        view.setContentOffset({0, -size.height});
    } else {
        NodeLoader::applySize(property, size);
    }
}

Node* ControlButtonLoader::createNode() {
    return ControlButton::create();
}

void ControlButtonLoader::applySpriteFrame(const Property& property, SpriteFrame* frame) {
    as<ControlButton>(property).background()->setFrame(frame);
    property.node->setContentSize(frame->size());
}

void ControlButtonLoader::applyInsets(const Property& property, const Insets& insets) {
    as<ControlButton>(property).background()->setInsets(insets);
}

void ControlButtonLoader::applyFont(const Property& property, const std::string& fontName) {
    as<ControlButton>(property).titleLabel()->setFontName(fontName);
}

void ControlButtonLoader::applyText(const Property& property, const std::string& text) {
    if (property.name == "string") {
        as<ControlButton>(property).setTitle(text);
    } else {
        NodeLoader::applyText(property, text);
    }
}

void ControlButtonLoader::applyNumber(const Property& property, float number) {
    if (property.name == "fontSize") {
        as<ControlButton>(property).titleLabel()->setFontSize(number);
    } else {
        NodeLoader::applyNumber(property, number);
    }
}

void ControlButtonLoader::applyOutline(const Property& property, const TextOutline& outline) {
    as<ControlButton>(property).titleLabel()->setOutline(outline);
}

void ControlButtonLoader::applyShadow(const Property& property, const TextShadow& shadow) {
    as<ControlButton>(property).titleLabel()->setShadow(shadow);
}

void ControlButtonLoader::applyHandler(const Property& property,
                                       SelectorResolver::Handler handler) {
    as<ControlButton>(property).setHandler(std::move(handler));
}

} // namespace layout
