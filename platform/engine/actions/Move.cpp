/*
 * Places the node between two ends that shift along with whatever else has moved it since the last
 * update.
 */
#include "engine/actions/Move.h"

#include "engine/scene/Node.h"

namespace engine {

void MoveBy::onStart() {
    FiniteAction::onStart();
    from_ = target()->position();
    to_ = destinationFrom(from_);
    lastSet_ = from_;
}

void MoveBy::update(float progress) {
    // If this move last set x to 10 and the node is now at 13, both ends shift by 3.
    const Vec2 movedByOthers = target()->position() - lastSet_;
    from_ += movedByOthers;
    to_ += movedByOthers;
    lastSet_ = mix(from_, to_, progress);
    target()->setPosition(lastSet_);
}

} // namespace engine
