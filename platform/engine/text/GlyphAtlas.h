#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace engine {

/// The one texture from which all labels draw, so that their text shares draw calls. When it is
/// full a fresh one takes its place, and the old one goes with the last label that still uses it.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph without ink.
        RefPtr<Texture> texture;
        /// In pixels from the start of the glyph's baseline, y up.
        Rect box;
        Rect uv;
    };

    static GlyphAtlas& instance();

    /// Paints the glyph on a miss.
    Entry find(Font& font, unsigned glyphIndex, const Font::Pen& pen);

private:
    GlyphAtlas() = default;

    Entry add(Font::Picture picture);
    void startPage();

    std::map<std::tuple<const Font*, unsigned, Font::Pen>, Entry> entries_;
    RefPtr<Texture> page_;
    /// Glyphs stand side by side on shelves, from the top of the page down.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfEnd_ = 0;
};

} // namespace engine
