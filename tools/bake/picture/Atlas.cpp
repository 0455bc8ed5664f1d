/*
 * Renders the drawings to bitmaps, finds a place for each with stb_rect_pack, and stamps them onto
 * pages. Layout works on bordered cells alone; a cell's `id` is the index of its drawing and leads
 * back to the bitmap and the placement, whatever page the cell is dealt to. Page counts are tried
 * upwards until one fits.
 */
#include "picture/Atlas.h"

#include "core/Files.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace bake {
namespace {

/// Edge pixels are repeated this far, so that filtering never reaches a neighbour.
constexpr int Border = 2;
// The step between the page widths tried, and also the weight of the longer side in `cost`.
constexpr int PageWidthStep = 128;

using Cells = std::vector<stbrp_rect>;

struct PageLayout {
    Cells cells;
    int width = 1;
    int height = 1;

    /// The area, and a little more for a long strip than for a square.
    long cost() const {
        // For example, 256 x 256 costs 65536 + 32768 = 98304, but 128 x 512, of the same area,
        // costs 65536 + 65536 = 131072.
        return long{width} * height + long{std::max(width, height)} * PageWidthStep;
    }
};

// Takes its own copy of the cells, because the packer writes positions into them. The packer may
// use the full height; the page is then trimmed to the cells' far edges. Without cells it stays 1
// x 1, which is still a valid bitmap.
std::optional<PageLayout> layOutAtWidth(Cells cells, int width) {
    stbrp_context packer;
    // One node for each pixel of width lets the packer place cells without rounding their widths
    // up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, LargestTextureSide, nodes.data(), width);
    if (!cells.empty() &&
        !stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) {
        return std::nullopt;
    }
    PageLayout layout{std::move(cells)};
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::optional<PageLayout> layOutPage(const Cells& cells) {
    std::optional<PageLayout> best;
    for (int width = PageWidthStep; width <= LargestTextureSide; width += PageWidthStep) {
        auto layout = layOutAtWidth(cells, width);
        if (layout && (!best || layout->cost() < best->cost())) {
            best = std::move(layout);
        }
    }
    return best;
}

/// Deals the cells out to the pages in turn; empty when a page overflows.
std::vector<PageLayout> layOutPages(const Cells& cells, std::size_t pageCount) {
    std::vector<Cells> hands(pageCount);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // Five cells on two pages are dealt as 0, 2, 4 and 1, 3.
        hands[index % pageCount].push_back(cells[index]);
    }
    std::vector<PageLayout> pages;
    for (const Cells& hand : hands) {
        const std::optional<PageLayout> page = layOutPage(hand);
        if (!page) {
            return {};
        }
        pages.push_back(*page);
    }
    return pages;
}

} // namespace

Atlas packAtlas(const std::vector<Drawing>& drawings, double density, std::size_t fewestPages) {
    std::vector<Bitmap> bitmaps;
    Cells cells;
    for (const Drawing& drawing : drawings) {
        const Bitmap& bitmap = bitmaps.emplace_back(drawing.render(density * drawing.detail));
        stbrp_rect& cell = cells.emplace_back();
        cell.id = static_cast<int>(cells.size()) - 1;
        cell.w = bitmap.width() + 2 * Border;
        cell.h = bitmap.height() + 2 * Border;
        // This also guarantees that the search below ends: a cell within the limit fits on a page
        // of its own.
        if (std::max(cell.w, cell.h) > LargestTextureSide) {
            fail('"' + drawing.name + "\" is too large for a texture");
        }
    }

    std::vector<PageLayout> layouts;
    for (std::size_t pageCount = fewestPages; layouts.empty(); ++pageCount) {
        layouts = layOutPages(cells, pageCount);
    }

    Atlas atlas{{}, std::vector<Placement>(drawings.size())};
    for (const PageLayout& layout : layouts) {
        Bitmap page(layout.width, layout.height);
        for (const stbrp_rect& cell : layout.cells) {
            const Bitmap& bitmap = bitmaps[cell.id];
            page.stamp(bitmap, cell.x + Border, cell.y + Border, Border);
            atlas.placements[cell.id] = {atlas.pages.size(), cell.x + Border, cell.y + Border,
                                         bitmap.width(), bitmap.height()};
        }
        atlas.pages.push_back(page);
    }
    return atlas;
}

} // namespace bake
