#pragma once

#include "engine/scene/TransitionScene.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

namespace qo {

/// Stands in for the running scene while the next one's images load in the background, one a frame
/// at most, and only then builds that scene. A subclass calls `loadTexture` once it is on stage,
/// shows the progress, and calls `finish` some time after `onLoadingTextureEnded`.
class TransitionScene : public engine::TransitionScene {
public:
    /// Showing the outgoing scene, neither, the incoming scene.
    enum class Phase { OutScene, Loading, InScene };
    using InSceneCallback = std::function<engine::Scene*()>;

    class Builder;
    template <class Transition>
    class BuilderOf;

    ~TransitionScene() override;

    /// Has the director put this transition in the running scene's place.
    void run();
    /// Takes the outgoing scene off stage and starts loading.
    void loadTexture();

    /// The images still to load.
    const std::deque<std::string>& getFilenames() const { return filenames_; }
    Phase getCurrentPhase() const { return phase_; }

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

protected:
    /// `texture` is null when the file could not be loaded.
    virtual void onTextureLoaded(const std::string& /*fileName*/, engine::Texture* /*texture*/) {}
    virtual void onLoadingTextureBegan() {}
    /// The incoming scene has been built and has entered.
    virtual void onLoadingTextureEnded() {}
    virtual void onPhaseChanged(Phase /*phase*/) {}

private:
    void changePhase(Phase phase);
    void loadNextTexture();
    void onTextureLoadedCallback(const std::string& fileName, engine::Texture* texture);
    void onLoadingTextureEndedCallback();

    InSceneCallback inSceneCallback_;
    std::function<void()> failureCallback_;
    std::deque<std::string> filenames_;
    Phase phase_ = Phase::OutScene;
};

/// Collects what a transition needs. The setters chain.
class TransitionScene::Builder {
public:
    virtual ~Builder() = default;

    /// Required: builds the incoming scene once the images are loaded.
    virtual Builder& setInSceneCallback(InSceneCallback callback);
    /// Called in place of `onLoadingTextureEnded` when no scene could be built. The transition
    /// stays on stage, with input off, until this callback replaces it with some other scene.
    Builder& setFailureCallback(std::function<void()> callback);
    virtual Builder& addImageFilename(const std::string& fileName);
    virtual Builder& addImageFilenames(const std::vector<std::string>& fileNames);

    /// A transition that the pool holds, ready to `run`; null when its `init` fails.
    virtual TransitionScene* build() const;

protected:
    /// A transition that the pool holds (see `engine::make`), not yet initialised.
    virtual TransitionScene* create() const;

    static bool isCached(const std::string& fileName);

private:
    InSceneCallback inSceneCallback_;
    std::function<void()> failureCallback_;
    std::deque<std::string> filenames_;
};

/// The builder of a subclass. It leaves out the images that are in the texture cache already.
template <class Transition>
class TransitionScene::BuilderOf : public TransitionScene::Builder {
public:
    Builder& addImageFilename(const std::string& fileName) override {
        return isCached(fileName) ? *this : Builder::addImageFilename(fileName);
    }

protected:
    TransitionScene* create() const override { return engine::make<Transition>(); }
};

} // namespace qo
