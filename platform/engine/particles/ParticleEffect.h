#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content of a particle file; docs/assets.md explains each field under its name.
struct ParticleEffect {
    struct Range {
        float low = 0;
        float high = 0;

        /// A random value.
        float draw() const;
    };

    /// Nothing, and one log line, for a missing or malformed file.
    static std::optional<ParticleEffect> read(std::string_view fileName);

    std::string texture;
    int variants = 1;
    bool additive = false;

    int burst = 0;
    float rate = 0;
    /// For ever when missing.
    std::optional<float> duration;
    float prewarm = 0;
    Vec2 position;
    Vec2 area;

    Range life;
    Range speed;
    Range direction{0, 360};
    Vec2 gravity;
    float drag = 0;
    Range sway;
    Range swayRate{0.5F, 0.5F};

    std::optional<Range> size;
    Range endScale{1, 1};
    Range rotation;
    Range spin;
    bool aligned = false;
    Range flutter;

    std::vector<Color3> colors{White};
    Range alpha{1, 1};
    float fadeIn = 0;
    float fadeOut = 0.25F;
};

} // namespace engine
