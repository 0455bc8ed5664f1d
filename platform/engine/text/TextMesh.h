#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"

#include <vector>

namespace engine {

class Renderer;

/// The quads of one typeset text. They are made when first drawn, from glyphs painted for the size
/// that the text has on the screen, and again when that size has changed markedly.
class TextMesh {
public:
    TextMesh(Font& font, TypesetText text, const TextOutline& outline, const TextShadow& shadow);

    /// `color` is that of the letters; its opacity also fades outline and shadow.
    void draw(Renderer& renderer, const Transform& toWorld, Color4 color, float globalZ);

private:
    /// Quads of one colour and texture, in pixels of `density_`.
    struct Run {
        RefPtr<Texture> texture;
        /// None for the letters themselves.
        std::optional<Color4> color;
        std::vector<Quad> quads;
    };

    void build(float density);
    void addLayer(const Font::Pen& pen, Vec2 offset, std::optional<Color4> color);
    void tint(Color4 color);

    Font& font_;
    TypesetText text_;
    TextOutline outline_;
    TextShadow shadow_;

    /// Glyph pixels a point of the text.
    float density_ = 0;
    std::vector<Run> runs_;
    std::optional<Color4> tint_;
};

} // namespace engine
