#pragma once

#include "camera/LHDeadZone.h"
#include "nodes/LHAnimatedNode.h"
#include "nodes/LHNodeLink.h"

#include <cstdint>
#include <optional>

class LHGameWorldNode;

/// Decides which part of a level is seen, by moving and scaling the game world node each frame
/// while it is active. Its own position is the one that it wants the game world node to take.
///
/// Zooms and look-ats run on the wall clock, and their durations are in milliseconds.
class LHCamera : public LHAnimatedNode<> {
public:
    static LHCamera* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    LHCamera() : followed_(*this), lookAtNode_(*this) {}

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isCamera() const override { return true; }

    /// An inactive camera does nothing, and its animations stand still.
    bool isActive() const { return active_; }
    /// Makes every other camera of the level inactive.
    void setActive(bool active);
    void resetActiveState() { active_ = false; }
    bool wasVisited() const { return visited_; }

    // Following

    /// Null when there is none, or it has left the level.
    engine::Node* followedNode() const { return followed_.get(); }
    void followNode(engine::Node* node) { followed_.set(node); }
    /// Whether the view stays inside the scene's game world rectangle.
    bool restrictedToGameWorld() const { return restricted_; }
    void setRestrictedToGameWorld(bool restricted) { restricted_ = restricted; }
    /// The shift of the followed view, and the size of its dead zone, in fractions of the screen.
    engine::Vec2 getOffsetUnit() const { return offsetUnit_; }
    void setOffsetUnit(engine::Vec2 offset) { offsetUnit_ = offset; }
    engine::Size getImportantAreaUnit() const { return importantAreaUnit_; }
    void setImportantAreaUnit(engine::Size area) { importantAreaUnit_ = area; }
    /// On a locked axis the requested position holds, and the followed node is not centred.
    bool getLockX() const { return lockX_; }
    void setLockX(bool locked) { lockX_ = locked; }
    bool getLockY() const { return lockY_; }
    void setLockY(bool locked) { lockY_ = locked; }
    bool getSmoothMovement() const { return smoothMovement_; }
    void setSmoothMovement(bool smooth) { smoothMovement_ = smooth; }

    // Moving

    /// `setPosition` under the camera's rules, if it is active.
    void setRestrictedPosition(engine::Vec2 position);
    /// What becomes of a requested position through following, looking at and the world's bounds.
    engine::Vec2 transformToRestrictivePosition(engine::Vec2 requested);
    /// Moves the game world node to the camera's position, and takes a zoom further.
    void setSceneView();
    /// One frame's work.
    void performVisit();
    void prepareVisit() override;

    // Zooming. The zoom is the game world node's scale.

    float getZoomValue() const;
    /// Unlike the other ways to zoom, this one knows no minimum.
    void setZoomValue(float zoom);
    void zoomByValueInSeconds(float delta, float duration);
    void zoomToValueInSeconds(float zoom, float duration);
    bool usePinchOrScrollWheelToZoom() const { return zoomsOnPinchOrScroll_; }
    void setUsePinchOrScrollWheelToZoom(bool zooms) { zoomsOnPinchOrScroll_ = zooms; }
    /// What lies under `center`, a point of the scene, stays there.
    void pinchZoomWithScaleDeltaAndCenter(float delta, engine::Vec2 center);

    // Looking at. The view glides to a place of the game world and stays there until it is reset;
    // meanwhile it cannot be sent elsewhere.

    bool isLookingAt() const { return lookAt_.has_value(); }
    void lookAtPositionInSeconds(engine::Vec2 point, float duration);
    void lookAtNodeInSeconds(engine::Node* node, float duration);
    void resetLookAt() { resetLookAtInSeconds(0); }
    void resetLookAtInSeconds(float duration);

private:
    /// A change from one value to another, which starts when it is made.
    template <class T>
    struct Transition {
        Transition(T from, T to, float duration);
        float progress() const;

        T from;
        T to;
        float duration;
        std::uint64_t startTime;
    };

    void loadViewSettings(const LHDictionary& entry);
    /// Null when the camera is in no level.
    LHGameWorldNode* world() const;
    engine::Size screenSize() const;

    // The steps of `transformToRestrictivePosition`.
    engine::Vec2 applyFollowing(engine::Vec2 position) const;
    engine::Vec2 applyLookAt(engine::Vec2 position);
    engine::Vec2 applyBounds(engine::Vec2 position) const;

    bool active_ = false;
    bool visited_ = false;
    bool restricted_ = false;

    LHNodeLink followed_;
    engine::Vec2 offsetUnit_;
    engine::Size importantAreaUnit_;
    bool lockX_ = false;
    bool lockY_ = false;
    bool smoothMovement_ = false;
    LHDeadZone deadZone_;

    bool zoomsOnPinchOrScroll_ = false;
    float minimumZoom_ = 0.1F;
    std::optional<Transition<float>> zoom_;

    /// The point of the game world that the camera wants at the middle of the screen.
    engine::Vec2 viewCenter_;
    std::optional<Transition<engine::Vec2>> lookAt_;
    LHNodeLink lookAtNode_;
    bool resettingLookAt_ = false;
};
