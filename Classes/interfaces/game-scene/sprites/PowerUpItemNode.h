#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "widgets/QOGroupNode.h"

class PowerUpItemButton;
class ZoomInButton;

namespace engine {
class NineSliceSprite;
}

/// The chest of the head-up display, which opens into a row with the bird and the hammer.
class PowerUpItemNode : public engine::Node,
                        public qo::GroupNode,
                        public qo::GroupNodeDelegate,
                        public LayoutOwner {
public:
    static PowerUpItemNode* create();

    /// For a tutorial script. On, the row works although the level is paused, and the chest takes
    /// one press only; off, the row is frozen.
    void setAutoControl(bool on);

    void onNodeLoaded() override;
    void onEnter() override;

    void onMinimizationEnded() override;
    void onMaximizationBegan() override;
    void onMaximizationEnded() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void setUpRow();
    void listenToEvents();
    void pressedChest();
    void onCloseChestButton();
    void updateState();

    bool open_ = false;
    bool autoControl_ = false;
    PowerUpItemButton* birdButton_ = nullptr;
    PowerUpItemButton* hammerButton_ = nullptr;
    ZoomInButton* chestButton_ = nullptr;
    engine::NineSliceSprite* background_ = nullptr;
};
