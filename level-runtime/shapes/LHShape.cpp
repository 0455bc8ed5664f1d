/*
 * Reads a polygon's outline and triangles from a level entry, and shows the triangles through a
 * child draw node. The same corner positions go to the drawing and to the lists that the body is
 * built from, so the two agree. The body is therefore loaded after the shape.
 */
#include "shapes/LHShape.h"

#include "scene/LHScene.h"
#include "shapes/LHDrawNode.h"

using namespace engine;

namespace {

constexpr std::size_t CornersPerTriangle = 3;

Vertex readCorner(const LHDictionary& corner, const LHDictionary& shape, const Texture* texture) {
    const Vec2 position = corner.upwardPointForKey("point");
    // Without a texture the whole shape has one colour, and the corners' own colours are not read.
    if (!texture) {
        return {position, shape.colorWithAlphaForKey("colorOverlay"), {}};
    }
    Vec2 uv = corner.pointForKey("uv");
    // A tiled texture ignores the stored uv and derives it from the position; y is negated because
    // positions have y up. With a 128 by 64 texture, the corner (64, -32) gives (0.5, 0.5) before
    // the tile scale is applied.
    if (shape.boolForKey("tileTexture")) {
        const Size pixels = texture->pixelSize();
        uv = shape.sizeForKey("tileScale")
                 .pointAt({position.x / pixels.width, -position.y / pixels.height});
    }
    return {position, corner.colorWithAlphaForKey("color"), uv};
}

} // namespace

LHShape* LHShape::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHShape>(entry, parent);
}

bool LHShape::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    loadShapeFromDictionary(entry, *LHScene::of(parent));
    loadBodyAndContent(entry);
    return true;
}

void LHShape::loadShapeFromDictionary(const LHDictionary& entry, const LHScene& scene) {
    Texture* texture = nullptr;
    if (entry.has("relativeImagePath")) {
        texture = LHDrawNode::loadTexture(entry.stringForKey("relativeImagePath"), scene);
    }
    if (texture && !entry.boolForKey("tileTexture")) {
        texture->setFilter(Texture::Filter::Nearest);
    }
    for (const LHDictionary& point : entry.arrayForKey("points").dictionaries()) {
        outlinePoints_.push_back(point.upwardPointForKey("point"));
    }

    std::vector<LHDictionary> corners = entry.arrayForKey("triangles").dictionaries();
    // Drops an incomplete last triangle: 8 corners become 8 - 2 = 6. Zero corners stay zero.
    corners.resize(corners.size() - corners.size() % CornersPerTriangle);
    std::vector<Vertex> vertices;
    for (const LHDictionary& corner : corners) {
        vertices.push_back(readCorner(corner, entry, texture));
        trianglePoints_.push_back(vertices.back().position);
    }

    LHDrawNode* drawNode = LHDrawNode::create();
    drawNode->setTexture(texture);
    drawNode->setShapeTriangles(std::move(vertices));
    // The points are measured from the shape's centre, so the child is placed there.
    drawNode->setPosition(contentSize().center());
    addChild(drawNode);
}
