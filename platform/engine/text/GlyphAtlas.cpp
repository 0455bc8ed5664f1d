/*
 * Packs painted glyphs into a square texture and remembers where each lies by font, index and pen.
 * `find` paints on a miss and `add` places the picture on the current shelf, opening a new shelf
 * or page when there is no room.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PageSide = 1024;

} // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

GlyphAtlas::Entry GlyphAtlas::find(Font& font, unsigned glyphIndex, const Font::Pen& pen) {
    const std::tuple<const Font*, unsigned, Font::Pen> key{&font, glyphIndex, pen};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    // Must come before the insertion, since `add` may start a page and clear `entries_`. Empty
    // entries are remembered too, so a space is painted just once per page.
    const Entry entry = add(font.paint(glyphIndex, pen));
    entries_.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::add(Font::Picture picture) {
    const int width = picture.bitmap.width;
    const int height = picture.bitmap.height;
    if (width == 0 || width > PageSide || height > PageSide) {
        return {};
    }
    // With `shelfEnd_` at 1000, a glyph 30 wide would reach 1030, so it opens the next shelf below
    // the tallest glyph of this one.
    if (shelfEnd_ + width > PageSide) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfEnd_ = 0;
    }
    if (!page_ || shelfTop_ + height > PageSide) {
        startPage();
    }

    const Size size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 corner{static_cast<float>(shelfEnd_), static_cast<float>(shelfTop_)};
    const Vec2 bearing{static_cast<float>(picture.left), static_cast<float>(picture.top - height)};
    page_->update(shelfEnd_, shelfTop_, std::move(picture.bitmap));
    shelfEnd_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {page_, {bearing, size}, {corner / PageSide, size / PageSide}};
}

void GlyphAtlas::startPage() {
    // The entries point into the old page; kept, they would go on handing it out.
    entries_.clear();
    page_ = Texture::create(Bitmap::blank(PageSide, PageSide));
    shelfTop_ = 0;
    shelfHeight_ = 0;
    shelfEnd_ = 0;
}

} // namespace engine
