#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

class LHScene;

/// Draws a list of triangles, each corner with a colour of its own, and maybe a repeating texture.
class LHDrawNode : public engine::Node {
public:
    static LHDrawNode* create();

    /// The texture that a "relativeImagePath" names for the scene's device; null when it is
    /// missing.
    static engine::Texture* loadTexture(std::string_view relativeImagePath, const LHScene& scene);

    /// Replaces what is drawn. Every three vertices, in the node's space, are one triangle.
    void setShapeTriangles(std::vector<engine::Vertex> vertices);
    const std::vector<engine::Vertex>& vertices() const { return vertices_; }
    void clear() { vertices_.clear(); }

    engine::Texture* getTexture() const { return texture_; }
    /// Holds the texture, and makes it repeat for all its users. Null draws the colours alone.
    void setTexture(engine::Texture* texture);
    engine::BlendFunc getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(engine::BlendFunc blendFunc) { blendFunc_ = blendFunc; }

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    std::vector<engine::Vertex> vertices_;
    engine::RefPtr<engine::Texture> texture_;
    engine::BlendFunc blendFunc_;
};
