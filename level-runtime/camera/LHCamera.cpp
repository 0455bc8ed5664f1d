/*
 * Shows part of the game world by moving and scaling the world node. A requested position passes
 * through following, look-at and bounds, in that order, and `setSceneView` writes the outcome to
 * the world node if this camera is active. Such a position is the screen's centre less the viewed
 * point times the zoom, not the viewed point itself. The zoom has no field here: it is the world
 * node's scale. A visit updates the dead zone, plays the animation, places the camera and then
 * sets the view.
 */
#include "camera/LHCamera.h"

#include "base/LHUtils.h"
#include "nodes/LHNodeTransform.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <algorithm>

using namespace engine;
using LHNodeTransform::anchorInSpaceOf;

template <class T>
LHCamera::Transition<T>::Transition(T from, T to, float duration)
    : from(from), to(to), duration(duration), startTime(LHUtils::LHMillisecondNow()) {}

template <class T>
float LHCamera::Transition<T>::progress() const {
    return LHUtils::progressSince(startTime, duration);
}

LHCamera* LHCamera::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHCamera>(entry, parent);
}

bool LHCamera::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    followed_.setUUID(entry.stringForKey("followedNodeUUID"));
    active_ = entry.boolForKey("activeCamera");
    restricted_ = entry.boolForKey("restrictToGameWorld");
    createAnimationsFromDictionary(entry);

    // The file gives the point to look at.
    const Size screen = screenSize();
    // With the screen's centre at (240,160), looking at (100,50) needs the world at (140,110).
    setPosition(transformToRestrictivePosition(screen.center() - position()));

    const Size bounds = LHScene::of(this)->getGameWorldRect().size;
    const float width = std::abs(bounds.width);
    const float height = std::abs(bounds.height);
    if (restricted_ && width * height > 0 && (screen.width < width || screen.height < height)) {
        // The larger ratio keeps the world covering the screen both ways. A 480 by 320 screen on a
        // 960 by 400 world gives 0.5 and 0.8, so 0.8. The test on the product above rules out a
        // division by zero.
        minimumZoom_ = std::max(screen.width / width, screen.height / height);
    }
    if (entry.has("offset")) {
        loadViewSettings(entry);
    }
    return true;
}

void LHCamera::loadViewSettings(const LHDictionary& entry) {
    zoomsOnPinchOrScroll_ = entry.boolForKey("zoomOnPinchOrScroll");
    lockX_ = entry.boolForKey("lockX");
    lockY_ = entry.boolForKey("lockY");
    importantAreaUnit_ = entry.sizeForKey("importantArea");
    smoothMovement_ = entry.boolForKey("smoothMovement");
    offsetUnit_ = entry.pointForKey("offset");
    // This comes last, since it works out a view from the locks and the offset read above.
    setZoomValue(entry.floatForKey("zoomValue"));
}

LHGameWorldNode* LHCamera::world() const {
    return LHGameWorldNode::of(this);
}

Size LHCamera::screenSize() const {
    return LHScene::of(this)->contentSize();
}

void LHCamera::setActive(bool active) {
    if (const LHScene* scene = LHScene::of(this)) {
        for (LHCamera* camera : scene->getChildrenOfType<LHCamera>()) {
            camera->resetActiveState();
        }
    }
    // Set after the loop, so that resetting the scene's cameras cannot undo it.
    active_ = active;
    setSceneView();
}

void LHCamera::setRestrictedPosition(Vec2 position) {
    const Vec2 allowed = active_ ? transformToRestrictivePosition(position) : position;
    // A locked axis keeps the requested coordinate, even one outside the bounds.
    setPosition({lockX_ ? position.x : allowed.x, lockY_ ? position.y : allowed.y});
}

Vec2 LHCamera::transformToRestrictivePosition(Vec2 requested) {
    // Look-at replaces the result of following, and the bounds come last so that they limit both.
    // The look-at step also updates `viewCenter_` and may end a finished reset, so a call here is
    // not a mere query.
    return world() ? applyBounds(applyLookAt(applyFollowing(requested))) : requested;
}

Vec2 LHCamera::applyFollowing(Vec2 position) const {
    const Node* followed = followedNode();
    if (!followed) {
        return position;
    }
    const Vec2 place = anchorInSpaceOf(followed, world());
    // With the centre at (240,160), a zoom of 2 and no dead zone offset, a node at (300,100) gives
    // (-360,-40).
    const Vec2 centred = screenSize().center() - place * getZoomValue() - deadZone_.offset();
    return Vec2{lockX_ ? position.x : centred.x, lockY_ ? position.y : centred.y} +
           screenSize().pointAt(offsetUnit_);
}

Vec2 LHCamera::applyLookAt(Vec2 position) {
    const Vec2 screenCenter = screenSize().center();
    // Undoes the formula for a position: at zoom 2, (240 + 360) / 2 is 300 again.
    viewCenter_ = (screenCenter - position) / getZoomValue();
    // The flag is set together with a new `lookAt_` and cleared together with it, so the pointer
    // is not empty here.
    if (resettingLookAt_ && lookAt_->progress() >= 1) {
        resettingLookAt_ = false;
        lookAt_.reset();
    }
    if (!lookAt_) {
        return position;
    }
    if (resettingLookAt_) {
        // The target is renewed at each call, so the reset ends on the centre that following gives
        // by then, without a jump.
        lookAt_->to = viewCenter_;
    } else if (const Node* node = lookAtNode_.get()) {
        lookAt_->to = anchorInSpaceOf(node, world());
    }
    viewCenter_ = mix(lookAt_->from, lookAt_->to, lookAt_->progress());
    return screenCenter - viewCenter_ * getZoomValue();
}

