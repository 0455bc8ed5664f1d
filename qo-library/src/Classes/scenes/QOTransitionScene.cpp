/*
 * Swaps scenes by way of a loading phase. `run` puts the transition on stage, `loadTexture` drops
 * the outgoing scene, and then each finished image schedules the next request until the queue is
 * empty. Only then is the incoming scene built, so both scenes' content need not be held at once.
 * `phase_` decides what `draw` shows, and a failed build leaves it at Loading.
 */
#include "scenes/QOTransitionScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Guarded.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/QOLog.h"

namespace qo {

using engine::Director;

TransitionScene::~TransitionScene() {
    // The player may close the window in the middle of loading.
    ENGINE_ASSERT(filenames_.empty() || engine::Director::instance().isEnding());
}

void TransitionScene::run() {
    ENGINE_ASSERT(Director::instance().runningScene());
    changePhase(Phase::OutScene);
    Director::instance().replaceScene(this);
}

void TransitionScene::loadTexture() {
    if (!ENGINE_ASSERT(phase_ == Phase::OutScene)) {
        return;
    }
    changePhase(Phase::Loading);
    exitOutgoingScene();
    onLoadingTextureBegan();
    loadNextTexture();
}

void TransitionScene::draw(engine::Renderer& renderer, const engine::Transform& toWorld) {
    if (phase_ == Phase::Loading) {
        return;
    }
    Scene* shown = phase_ == Phase::OutScene ? outgoingScene() : incomingScene();
    if (ENGINE_ASSERT(shown)) {
        shown->visit(renderer, toWorld);
    }
}

void TransitionScene::changePhase(Phase phase) {
    // Set before the hook runs, so an override that asks for the current phase gets the new one.
    phase_ = phase;
    onPhaseChanged(phase);
}

void TransitionScene::loadNextTexture() {
    if (filenames_.empty()) {
        onLoadingTextureEndedCallback();
        return;
    }
    // The name leaves the queue when its load starts, so `getFilenames` does not count the image
    // in progress.
    const std::string fileName = std::move(filenames_.front());
    filenames_.pop_front();
    // Another scene may replace this one before the file is decoded.
    engine::TextureCache::instance().addImageAsync(
        fileName, [self = engine::WeakPtr(this), fileName](engine::Texture* texture) {
            if (self && self->isRunning()) {
                self->onTextureLoadedCallback(fileName, texture);
            }
        });
}

void TransitionScene::onTextureLoadedCallback(const std::string& fileName,
                                              engine::Texture* texture) {
    onTextureLoaded(fileName, texture);
    // The pause lets a frame pass between images. A null texture does not stop the chain. The
    // action belongs to this node, which makes the bare `this` usable.
    runAction(engine::actions::callAfter(Director::instance().frameInterval(),
                                         [this] { loadNextTexture(); }));
}

void TransitionScene::onLoadingTextureEndedCallback() {
    Scene* scene = nullptr;
    if (ENGINE_ASSERT(inSceneCallback_)) {
        // `scene` stays null unless the callback delivers one, and the check below handles that.
        engine::runGuarded([&] { scene = inSceneCallback_(); });
    }
    if (!scene) {
        logError("The transition's incoming scene could not be built.");
        if (failureCallback_) {
            failureCallback_();
        }
        return;
    }
    // The order matters: the scene must be in place before the hook hears of it and before the
    // InScene phase has `draw` ask for it.
    setIncomingScene(scene);
    Director::instance().skipNextFrameTime();
    onLoadingTextureEnded();
    changePhase(Phase::InScene);
}

TransitionScene::Builder& TransitionScene::Builder::setInSceneCallback(InSceneCallback callback) {
    inSceneCallback_ = std::move(callback);
    return *this;
}

TransitionScene::Builder&
TransitionScene::Builder::setFailureCallback(std::function<void()> callback) {
    failureCallback_ = std::move(callback);
    return *this;
}

TransitionScene::Builder& TransitionScene::Builder::addImageFilename(const std::string& fileName) {
    filenames_.push_back(fileName);
    return *this;
}

TransitionScene::Builder&
TransitionScene::Builder::addImageFilenames(const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) {
        // Goes through the virtual method, so that a builder which skips cached images does so for
        // lists too.
        addImageFilename(fileName);
    }
    return *this;
}

TransitionScene* TransitionScene::Builder::build() const {
    TransitionScene* transition = create();
    if (!transition->init()) {
        return nullptr;
    }
    // Copies, so the builder can build again. They are set after `init`, which therefore still
    // sees an empty queue.
    transition->inSceneCallback_ = inSceneCallback_;
    transition->failureCallback_ = failureCallback_;
    transition->filenames_ = filenames_;
    return transition;
}

TransitionScene* TransitionScene::Builder::create() const {
    return engine::make<TransitionScene>();
}

bool TransitionScene::Builder::isCached(const std::string& fileName) {
    return engine::TextureCache::instance().find(fileName) != nullptr;
}

} // namespace qo
