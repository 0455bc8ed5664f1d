#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Moves a node by a displacement. Moves that run at the same time add up.
class MoveBy : public FiniteAction {
public:
    MoveBy(float duration, Vec2 displacement)
        : FiniteAction(duration), displacement_(displacement) {}
    void update(float progress) override;

protected:
    void onStart() override;
    /// Where a move that begins at `start` ends.
    virtual Vec2 destinationFrom(Vec2 start) const { return start + displacement_; }

private:
    Vec2 displacement_;
    Vec2 from_;
    Vec2 to_;
    Vec2 lastSet_;
};

/// Moves a node to a position.
class MoveTo : public MoveBy {
public:
    MoveTo(float duration, Vec2 destination) : MoveBy(duration, {}), destination_(destination) {}

protected:
    Vec2 destinationFrom(Vec2 /*start*/) const override { return destination_; }

private:
    Vec2 destination_;
};

} // namespace engine
