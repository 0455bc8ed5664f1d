/*
 * Lays out labelled pictures from left to right and paints them in one go. Adding a picture only
 * records its place and grows the sheet's extent, so rendering can allocate the final size before
 * it draws.
 */
#include "preview/ContactSheet.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int FontSize = 14;
constexpr int LabelHeight = 18;
constexpr int LetterWidth = 7;

} // namespace

void ContactSheet::add(const std::string& label, const Bitmap& picture) {
    const int width = std::max(picture.width(), static_cast<int>(label.size()) * LetterWidth);
    // The position already includes the left gap, so a first cell of exactly 1800 pixels still
    // fits: 8 + 1800 is not above 1808.
    if (x_ + width > RowWidth + Gap) {
        startRow();
    }
    entries_.push_back({label, picture, x_, y_ + LabelHeight});
    x_ += width + Gap;
    width_ = std::max(width_, x_);
    height_ = std::max(height_, y_ + LabelHeight + picture.height() + Gap);
}

void ContactSheet::startRow() {
    x_ = Gap;
    // The height includes the gap below the tallest cell so far. Where nothing was added since the
    // last row began, the position stays as it is.
    y_ = height_;
}

Bitmap ContactSheet::render() const {
    Bitmap sheet(width_, height_);
    const Painter owner = sheet.paint();
    cairo_t* const painter = owner.get();
    cairo_set_source_rgb(painter, 0.36, 0.44, 0.50);
    cairo_paint(painter);
    cairo_select_font_face(painter, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter, FontSize);
    for (const auto& [label, picture, x, y] : entries_) {
        cairo_set_source_rgb(painter, 1, 1, 1);
        // The baseline lies 4 pixels above the picture (18 - 14), which leaves room for
        // descenders.
        cairo_move_to(painter, x, y - LabelHeight + FontSize);
        cairo_show_text(painter, label.c_str());
        cairo_set_source_rgb(painter, 0.50, 0.60, 0.66);
        cairo_rectangle(painter, x, y, picture.width(), picture.height());
        cairo_fill(painter);
        cairo_set_source_surface(painter, picture.surface(), x, y);
        cairo_paint(painter);
    }
    return sheet;
}

} // namespace bake
