#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;
class TextMesh;

/// A UTF-8 text, anchored at its middle. Its content size follows every change at once. The node's
/// colour is that of the letters; outline and shadow keep their own and only fade with the node.
///
/// Lines break at line feeds and wrap at spaces; what does not fit the dimensions ends in "…".
class Label : public Node {
public:
    /// Empty, and without a font.
    static Label* create();
    /// Null, with a log line, when the font cannot be loaded.
    static Label* create(std::string text, std::string_view fontName, float fontSize);

    Label();
    ~Label() override;

    const std::string& string() const { return string_; }
    void setString(std::string text);

    /// Names a font file. One that cannot be loaded gives a log line and changes nothing.
    void setFontName(std::string_view fontName);
    /// Null until one has been named.
    const Font* font() const { return font_; }

    /// `TextFormat` explains these.
    const TextFormat& format() const { return format_; }
    void setFontSize(float size);
    void setLineSpacing(float factor);
    void setDimensions(Size dimensions);
    void setWrapWidth(float width);
    void setShrinksToFit(bool shrinks);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);

    /// Neither counts towards the content size.
    const TextOutline& outline() const { return outline_; }
    void setOutline(const TextOutline& outline);
    const TextShadow& shadow() const { return shadow_; }
    void setShadow(const TextShadow& shadow);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void typeset();

    std::string string_;
    Font* font_ = nullptr;
    TextFormat format_;
    TextOutline outline_;
    TextShadow shadow_;
    /// Null while there is nothing to draw.
    std::unique_ptr<TextMesh> mesh_;
};

} // namespace engine
