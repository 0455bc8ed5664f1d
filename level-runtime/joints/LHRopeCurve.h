#pragma once

#include "engine/render/Vertex.h"

#include <optional>
#include <vector>

/// The line along which a rope hangs between two points, sagging towards -y.
class LHRopeCurve {
public:
    /// How the line is drawn.
    struct Style {
        float thickness = 0;
        /// The texture's repeats across the rope, and along each point of its length.
        float repeatsAcross = 0;
        float repeatsPerPoint = 0;
        engine::Color4 color;
    };

    struct Crossing {
        engine::Vec2 point;
        /// The line's length from its first point to the end of the crossed segment.
        float run;
    };

    /// A rope that is too short for the distance runs straight. There is at least one segment.
    LHRopeCurve(engine::Vec2 a, engine::Vec2 b, float length, int segments);

    /// From the end with the smaller x to the other.
    const std::vector<engine::Vec2>& points() const { return points_; }
    /// Whether the points run from `b` to `a`.
    bool isFlipped() const { return flipped_; }

    /// The first place, in the order of the points, where a straight line crosses the rope.
    std::optional<Crossing> firstCrossing(engine::Vec2 from, engine::Vec2 to) const;
    /// A strip along the line. It takes two segments to make one.
    std::vector<engine::Vertex> triangles(const Style& style) const;

private:
    std::vector<engine::Vec2> points_;
    bool flipped_;
};
