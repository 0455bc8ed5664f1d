#pragma once

#include "layout/Loaders.h"

namespace qo {

/// Loads a `NodeButton` or a subclass. The layout's scale is also the base of the press zoom.
class NodeButtonLoader : public layout::NodeLoader {
public:
    engine::Node* createNode() override;
    void applyScale(const layout::Property& property, engine::Vec2 scale) override;
};

/// Loads a `Button` or a subclass. The layout's scale is also the base of the press zoom, and its
/// frame is that of the normal state.
class ButtonLoader : public layout::SpriteLoader {
public:
    engine::Node* createNode() override;
    void applyScale(const layout::Property& property, engine::Vec2 scale) override;
    void applySpriteFrame(const layout::Property& property, engine::SpriteFrame* frame) override;
};

/// Loads the engine's text widget, the label, with all its properties; "blendFunc" is ignored.
class UiTextLoader : public layout::LabelLoader {
public:
    void applyBlendFunc(const layout::Property& property, engine::BlendFunc blend) override;
};

} // namespace qo
