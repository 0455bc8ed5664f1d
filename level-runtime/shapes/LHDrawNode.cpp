/*
 * Keeps a triangle list, a texture and a blend function together, and hands all three to the
 * renderer on each draw.
 */
#include "shapes/LHDrawNode.h"

#include "base/LHUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "scene/LHScene.h"

using namespace engine;

LHDrawNode* LHDrawNode::create() {
    return make<LHDrawNode>();
}

Texture* LHDrawNode::loadTexture(std::string_view relativeImagePath, const LHScene& scene) {
    using namespace LHUtils;
    // Only the file name and the folder right above it are used: "a/b/c.png" gives "c.png" and
    // "b".
    const std::string file = getLastPathComponent(relativeImagePath);
    const std::string folder = getLastPathComponent(removeLastPathComponent(relativeImagePath));
    return TextureCache::instance().addImage(
        getImagePathWithFilename(file, folder, scene.getCurrentDeviceSuffix()));
}

void LHDrawNode::setShapeTriangles(std::vector<Vertex> vertices) {
    vertices_ = std::move(vertices);
    // This resets the blend function too, so a caller that wants another one must set it after the
    // triangles.
    blendFunc_ = BlendFunc::StraightAlpha;
}

void LHDrawNode::setTexture(Texture* texture) {
    texture_ = texture;
    if (texture) {
        texture->setWrap(Texture::Wrap::Repeat);
    }
}

void LHDrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.addTriangles(vertices_, {texture_, blendFunc_}, toWorld, globalZ());
}
