#pragma once

#include "engine/render/Vertex.h"

namespace engine {

struct ParticleEffect;

/// One particle: the values it drew from its effect's ranges, and how far it has come.
struct Particle {
    /// `cell` is the size of one variant of the effect's picture.
    Particle(const ParticleEffect& effect, Size cell);

    void advance(const ParticleEffect& effect, float time);
    bool isAlive() const { return age < life; }
    Quad quad(const ParticleEffect& effect, Color4 tint) const;

    float age = 0;
    float life;
    Vec2 position;
    Vec2 velocity;
    /// Radians; keeps the swings and tumbles of different particles out of step.
    float phase;
    float sway;
    float swayRate;
    float flutter;
    float rotation;
    float spin;
    Size size;
    float endScale;
    int variant;
    Color3 color;
    float alpha;
};

} // namespace engine
