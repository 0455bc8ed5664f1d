#include "layout/NodeLoader.h"

#include "engine/core/Log.h"
#include "engine/text/Label.h"

namespace layout {

using namespace engine;

namespace {

void refuse(const Property& property) {
    log::error("layout", std::string(property.layoutName) + ": a node of this class has no " +
                             std::string(property.name));
}

/// The property's node, if that is a label and the property has that name.
Label* labelFor(const Property& property, std::string_view name) {
    return property.name == name ? dynamic_cast<Label*>(property.node) : nullptr;
}

} // namespace

Node* NodeLoader::createNode() {
    return Node::create();
}

void NodeLoader::applyPoint(const Property& property, Vec2 point) {
    if (property.name == "position") {
        property.node->setPosition(point);
    } else if (property.name == "anchor") {
        property.node->setAnchor(point);
    } else {
        refuse(property);
    }
}

void NodeLoader::applySize(const Property& property, Size size) {
    if (property.name == "size") {
        property.node->setContentSize(size);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyScale(const Property& property, Vec2 scale) {
    property.node->setScaleXY(scale);
}

void NodeLoader::applyNumber(const Property& property, float number) {
    if (property.name == "rotation") {
        property.node->setRotation(number);
    } else if (Label* wrapped = labelFor(property, "wrapWidth")) {
        wrapped->setWrapWidth(number);
    } else if (Label* spaced = labelFor(property, "lineSpacing")) {
        spaced->setLineSpacing(number);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyInteger(const Property& property, int integer) {
    if (property.name == "tag") {
        property.node->setTag(integer);
    } else if (property.name == "z") {
        property.node->setLocalZ(integer);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyChoice(const Property& property, int) {
    refuse(property);
}

void NodeLoader::applyFlag(const Property& property, bool flag) {
    if (property.name == "visible") {
        property.node->setVisible(flag);
    } else if (property.name == "cascade") {
        property.node->setCascadesColor(flag);
        property.node->setCascadesOpacity(flag);
    } else if (Label* label = labelFor(property, "shrink")) {
        label->setShrinksToFit(flag);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyByte(const Property& property, std::uint8_t byte) {
    property.node->setOpacity(byte);
}

void NodeLoader::applyColor(const Property& property, Color3 color) {
    property.node->setColor(color);
}

void NodeLoader::applyBlendFunc(const Property& property, BlendFunc) {
    refuse(property);
}

void NodeLoader::applyFont(const Property& property, const std::string&) {
    refuse(property);
}

void NodeLoader::applyText(const Property& property, const std::string& text) {
    if (property.name == "name") {
        property.node->setName(text);
    } else {
        refuse(property);
    }
}

void NodeLoader::applySpriteFrame(const Property& property, SpriteFrame*) {
    refuse(property);
}

void NodeLoader::applyInsets(const Property& property, const Insets&) {
    refuse(property);
}

void NodeLoader::applyOutline(const Property& property, const TextOutline& outline) {
    if (Label* label = labelFor(property, "outline")) {
        label->setOutline(outline);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyShadow(const Property& property, const TextShadow& shadow) {
    if (Label* label = labelFor(property, "shadow")) {
        label->setShadow(shadow);
    } else {
        refuse(property);
    }
}

void NodeLoader::applyHandler(const Property& property, SelectorResolver::Handler) {
    refuse(property);
}

} // namespace layout
