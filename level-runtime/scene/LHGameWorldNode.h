#pragma once

#include "nodes/LHLayerNode.h"
#include "physics/LHContactQueue.h"

#include <functional>
#include <map>
#include <memory>

class LHBox2dWorld;

/// The layer under which everything physical lives. It owns the Box2D world and advances it in
/// whole fixed steps, so a level plays out the same at any frame rate. Cameras move and scale it.
class LHGameWorldNode : public LHLayerNode {
public:
    /// The custom event before every step. Its payload is the step's seconds, a `float`.
    static constexpr const char* StepUpdatedEvent = "__step__updated__";

    struct StepSettings {
        /// Seconds; above 0.
        float fixedTimeStep = 1.0F / 120;
        /// A step is due when no more than this is missing from it.
        float minimumTimeStep = 1.0F / 600;
        int velocityIterations = 8;
        int positionIterations = 8;
    };

    static LHGameWorldNode* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    /// The game world of the level that the node is in; null when it is in none.
    static LHGameWorldNode* of(const engine::Node* node);
    LHGameWorldNode();
    ~LHGameWorldNode() override;

    /// Lives as long as this node. Include "physics/LHBox2dWorld.h" to use it.
    LHBox2dWorld* getBox2dWorld() const { return box2dWorld_.get(); }
    /// Metres per second squared.
    engine::Vec2 getGravity() const;
    void setGravity(engine::Vec2 gravity);

    StepSettings& stepSettings() { return settings_; }
    /// The steps taken since the level started.
    int stepCount() const { return stepCount_; }
    /// The scaled seconds that the world has run since the level started, steps taken or not. It
    /// stands still while the node is paused, at time scale 0, and in a frame that takes no time.
    double runningTime() const { return runningTime_; }
    /// The factor on the frame time; at 0 the world stands still.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Runs the callback right after the step with that number, which then is its frame's last.
    /// A number that is taken, or has passed, drops the callback.
    void schedule(int stepNumber, std::function<void()> callback);
    using Node::schedule;

    /// Takes the steps that are due after `frameTime` more seconds. Each is announced, taken, and
    /// followed by its contacts, all begins before all ends.
    void step(float frameTime);

    void scheduleDidBeginContact(LHContactInfo contact) { beginContacts_.add(std::move(contact)); }
    void scheduleDidEndContact(LHContactInfo contact) { endContacts_.add(std::move(contact)); }
    void removeScheduledContactsWithNode(const engine::Node* node);

    /// Both do nothing while the level is loading.
    void setPosition(engine::Vec2 position) override;
    void setScaleXY(engine::Vec2 scale) override;

    void onEnter() override;
    void update(float frameTime) override { step(frameTime); }
    bool isGameWorldNode() const override { return true; }

private:
    bool isLevelLoading() const;
    void afterStep();
    bool runDueCallback();

    std::unique_ptr<LHBox2dWorld> box2dWorld_;
    StepSettings settings_;
    int stepCount_ = 0;
    float timeScale_ = 1;
    double runningTime_ = 0;
    /// Scaled frame time that no step has used yet.
    float timeAccumulator_ = 0;
    std::map<int, std::function<void()>> scheduledCallbacks_;
    LHContactQueue beginContacts_;
    LHContactQueue endContacts_;
};
