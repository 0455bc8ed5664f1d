#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// One finger, from touching down to lifting. The dispatcher holds exactly one reference to it
/// until then. Locations are in world space.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), now_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return now_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    /// The way since the last event.
    Vec2 delta() const { return now_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(now_, location); }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 now_;
};

} // namespace engine
