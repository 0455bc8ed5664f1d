#pragma once

#include "engine/scene/Node.h"
#include "layout/Interfaces.h"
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
                        public layout::MemberAssigner,
                        public layout::LoadedListener {
public:
    static PowerUpItemNode* create();

    /// For a tutorial script. On, the row works although the level is paused, and the chest takes
    /// one press only; off, the row is frozen.
    void setAutoControl(bool on);

    bool onAssignMemberVariable(engine::Ref* target, std::string_view name,
                                engine::Node* node) override;
    void onNodeLoaded() override;
    void onEnter() override;

    void onMinimizationEnded() override;
    void onMaximizationBegan() override;
    void onMaximizationEnded() override;

private:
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
