#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "scenes/QOGesture.h"
#include "widgets/QOBackButtonListener.h"

class EpisodeLayer;
class ZoomInButton;

namespace engine {
class Label;
class Scene;
} // namespace engine

/// The world map: one episode's layer under the clouds, to pan and to pinch, with the counters and
/// buttons over it.
class WorldScene : public engine::Node,
                   public qo::Gesture,
                   public qo::BackButtonListener<WorldScene>,
                   public LayoutOwner {
public:
    /// Its name in analytics, also for everything that stands on it.
    static constexpr const char* Screen = "World scene";

    class Builder;
    class Transition;

    static WorldScene* create(int level, bool openInvitation);
    WorldScene(int level, bool openInvitation) : level_(level), openInvitation_(openInvitation) {}

    /// The player's gift code: 8 hexadecimal digits that follow from the device.
    static std::string genGiftCode();

    void updateStarsCount();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void pause() override;
    void resume() override;
    void update(float frameTime) override { Gesture::update(frameTime); }

    /// Returns to the home scene.
    void onBackButtonPressed() override;

private:
    static void openScene(int level, bool openInvitation);
    static engine::Scene* createScene(int level, bool openInvitation);

    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void setUpCamera();
    void pointAtFirstLevel(const EpisodeLayer& layer);

    void onCollideWithBorders(Border border) override;
    float getMinZoomValue() const override { return minZoom_; }
    float getMaxZoomValue() const override { return 1.5F * minZoom_; }
    float getViewDistanceRatio() const override { return 2; }
    float getAutoPanThreshold() const override { return 2; }
    float getAutoPanMaxDist() const override { return 80; }
    float getAutoPanDistDecay() const override { return 5; }
    bool doesStopAutoPanWhenCollideHorizontalBorders() const override { return false; }

    int level_;
    bool openInvitation_;
    /// The camera starts from the whole map fitted into the window; at this zoom it fills the
    /// height.
    float minZoom_ = 1;

    ZoomInButton* backButton_ = nullptr;
    ZoomInButton* giftCodeButton_ = nullptr;
    Node* starNode_ = nullptr;
    Node* starSprite_ = nullptr;
    Node* starSpriteShadow_ = nullptr;
    engine::Label* starLabel_ = nullptr;
    Node* episodeLayer_ = nullptr;
    Node* episodeContainer_ = nullptr;
    Node* cloudLayer_ = nullptr;
    Node* cloudContainer_ = nullptr;
    Node* upperCloudLayer_ = nullptr;
    Node* upperCloudContainer_ = nullptr;
};

/// The one way into the map: `WorldScene::Builder().setLookAtLevel(37).open()`.
class WorldScene::Builder {
public:
    /// The level to centre on, which also picks the episode. With 0, as at first, the stored
    /// `LookAtMode` chooses between the next level and the one played last.
    Builder& setLookAtLevel(int level);
    /// Whether a player who is logged in to Facebook is asked to invite friends on arriving.
    Builder& openInvitationDialog(bool open);

    /// Replaces the running scene, behind the curtain.
    void open() const;

private:
    int lookAtLevel_ = 0;
    bool openInvitation_ = false;
};
