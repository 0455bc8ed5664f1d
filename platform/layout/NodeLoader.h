#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/TextStyle.h"
#include "layout/Interfaces.h"

#include <string>
#include <string_view>

namespace layout {

using Insets = engine::NineSliceSprite::Insets;

/// A property on its way to a node.
struct Property {
    /// Made by the loader that is being asked, so it may be cast to that loader's class.
    engine::Node* node;
    std::string_view name;
    /// The layout being read, for log lines.
    std::string_view layoutName;
};

/// Creates the nodes of one class of a layout and applies their properties, with one handler for
/// each kind of value. An override deals with the names it knows and leaves the others to its base;
/// a name that nobody knows gives a log line.
///
/// This base knows what every node has, and the effects of a node that is a label: "outline",
/// "shadow", "wrapWidth", "lineSpacing" and "shrink".
class NodeLoader : public engine::Ref {
public:
    /// A new node that the pool holds; null fails the read.
    virtual engine::Node* createNode();
    /// Where the node's children in the layout go: the node itself.
    virtual engine::Node* parentForChildren(engine::Node* node) { return node; }

    /// Positions and sizes arrive in points.
    virtual void applyPoint(const Property& property, engine::Vec2 point);
    virtual void applySize(const Property& property, engine::Size size);
    virtual void applyScale(const Property& property, engine::Vec2 scale);
    virtual void applyNumber(const Property& property, float number);
    virtual void applyInteger(const Property& property, int integer);
    /// One of a list of words, as the value of the enumeration that the property stands for.
    virtual void applyChoice(const Property& property, int choice);
    virtual void applyFlag(const Property& property, bool flag);
    virtual void applyByte(const Property& property, std::uint8_t byte);
    virtual void applyColor(const Property& property, engine::Color3 color);
    virtual void applyBlendFunc(const Property& property, engine::BlendFunc blend);
    virtual void applyFont(const Property& property, const std::string& fontName);
    virtual void applyText(const Property& property, const std::string& text);
    /// The frame is never null.
    virtual void applySpriteFrame(const Property& property, engine::SpriteFrame* frame);
    virtual void applyInsets(const Property& property, const Insets& insets);
    virtual void applyOutline(const Property& property, const engine::TextOutline& outline);
    virtual void applyShadow(const Property& property, const engine::TextShadow& shadow);
    virtual void applyHandler(const Property& property, SelectorResolver::Handler handler);
};

} // namespace layout
