/*
 * Simulates one particle and turns it into a quad. The constructor draws all the random values, so
 * later motion follows from them and the effect's constants. Advancing steps velocity, position
 * and age, while swing, tumble, fading and scale are worked out from the age for each quad and are
 * not stored.
 */
#include "engine/particles/Particle.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float FullTurn = 2 * Pi;

Vec2 drawVelocity(const ParticleEffect& effect) {
    const float angle = toRadians(effect.direction.draw());
    return Vec2{std::cos(angle), std::sin(angle)} * effect.speed.draw();
}

/// Rises from 0 to 1 as `progress` goes from 0 to `length`.
float ramp(float progress, float length) {
    // With a length of 0 the test fails and nothing is divided by 0; with 0.25, a progress of 0.1
    // gives 0.4.
    return progress < length ? progress / length : 1;
}

} // namespace

// A drawn size is a width, and the height keeps the cell's proportions: a cell of 32 by 16 with a
// size of 64 becomes 64 by 32.
Particle::Particle(const ParticleEffect& effect, Size cell)
    : life(effect.life.draw()), position{effect.area.x * (Random::real() - Center.x),
                                         effect.area.y * (Random::real() - Center.y)},
      velocity(drawVelocity(effect)), phase(Random::real(0, FullTurn)), sway(effect.sway.draw()),
      swayRate(effect.swayRate.draw()), flutter(effect.flutter.draw()),
      rotation(effect.rotation.draw()), spin(effect.spin.draw()),
      size(effect.size ? cell * (effect.size->draw() / cell.width) : cell),
      endScale(effect.endScale.draw()), variant(Random::integer(0, effect.variants - 1)),
      color(effect.colors[Random::integer(0, static_cast<int>(effect.colors.size()) - 1)]),
      alpha(effect.alpha.draw()) {}

void Particle::advance(const ParticleEffect& effect, float time) {
    const Vec2 before = velocity;
    // The exponential makes two half steps of drag slow a particle as much as one whole step.
    velocity = (velocity + effect.gravity * time) * std::exp(-effect.drag * time);
    position += (before + velocity) * (time / 2);
    age += time;
}

Quad Particle::quad(const ParticleEffect& effect, Color4 tint) const {
    const float progress = age / life;
    const float opacity =
        alpha * ramp(progress, effect.fadeIn) * ramp(1 - progress, effect.fadeOut);
    // The variants lie side by side: of 4, variant 2 starts at 0.5 and is 0.25 wide.
    const float cellWidth = 1.0F / static_cast<float>(effect.variants);
    Quad quad = Quad::fromRect({-size.center(), size},
                               {{cellWidth * static_cast<float>(variant), 0}, {cellWidth, 1}},
                               Color4::of(color, toChannel(opacity)) * tint);

    const Vec2 swing{sway * std::sin(phase + FullTurn * swayRate * age), 0};
    const float heading = effect.aligned ? -toDegrees(std::atan2(velocity.y, velocity.x)) : 0;
    // Scales the width between 1 and -1, so the picture narrows, flips and widens again as if it
    // turned about its upright axis.
    const float tumble = flutter == 0 ? 1 : std::cos(phase + FullTurn * flutter * age);
    const Transform placement =
        Transform::compose(position + swing, heading + rotation + spin * age,
                           Vec2{tumble, 1} * mix(1.0F, endScale, progress));
    for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        corner->position = placement.apply(corner->position);
    }
    return quad;
}

} // namespace engine
