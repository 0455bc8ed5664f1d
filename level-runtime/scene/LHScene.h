#pragma once

#include "base/LHDevice.h"
#include "engine/scene/Scene.h"
#include "nodes/LHLevelNode.h"
#include "physics/LHContactInfo.h"

#include <functional>
#include <map>
#include <memory>

struct b2Vec2;
class b2World;
class LHAnimation;
class LHBackUINode;
class LHBox2dCollisionHandling;
class LHGameWorldNode;
class LHRopeJointNode;
class LHUINode;

namespace engine {
class Event;
class EventListener;
class Touch;
} // namespace engine

/// The scene that one level file becomes. The runtime reports input, contacts, rope cuts and the
/// ends of animations to its hooks, which a game overrides.
class LHScene : public LHLevelNode<engine::Scene> {
public:
    /// Makes a node from its entry as a child of `parent`, like `LHSprite::nodeWithDictionary`.
    using NodeCreator =
        std::function<engine::Node*(const LHDictionary& entry, engine::Node* parent)>;
    using Touches = std::vector<engine::Touch*>;

    /// Null, with an error line, when the file is missing, is malformed, or lacks its devices or
    /// its game world node. Any other bad piece is left out.
    static LHScene* createWithContentOfFile(const std::string& path);
    /// The level scene that the node is in, or that it is; null for null.
    static LHScene* of(const engine::Node* node);

    LHScene();
    ~LHScene() override;

    /// Call it once. The scene's name becomes `path`.
    virtual bool initWithContentOfFile(const std::string& path);
    bool isLoading() const { return loadingInProgress_; }
    bool isScene() const override { return true; }

    // Layers. A level that has loaded has a game world node; the other two may be null.

    LHGameWorldNode* getGameWorldNode() const;
    LHUINode* getUINode() const;
    LHBackUINode* getBackUINode() const;
    /// Whether the node is placed from the design area, and not from a parent node's centre.
    bool isTopLevel(const engine::Node& node) const;

    // The design area, which is centred in the window

    engine::Size getDesignResolutionSize() const { return designResolutionSize_; }
    engine::Vec2 getDesignOffset() const { return designOffset_; }
    /// Design units are fractions of the design size, from the top left corner.
    engine::Vec2 pointFromDesignUnits(engine::Vec2 units) const;
    /// Its origin is the top left corner and its height negative. Empty when the level has none.
    engine::Rect getGameWorldRect() const { return gameWorldRect_; }
    std::string getCurrentDeviceSuffix() const;

    // Physics, once the level has loaded

    b2World* getBox2dWorld() const;
    /// Metres per second squared.
    engine::Vec2 getGlobalGravity() const;
    void setGlobalGravity(engine::Vec2 gravity);
    /// See `LHGameWorldNode::StepSettings`. A step that takes no time is refused.
    void setBox2dFixedTimeStep(float seconds);
    void setBox2dMinimumTimeStep(float seconds);
    void setBox2dVelocityIterations(int count);
    void setBox2dPositionIterations(int count);

    /// Points per metre.
    static float getPtm();
    static b2Vec2 metersFromPoint(engine::Vec2 point);
    static float metersFromValue(float points);
    static engine::Vec2 pointFromMeters(b2Vec2 meters);
    static float valueFromMeters(float meters);

    // What nodes ask for as they load

    /// The polygons that the level holds under the UUID; empty when it holds none.
    LHArray tracedFixturesWithUUID(std::string_view uuid) const;
    /// The content of "<name>.plist" in the level's folder; it does not exist when unreadable.
    LHDictionary assetInfoForFile(const std::string& assetFileName) const;
    /// Whether the sheet has been read into this scene, with or without bodies.
    bool hasEditorBodyInfoForImageFilePath(const std::string& imagePath) const;
    LHDictionary getEditorBodyInfoForSpriteName(const std::string& spriteName,
                                                const std::string& imagePath) const;
    /// The first body that exists for a frame stays.
    void setEditorBodyInfoForSpriteName(const std::string& spriteName, const std::string& imagePath,
                                        const LHDictionary& body);
    /// Has the node's `lateLoading` called once every body of the level exists.
    void addLateLoadingNode(engine::Node* node) { lateLoadingNodes_.emplace_back(node); }

