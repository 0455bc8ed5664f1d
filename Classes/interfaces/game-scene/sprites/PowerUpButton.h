#pragma once

#include "common/LayoutOwner.h"
#include "widgets/QONodeButton.h"

class PowerUpItemLabel;

namespace engine {
class Sprite;
}

/// A card of the power-up dialog, with a power-up's picture and how many the player has.
class PowerUpButton : public qo::ActiveNodeButton, public LayoutOwner {
public:
    static PowerUpButton* create() { return engine::create<PowerUpButton>(); }
    /// A button for that power-up; its layout, when it gets one, shows it.
    static PowerUpButton* create(const std::string& itemId);
    bool init() override;

    void onEnter() override;

    /// "bird" or "hammer".
    void setItemId(const std::string& itemId);
    const std::string& getItemId() const { return itemId_; }
    int getItemBalance() const;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void showItem();

    std::string itemId_;

    PowerUpItemLabel* itemLabel_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
};