Vec2 LHCamera::applyBounds(Vec2 position) const {
    const Rect bounds = LHScene::of(this)->getGameWorldRect();
    // An empty rectangle means that the world has no limits.
    if (!restricted_ || bounds == Rect()) {
        return position;
    }
    // The rectangle's height is negative. In a world that is smaller than the screen, the limits of
    // its left and top edges win.
    const Vec2 topLeft = bounds.origin * getZoomValue();
    const Vec2 bottomRight = Vec2{bounds.maxX(), bounds.maxY()} * getZoomValue();
    const Size screen = screenSize();
    // For a world from 0 to 960 across, a screen 480 wide and zoom 1, x is held between -480 and
    // 0, so -700 becomes -480.
    return {std::min(std::max(position.x, screen.width - bottomRight.x), -topLeft.x),
            std::max(std::min(position.y, -bottomRight.y), screen.height - topLeft.y)};
}

void LHCamera::setSceneView() {
    if (!active_ || !world()) {
        return;
    }
    const Vec2 view = transformToRestrictivePosition(position());
    if (zoom_) {
        // Read once for both uses. A second reading might reach 1 after a smaller scale was set,
        // and the zoom would stop short of its target.
        const float progress = zoom_->progress();
        world()->setScale(mix(zoom_->from, zoom_->to, progress));
        if (progress >= 1) {
            zoom_.reset();
        }
    }
    world()->setPosition(view);
}

void LHCamera::performVisit() {
    if (!active_) {
        return;
    }
    if (const Node* followed = followedNode()) {
        const Vec2 area =
            screenSize().pointAt({importantAreaUnit_.width, importantAreaUnit_.height});
        // The dead zone is brought up to date before the camera is placed, because
        // `applyFollowing` subtracts its offset.
        deadZone_.follow(followed->position(), {area.x, area.y}, smoothMovement_);
    }
    visitActiveAnimation();
    if (const Node* followed = followedNode()) {
        setRestrictedPosition(transformToRestrictivePosition(followed->position()));
    }
    setSceneView();
}

void LHCamera::prepareVisit() {
    performVisit();
    visited_ = true;
}

float LHCamera::getZoomValue() const {
    const Node* gameWorld = world();
    return gameWorld ? gameWorld->scaleX() : 1;
}

void LHCamera::setZoomValue(float zoom) {
    if (Node* gameWorld = world()) {
        const Vec2 view = transformToRestrictivePosition(position());
        gameWorld->setScale(zoom);
        gameWorld->setPosition(view);
    }
}

void LHCamera::zoomByValueInSeconds(float delta, float duration) {
    // Counts from the present scale, not from the target of a running zoom: at 1.5 on the way to
    // 2, a delta of 1 aims at 2.5.
    zoomToValueInSeconds(getZoomValue() + delta, duration);
}

void LHCamera::zoomToValueInSeconds(float zoom, float duration) {
    if (active_) {
        // Replaces a running zoom and starts from the scale it has reached. The target is raised
        // to the minimum if it lies below.
        zoom_.emplace(getZoomValue(), std::max(zoom, minimumZoom_), duration);
    }
}

void LHCamera::pinchZoomWithScaleDeltaAndCenter(float delta, Vec2 center) {
    Node* gameWorld = world();
    if (!gameWorld) {
        return;
    }
    // Taken before the scale changes, as it must be the world point now under the fingers.
    const Vec2 pivot = LHNodeTransform::convertToNodeSpaceAR(gameWorld, center);
    const float before = getZoomValue();
    const float after = std::max(before + delta, minimumZoom_);
    gameWorld->setScale(after);
    if (pivot.isFinite()) {
        // Keeps the pivot still on the screen. With the pivot at x 100 and a zoom from 1 to 1.5,
        // the world moves by -50, and 150 - 50 is 100 as before. Bounds and following may still
        // alter this.
        setRestrictedPosition(position() + pivot * (before - after));
    }
    performVisit();
}

void LHCamera::lookAtPositionInSeconds(Vec2 point, float duration) {
    // A look-at stays in force after it reaches its target, so another is ignored until a reset
    // has run its course.
    if (!lookAt_) {
        lookAt_.emplace(viewCenter_, point, duration);
    }
}

void LHCamera::lookAtNodeInSeconds(Node* node, float duration) {
    if (!lookAt_) {
        lookAtNode_.set(node);
        // The target is only a placeholder: `applyLookAt` replaces it with the node's place at
        // each call. If the link becomes null, the last place remains the target.
        lookAt_.emplace(viewCenter_, viewCenter_, duration);
    }
}

void LHCamera::resetLookAtInSeconds(float duration) {
    if (lookAt_) {
        lookAtNode_.set(nullptr);
        // Starts from the centre shown now, so a reset in the middle of a look-at does not jump.
        lookAt_.emplace(viewCenter_, viewCenter_, duration);
        resettingLookAt_ = true;
    }
}
