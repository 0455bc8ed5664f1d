#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class View;

/// Runs the frames and holds the scene on stage. There is one, and it lasts for the process.
class Director {
public:
    /// A longer stall counts as this many seconds.
    static constexpr float MaxFrameTime = 0.25F;

    static Director& instance();

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    EventDispatcher& events() { return *events_; }
    Renderer& renderer() { return *renderer_; }

    /// The platform owns a view that it sets, and sets another or null before it destroys it.
    void setView(View* view);
    /// Keeps a view that the game has made, until another is set.
    void adoptView(std::unique_ptr<View> view);
    View* view() const { return view_; }
    /// In points; empty without a view.
    Size windowSize() const;

    /// Pixels per point of the pictures.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    /// The seconds that the platform aims to leave between frames.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    Scene* runningScene() const { return running_.get(); }
    /// The scene that `replaceScene` has named and that is not on stage yet.
    Scene* nextScene() const { return next_.get(); }
    /// Whether a scene waits to come on stage or a transition is running.
    bool isChangingScene() const;
    /// Puts the scene on stage in the next frame, the first scene included. The last call wins.
    void replaceScene(Scene* scene);

    /// One frame, `elapsed` seconds after the last: actions, updates and timers; posted tasks; a
    /// pending scene change; drawing; the release pool. The platform delivers input before it.
    void runFrame(float elapsed);
    /// What the current frame counts as its time.
    float frameTime() const { return frameTime_; }
    /// Has the next frame take no time, so that a load does not count as play.
    void skipNextFrameTime() { skipsFrameTime_ = true; }

    /// While suspended `runFrame` does nothing; the first frame after it takes no time.
    void setSuspended(bool suspended);
    bool isSuspended() const { return suspended_; }

    /// Asks the platform to end the game after this frame.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    /// Takes every scene off stage and lets go of it. The platform calls it once the loop is over.
    void shutDown();

private:
    Director();
    ~Director();

    void changeScene();
    void drawScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<Renderer> renderer_;
    View* view_ = nullptr;
    std::unique_ptr<View> ownView_;

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;

    float contentScale_ = 1;
    float frameInterval_ = 1.0F / 60;
    float frameTime_ = 0;
    bool skipsFrameTime_ = true;
    bool suspended_ = false;
    bool ending_ = false;
};

} // namespace engine
