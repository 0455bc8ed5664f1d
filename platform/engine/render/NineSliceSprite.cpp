/*
 * Draws a sprite as a grid of three by three quads. The cut lines are computed twice from the same
 * insets: over the content size for the positions and over the frame's size for the texture
 * coordinates. Changing the frame goes through the base class, which takes the frame's size, and
 * afterwards a size that was there before is put back.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

constexpr int SlicesPerSide = 3;

/// Where the slices of one side begin and end.
using Cuts = std::array<float, SlicesPerSide + 1>;

/// Cuts a length into two borders and the rest.
Cuts cut(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 10 in a length of 20 are scaled by 0.5 to 15 and 5, so both inner cuts
    // fall on 15 and the middle slice is empty. The second test prevents a division by zero when
    // the length is negative and there are no borders.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

} // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::createWithFrameName(std::string_view name) {
    NineSliceSprite* sprite = create();
    return sprite->setFrameNamed(name) ? sprite : nullptr;
}

bool NineSliceSprite::setFrame(SpriteFrame* frame) {
    // Read before the base class overwrites it. A size of zero counts as not set yet, and then the
    // frame's own size stays.
    const Size size = contentSize();
    const bool changed = Sprite::setFrame(frame);
    if (size != Size{}) {
        setContentSize(size);
    }
    return changed;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame()) {
        return;
    }
    const Size source = frame()->size();
    const Size third = source / SlicesPerSide;
    const Insets insets =
        insets_.value_or(Insets{third.width, third.height, third.width, third.height});
    const Cuts x = cut(contentSize().width, insets.left, insets.right);
    const Cuts y = cut(contentSize().height, insets.bottom, insets.top);
    const Cuts sourceX = cut(source.width, insets.left, insets.right);
    const Cuts sourceY = cut(source.height, insets.bottom, insets.top);

    const Rect& uv = frame()->uv();
    const Color4 color = displayedColor();
    const auto corner = [&](int column, int row) {
        // Rows count upwards from the bottom border, but texture coordinates run down from the
        // top, so row 0 must give 1, the frame's lower edge.
        const Vec2 inFrame{sourceX[column] / source.width, 1 - sourceY[row] / source.height};
        return Vertex{{x[column], y[row]}, color, uv.origin + uv.size.pointAt(inFrame)};
    };

    std::array<Quad, SlicesPerSide * SlicesPerSide> quads;
    for (int row = 0; row < SlicesPerSide; ++row) {
        for (int column = 0; column < SlicesPerSide; ++column) {
            quads[row * SlicesPerSide + column] = {corner(column, row), corner(column + 1, row),
                                                   corner(column, row + 1),
                                                   corner(column + 1, row + 1)};
        }
    }
    renderer.addQuads(quads, {texture(), blendFunc()}, toWorld, globalZ());
}

} // namespace engine
