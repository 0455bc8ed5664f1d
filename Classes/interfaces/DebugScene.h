#pragma once

#include "engine/scene/Node.h"
#include "layout/Interfaces.h"

namespace engine {
class ControlButton;
}

/// The hidden scene for trying the game out: unlimited lives, every level open, and gems.
class DebugScene : public engine::Node,
                   public layout::MemberAssigner,
                   public layout::SelectorResolver {
public:
    static DebugScene* create();

    /// Fades from the running scene to this one.
    static void openScene();

    void onEnter() override;

    bool onAssignMemberVariable(engine::Ref* target, std::string_view name,
                                engine::Node* node) override;
    Handler onResolveHandler(std::string_view name) override;

private:
    void onUnlimitedLivesButtonPressed();
    void onUnlockAllLevelsButtonPressed();
    void updateButtons();

    engine::ControlButton* unlimitedLivesButton_ = nullptr;
    engine::ControlButton* unlockAllLevelsButton_ = nullptr;
};
