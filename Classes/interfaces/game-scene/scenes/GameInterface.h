#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "widgets/QOBackButtonListener.h"

#include <array>

class GameScene;
class PowerUpItemNode;
class ZoomInButton;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The head-up display of a level: its number, stars and time score, the buttons for pause and
/// speed, and the chest of power-ups.
class GameInterface : public engine::Node,
                      public LayoutOwner,
                      public qo::BackButtonListener<GameInterface> {
public:
    /// `scene` is to be its parent.
    static GameInterface* openNode(GameScene* scene);
    static GameInterface* create(GameScene* scene);
    explicit GameInterface(GameScene& scene) : scene_(scene) {}

    void showTimeScore(int score);
    /// `index` is 0, 1 or 2, from the left.
    void lightStar(std::size_t index);

    PowerUpItemNode* getItemNode() const { return itemNode_; }
    engine::Node* getPauseButton() const;

    void onNodeLoaded() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onPauseButtonPressed();
    void onChangeSpeedButtonPressed();
    void showSpeed();

    GameScene& scene_;
    std::array<engine::Sprite*, 3> stars_{};
    engine::Label* levelLabel_ = nullptr;
    engine::Label* timeScoreLabel_ = nullptr;
    PowerUpItemNode* itemNode_ = nullptr;
    ZoomInButton* pauseButton_ = nullptr;
    ZoomInButton* changeSpeedButton_ = nullptr;
    engine::Sprite* changeSpeedSprite_ = nullptr;
};
