#pragma once

#include "common/LayoutOwner.h"
#include "common/ZoomInButton.h"

#include <string>

class PowerUpItemLabel;

/// Switches one power-up on and off. While the item is locked a press says so, and with none left
/// it opens the shop. Its layout gives it the balance and a lock.
class PowerUpItemButton : public ZoomInButton, public LayoutOwner {
public:
    using ZoomInButton::updateState;

    static PowerUpItemButton* create();
    bool init() override;

    /// "bird" or "hammer".
    void setItemId(const std::string& itemId);
    /// Whether the player has come far enough to use the item.
    bool canActivate() const;

private:
    bool bindMembers(layout::MemberBinder members) override;
    /// Shows the lock or the balance.
    void updateState();
    int getUnlockLevel() const;
    void focus();
    void unfocus();

    void onPressed();
    void activate() const;
    void onActivatePowerUpItem(const std::string& itemId);
    void onDeactivatePowerUpItem();

    std::string itemId_;
    bool active_ = false;
    PowerUpItemLabel* label_ = nullptr;
    engine::Node* lock_ = nullptr;
};