    // Hooks

    /// Asked for each entry with a "subclassNodeType". Without a function the standard class of
    /// `lhType` is made, after a warning.
    virtual NodeCreator createNodeObjectForSubclassWithName(const std::string& subclassType,
                                                            const std::string& lhType);

    /// After an animation's last pass, and after each of its other passes.
    virtual void didFinishedPlayingAnimation(LHAnimation* /*animation*/) {}
    virtual void didFinishedRepetitionOnAnimation(LHAnimation* /*animation*/) {}
    virtual void didCutRopeJoint(LHRopeJointNode* /*joint*/) {}

    /// Asked inside the step, for that step only, while bodies cannot be made or moved.
    virtual bool shouldDisableContactBetweenNodes(engine::Node* /*a*/, engine::Node* /*b*/) {
        return false;
    }
    /// Called after the step, free to remove nodes. A touch begins once without an impulse, and
    /// again in every step that solves it. No hook hears of a node that has been removed.
    virtual void didBeginContact(const LHContactInfo& /*contact*/) {}
    virtual void didBeginContactBetweenNodes(engine::Node* /*a*/, engine::Node* /*b*/,
                                             engine::Vec2 /*point*/, float /*impulse*/) {}
    virtual void didEndContact(const LHContactInfo& /*contact*/) {}
    virtual void didEndContactBetweenNodes(engine::Node* /*a*/, engine::Node* /*b*/) {}

    // Input, heard between `onEnter` and `onExit`. The hooks for all touches call those for the
    // first one; they also cut ropes along a swipe, and notice a pinch.

    void onEnter() override;
    void onExit() override;
    virtual void onTouchesBegan(const Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const Touches& touches, engine::Event* event);
    virtual void onTouchesEnded(const Touches& touches, engine::Event* event);
    virtual void onTouchesCancelled(const Touches& touches, engine::Event* event);
    virtual bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }
    virtual void onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    virtual void onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
    /// Both zoom the active cameras that allow it. `delta` is the change in the fingers' distance.
    virtual void onMouseScroll(engine::Vec2 location, engine::Vec2 notches, engine::Event* event);
    virtual void didPinchAtLocation(engine::Vec2 location, float delta, bool closing);

protected:
    void loadGameWorldInfoFromDictionary(const LHDictionary& level);
    void loadGlobalGravityFromDictionary(const LHDictionary& level);
    void loadPhysicsBoundariesFromDictionary(const LHDictionary& level);
    void createPhysicsBoundarySectionFrom(engine::Vec2 from, engine::Vec2 to,
                                          const std::string& name);
    void performLateLoading();

private:
    using BodiesByFrame = std::map<std::string, LHDictionary>;

    bool loadDevices(const LHDictionary& level);
    void loadStage(const LHDictionary& level, const std::string& path);
    void cutRopesTo(engine::Vec2 swipeEnd);
    void detectPinch(const engine::Touch& first, const engine::Touch& second);
    std::optional<engine::Rect> rectForThisScreen(const LHDictionary& rectsByScreen) const;

    std::vector<LHDevice> devices_;
    engine::Size designResolutionSize_;
    engine::Vec2 designOffset_;
    engine::Rect gameWorldRect_;
    LHDictionary tracedFixtures_;
    std::map<std::string, BodiesByFrame> editorBodyInfo_;

    mutable engine::WeakPtr<LHGameWorldNode> gameWorldNode_;
    mutable engine::WeakPtr<LHUINode> uiNode_;
    mutable engine::WeakPtr<LHBackUINode> backUINode_;
    std::vector<engine::WeakPtr<engine::Node>> lateLoadingNodes_;
    bool loadingInProgress_ = false;
    std::unique_ptr<LHBox2dCollisionHandling> collisionHandling_;

    engine::WeakPtr<engine::EventListener> touchListener_;
    engine::WeakPtr<engine::EventListener> mouseListener_;
    engine::Vec2 ropeCutStartPoint_;
    /// Between the fingers when they last both moved; 0 until they have.
    float previousPinchDistance_ = 0;
};
