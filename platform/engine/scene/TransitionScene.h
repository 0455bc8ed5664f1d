#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that stands between two others and holds both. While it is on stage no event is
/// dispatched. It, not the director, exits the outgoing scene and enters the incoming one, each
/// exactly once; a subclass says when, draws what it likes, and ends with `finish`.
class TransitionScene : public Scene {
public:
    /// The incoming scene may be set later. The outgoing scene is the one running now.
    explicit TransitionScene(Scene* incoming = nullptr);

    Scene* incomingScene() const { return incoming_; }
    Scene* outgoingScene() const { return outgoing_; }

    /// Has the director put the incoming scene in this one's place.
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    /// Enters the scene at once when the transition is on stage, otherwise together with it.
    void setIncomingScene(Scene* scene);
    /// Takes the outgoing scene off stage early; otherwise it leaves with the transition.
    void exitOutgoingScene();

private:
    friend class Director;

    void enterIncomingScene();
    bool hasHandedOver() const;

    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
};

} // namespace engine
