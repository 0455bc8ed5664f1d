#pragma once

#include "layout/NodeLoader.h"

/// The loaders of the engine's own classes; docs/layouts.md lists their properties. A loader for a
/// subclass derives from one of them and overrides `createNode`.
namespace layout {

class SpriteLoader : public NodeLoader {
public:
    engine::Node* createNode() override;
    void applySpriteFrame(const Property& property, engine::SpriteFrame* frame) override;
    void applyBlendFunc(const Property& property, engine::BlendFunc blend) override;
};

class NineSliceLoader : public SpriteLoader {
public:
    engine::Node* createNode() override;
    void applyInsets(const Property& property, const Insets& insets) override;
};

class LabelLoader : public NodeLoader {
public:
    engine::Node* createNode() override;
    void applyFont(const Property& property, const std::string& fontName) override;
    void applyText(const Property& property, const std::string& text) override;
    void applyNumber(const Property& property, float number) override;
    void applyChoice(const Property& property, int choice) override;
    void applySize(const Property& property, engine::Size size) override;
};

class ScrollViewLoader : public NodeLoader {
public:
    engine::Node* createNode() override;
    engine::Node* parentForChildren(engine::Node* node) override;
    void applySize(const Property& property, engine::Size size) override;
};

/// The text properties go to the button's title.
class ControlButtonLoader : public NodeLoader {
public:
    engine::Node* createNode() override;
    void applySpriteFrame(const Property& property, engine::SpriteFrame* frame) override;
    void applyInsets(const Property& property, const Insets& insets) override;
    void applyFont(const Property& property, const std::string& fontName) override;
    void applyText(const Property& property, const std::string& text) override;
    void applyNumber(const Property& property, float number) override;
    void applyOutline(const Property& property, const engine::TextOutline& outline) override;
    void applyShadow(const Property& property, const engine::TextShadow& shadow) override;
    void applyHandler(const Property& property, SelectorResolver::Handler handler) override;
};

} // namespace layout
