#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Particle;
struct ParticleEffect;
class Texture;

/// Emits the particles that a property list describes; docs/assets.md has its keys. They live in
/// the node's own space, so they move and scale with it and with its parent. It starts on entering
/// the scene, and stays there, idle, once a finite effect is over.
class ParticleSystem : public Node {
public:
    /// Null, with one log line, when the file or its picture is missing or malformed.
    static ParticleSystem* create(std::string_view fileName);

    ParticleSystem();
    ~ParticleSystem() override;

    using Node::init;
    bool init(std::string_view fileName);

    std::size_t particleCount() const;
    /// Nothing more will be emitted, and the last particle is gone.
    bool isFinished() const;

    void onEnter() override;
    /// Emits, moves and ages the particles. An override may pass on a scaled time.
    void update(float frameTime) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void advance(float time);
    void emit(int count, float withinLast);

    std::unique_ptr<const ParticleEffect> effect_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// The fraction of a particle that the emission rate still owes.
    float due_ = 0;
};

} // namespace engine
