/*
 * Draws a range of levels into one PNG. For each level the solution is played once to record where
 * the pieces go, then the level is opened again and rendered at its beginning, with paths and tap
 * numbers laid over it. The tiles are pasted row by row into one bitmap, which is saved at the
 * end. One Table serves all the levels, one after the other.
 */
#include "ContactSheet.h"

#include "Recording.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace levelcheck {
namespace {

using namespace engine;

constexpr Size TilePoints{480, 320};
/// A few levels are drawn at the pictures' own sharpness.
constexpr int MostLargeTiles = 4;
constexpr int GapPixels = 4;
constexpr int OverlayZ = 10000;

constexpr float PathRadius = 1.1F;
constexpr float ShortestStroke = 2;
/// A longer jump between two frames went through a magic hole.
constexpr float LongestStroke = 40;
constexpr float TapFontSize = 15;

Color4F colorOf(const std::string& kind) {
    if (kind == "monkey") {
        return {1, 0.25F, 0.1F, 0.9F};
    }
    if (kind == "bear") {
        return {0.1F, 0.2F, 0.9F, 0.9F};
    }
    const bool isSolid = kind == "wood" || kind == "stone";
    return isSolid ? Color4F{0.1F, 0.1F, 0.1F, 0.45F} : Color4F{0.85F, 0.1F, 0.8F, 0.9F};
}

// The pen moves once the piece is at least ShortestStroke away from it, so small steps add up:
// three steps of 0.8 points in one direction give one stroke of 2.4. After a jump over
// LongestStroke the pen moves without drawing. The track needs at least one sample.
void drawPath(DrawNode& canvas, const Recording::Track& track) {
    Vec2 pen = track.samples.front().place;
    for (const Recording::Sample& sample : track.samples) {
        const float stroke = pen.distanceTo(sample.place);
        if (stroke >= ShortestStroke) {
            if (stroke <= LongestStroke) {
                canvas.drawSegment(pen, sample.place, PathRadius, colorOf(track.kind));
            }
            pen = sample.place;
        }
    }
}

Node* overlayOf(const Recording& recording) {
    DrawNode* canvas = DrawNode::create();
    for (const auto& [name, track] : recording.tracks) {
        if (track.isLoose) {
            drawPath(*canvas, track);
        }
    }
    // Counts up even for a tap whose target has no track, so a label's number is the tap's place
    // in the solution.
    int number = 0;
    for (const support::PlannedTap& tap : recording.solution.taps) {
        Label* label = Label::create(std::to_string(++number), "Marker Felt.ttf", TapFontSize);
        label->setOutline({Color4::of(Black), 2});
        if (const auto track = recording.tracks.find(tap.target); track != recording.tracks.end()) {
            label->setPosition(track->second.at(tap.time).place + tap.offset);
            canvas->addChild(label);
        }
    }
    return canvas;
}

Bitmap drawTile(Table& table, int level, Size pixels) {
    // Comes first because it plays the level; opening the level again then brings back its
    // beginning for the picture.
    const Recording recording = Recording::of(table, level);
    GameScene& scene = table.open(level);
    scene.addChild(overlayOf(recording), OverlayZ);
    Renderer& renderer = Director::instance().renderer();
    return renderer
        .renderToImage(static_cast<int>(pixels.width), static_cast<int>(pixels.height), TilePoints,
                       [&] { scene.visit(renderer, {}); })
        ->bitmap();
}

void paste(Bitmap& sheet, const Bitmap& tile, int left, int top) {
    for (int row = 0; row < tile.height; ++row) {
        std::copy_n(&tile.bytes[row * tile.rowBytes()], tile.rowBytes(),
                    &sheet.bytes[(top + row) * sheet.rowBytes() + left * Bitmap::BytesPerPixel]);
    }
}

} // namespace

bool drawContactSheet(int firstLevel, int lastLevel, const std::string& path) {
    const int count = lastLevel - firstLevel + 1;
    // Tiles are wider than high, so the count is scaled down before the root: 20 levels give the
    // root of 15, rounded up to 4 columns, and so 5 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 0.75)));
    const int rows = (count + columns - 1) / columns;
    const Size tile = TilePoints * (count <= MostLargeTiles ? 2.0F : 1.0F);
    const int strideX = static_cast<int>(tile.width) + GapPixels;
    const int strideY = static_cast<int>(tile.height) + GapPixels;

    Table table(support::Stage::Graphics::Offscreen);
    Bitmap sheet = Bitmap::blank(columns * strideX - GapPixels, rows * strideY - GapPixels);
    bool isComplete = true;
    for (int index = 0; index < count; ++index) {
        // A level that fails leaves its tile blank, and the others are still drawn.
        try {
            paste(sheet, drawTile(table, firstLevel + index, tile), index % columns * strideX,
                  index / columns * strideY);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "level %d: %s\n", firstLevel + index, error.what());
            isComplete = false;
        }
    }
    sheet.makeOpaque();
    // Saving comes before the look at isComplete, so an incomplete sheet is written too.
    return Image::create(std::move(sheet))->savePng(std::filesystem::absolute(path)) && isComplete;
}

} // namespace levelcheck
