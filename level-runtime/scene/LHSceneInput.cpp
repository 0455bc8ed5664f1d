/*
 * Listens for touches and the mouse wheel while the scene is entered and passes them on to the
 * scene's overridable hooks. The first touch of an event drives the single-touch hooks, and its
 * start and end points form the line that cuts ropes. The first two touches are examined for a
 * pinch. Pinch and wheel both end in a zoom of the active cameras that allow it, around the point
 * where the input happened.
 */
#include "camera/LHCamera.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "joints/LHRopeJointNode.h"
#include "scene/LHScene.h"

using namespace engine;

namespace {

/// The points that each finger of a pinch must move, along x or y.
constexpr float MinPinchMovement = 2;
// Added for each pinch event, however far the fingers moved; only the direction counts.
constexpr float ZoomPerPinch = 0.2F;
/// As a fraction of the present zoom.
constexpr float ZoomPerScroll = 0.025F;

// The axes are tested separately, so a move of (1.5, 1.5) is too small although its length is
// about 2.1.
bool hasMoved(const Touch& touch) {
    return std::abs(touch.delta().x) >= MinPinchMovement ||
           std::abs(touch.delta().y) >= MinPinchMovement;
}

/// They are held, because a hook that one of them calls may remove the others.
template <class T>
std::vector<RefPtr<T>> holdAll(const LHScene& scene) {
    const std::vector<T*> nodes = scene.getChildrenOfType<T>();
    return {nodes.begin(), nodes.end()};
}

bool isZoomable(const LHCamera& camera) {
    return camera.isActive() && camera.usePinchOrScrollWheelToZoom();
}

} // namespace

void LHScene::onEnter() {
    auto* touches = make<MultiTouchListener>();
    touches->onBegan = std::bind_front(&LHScene::onTouchesBegan, this);
    touches->onMoved = std::bind_front(&LHScene::onTouchesMoved, this);
    touches->onEnded = std::bind_front(&LHScene::onTouchesEnded, this);
    touches->onCancelled = std::bind_front(&LHScene::onTouchesCancelled, this);
    addListener(touches);
    touchListener_ = touches;

    // Without a node, so that the wheel is heard first, and also while the scene is paused.
    auto* mouse = make<MouseListener>();
    // The listener belongs to no node, so it may still be called when the scene is gone. The weak
    // pointer turns that call into nothing.
    mouse->onScroll = [scene = WeakPtr(this)](Vec2 location, Vec2 notches, Event* event) {
        if (scene) {
            scene->onMouseScroll(location, notches, event);
        }
    };
    Director::instance().events().addListener(mouse);
    mouseListener_ = mouse;
    Scene::onEnter();
}

void LHScene::onExit() {
    // The members are emptied as they are read, so a second exit finds nothing to remove. A
    // listener that has already died is null and skipped.
    for (EventListener* listener :
         {std::exchange(touchListener_, {}), std::exchange(mouseListener_, {})}) {
        if (listener) {
            Director::instance().events().removeListener(listener);
        }
    }
    Scene::onExit();
}

void LHScene::onTouchesBegan(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        ropeCutStartPoint_ = touches.front()->location();
        onTouchBegan(touches.front(), event);
    }
}

void LHScene::onTouchesMoved(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        onTouchMoved(touches.front(), event);
    }
    if (touches.size() > 1) {
        detectPinch(*touches[0], *touches[1]);
    }
}

void LHScene::onTouchesEnded(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        // Ropes are cut before the hook runs, so an override sees the result. The cut is the
        // straight line from start to end, whatever path the finger took. A cancelled touch cuts
        // nothing.
        cutRopesTo(touches.front()->location());
        onTouchEnded(touches.front(), event);
    }
}

void LHScene::onTouchesCancelled(const Touches& touches, Event* event) {
    if (!touches.empty()) {
        onTouchCancelled(touches.front(), event);
    }
}

void LHScene::cutRopesTo(Vec2 swipeEnd) {
    for (LHRopeJointNode* rope : holdAll<LHRopeJointNode>(*this)) {
        if (rope->canBeCut()) {
            rope->cutWithLineFromPointA(ropeCutStartPoint_, swipeEnd);
        }
    }
}

void LHScene::detectPinch(const Touch& first, const Touch& second) {
    if (!hasMoved(first) || !hasMoved(second)) {
        return;
    }
    const float distance = first.location().distanceTo(second.location());
    // The distance is stored before the directions are compared, so it also follows two fingers
    // that drag the same way, and a later pinch is measured from where they are by then.
    const float previous = std::exchange(previousPinchDistance_, distance);
    // A negative product means opposite directions on that axis. If the left finger moves by (-3,
    // 0) and the right one by (4, 0), the product is -12; a distance that was 100 is now 107, so
    // delta is 7 and the pinch is opening.
    const bool areOpposed =
        first.delta().x * second.delta().x < 0 || first.delta().y * second.delta().y < 0;
    if (previous != 0 && areOpposed) {
        didPinchAtLocation((first.location() + second.location()) / 2, distance - previous,
                           previous > distance);
    }
}

void LHScene::didPinchAtLocation(Vec2 location, float delta, bool /*closing*/) {
    for (LHCamera* camera : holdAll<LHCamera>(*this)) {
        if (isZoomable(*camera)) {
            camera->pinchZoomWithScaleDeltaAndCenter(delta < 0 ? -ZoomPerPinch : ZoomPerPinch,
                                                     toNodeSpace(location));
        }
    }
}

void LHScene::onMouseScroll(Vec2 location, Vec2 notches, Event* /*event*/) {
    // Zero needs its own case: copysign would give it a sign, and a purely sideways scroll would
    // zoom. The number of notches does not matter, so at zoom 2 a scroll up adds 0.05 whether it
    // is one notch or three.
    const float fraction = notches.y == 0 ? 0 : std::copysign(ZoomPerScroll, notches.y);
    for (LHCamera* camera : holdAll<LHCamera>(*this)) {
        if (isZoomable(*camera)) {
            camera->pinchZoomWithScaleDeltaAndCenter(camera->getZoomValue() * fraction,
                                                     toNodeSpace(location));
        }
    }
}
