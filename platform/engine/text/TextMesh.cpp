/*
 * Turns a laid out text into textured quads and draws them. `draw` works out how many pixels a
 * point of text covers, calls `build` when that density changes and `tint` when the colour does,
 * then sends the runs to the renderer. `build` fetches glyphs from the atlas in layers, back to
 * front. Quads are stored in painted pixels, so the placement scales them back to points.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Larger text is painted at this many pixels and enlarged.
constexpr float MaxGlyphSize = 192;
// In pixels; limits the outline and the blur radius alike.
constexpr float MaxSpread = 32;
constexpr float SmallestScale = 0.25F;
/// A scaled text is painted at the next of a few scales, so that a zoom does not flood the atlas.
constexpr float ScalesPerDoubling = 2;
constexpr float ScaleTolerance = 0.001F;

/// The map from the window's points to the screen's pixels.
Transform windowToPixels() {
    const View* view = Director::instance().view();
    if (!view || view->windowSize().height <= 0) {
        return {};
    }
    const Size pixels = view->viewport().size;
    const Size points = view->windowSize();
    return {{pixels.width / points.width, 0}, {0, pixels.height / points.height}, {}};
}

// Rounds up to a power of the square root of 2, so text is rather shrunk than enlarged: 1.3 gives
// about 1.41. The tolerance keeps a scale a hair above 1, such as 1.0005, from jumping to 1.41.
float paintedScale(const Transform& toWorld) {
    const float scale = std::max({toWorld.xAxis.length(), toWorld.yAxis.length(), SmallestScale});
    const float step = std::ceil((std::log2(scale) - ScaleTolerance) * ScalesPerDoubling);
    return std::exp2(step / ScalesPerDoubling);
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Whether one unit lands on exactly one pixel.
bool keepsPixels(const Transform& toPixels) {
    constexpr float Tolerance = 0.002F;
    return toPixels.xAxis.distanceTo({1, 0}) < Tolerance &&
           toPixels.yAxis.distanceTo({0, 1}) < Tolerance;
}

} // namespace

TextMesh::TextMesh(Font& font, TypesetText text, const TextOutline& outline,
                   const TextShadow& shadow)
    : font_(font), text_(std::move(text)), outline_(outline), shadow_(shadow) {}

void TextMesh::draw(Renderer& renderer, const Transform& toWorld, Color4 color, float globalZ) {
    const Transform toPixels = windowToPixels();
    const float density =
        std::min(toPixels.yAxis.y * paintedScale(toWorld), MaxGlyphSize / text_.fontSize);
    if (!(density > 0) || color.a == 0) {
        return;
    }
    // Must precede the tinting, because `build` empties `tint_` and so makes the new quads get
    // their colour.
    if (density != density_) {
        build(density);
    }
    if (color != tint_) {
        tint(color);
    }

    Transform placement = toWorld * Transform{{1 / density, 0}, {0, 1 / density}, {}};
    // Upright text at its painted size is moved to whole pixels, an origin of 10.4 to 10, so that
    // it is not smoothed between them. Other text keeps its exact placement.
    if (keepsPixels(toPixels * placement)) {
        placement =
            toPixels.inverse() * Transform{.origin = rounded(toPixels.apply(toWorld.origin))};
    }
    for (const Run& run : runs_) {
        renderer.addQuads(run.quads, {run.texture}, placement, globalZ);
    }
}

void TextMesh::build(float density) {
    // Set before the layers are added, since `addLayer` reads it.
    density_ = density;
    runs_.clear();
    tint_.reset();

    const float fontSize = text_.fontSize * density;
    const float spread = std::clamp(outline_.width * density, 0.0F, MaxSpread);
    if (shadow_.color.a > 0) {
        const float blurRadius = std::clamp(shadow_.blur * density / 2, 0.0F, MaxSpread);
        // The shadow is as thick as the outlined letters, so it is cast by both together.
        addLayer({fontSize, spread, static_cast<int>(std::lround(blurRadius))}, shadow_.offset,
                 shadow_.color);
    }
    if (spread > 0) {
        addLayer({fontSize, spread}, {}, outline_.color);
    }
    // No colour of its own: `tint` gives this layer the node's.
    addLayer({fontSize}, {}, std::nullopt);
}

void TextMesh::addLayer(const Font::Pen& pen, Vec2 offset, std::optional<Color4> color) {
    for (const PlacedGlyph& glyph : text_.glyphs) {
        GlyphAtlas::Entry entry = GlyphAtlas::instance().find(font_, glyph.index, pen);
        if (!entry.texture) {
            continue;
        }
        // A new run starts when the layer's colour changes or the atlas has moved to another page
        // midway.
        if (runs_.empty() || runs_.back().texture != entry.texture || runs_.back().color != color) {
            runs_.push_back({entry.texture, color, {}});
        }
        // Rounded apart, so that the shadow lies the same whole number of pixels from each letter.
        // Rounding the sum could shift letters differently.
        entry.box.origin += rounded(glyph.position * density_) + rounded(offset * density_);
        runs_.back().quads.push_back(Quad::fromRect(entry.box, entry.uv, {}));
    }
}

void TextMesh::tint(Color4 color) {
    tint_ = color;
    for (Run& run : runs_) {
        // A layer with its own colour takes just the alpha from the node, and so fades with it
        // without changing hue.
        const Color4 shown = run.color ? *run.color * Color4::of(White, color.a) : color;
        for (Quad& quad : run.quads) {
            for (Vertex* corner :
                 {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
                corner->color = shown;
            }
        }
    }
}

} // namespace engine
