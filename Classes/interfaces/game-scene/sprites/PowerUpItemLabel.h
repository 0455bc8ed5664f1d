#pragma once

#include "components/store/StoreEventDispatcher.h"
#include "engine/scene/Node.h"

#include <string>

class ItemLabel;

namespace engine {
class Sprite;
}

/// The badge with a power-up's balance: green with the number, or red when there is none.
class PowerUpItemLabel : public engine::Node {
public:
    static PowerUpItemLabel* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setItemId(const std::string& itemId);
    const std::string& getItemId() const;
    /// The balance that is shown; -1 until there has been one.
    int getItemBalance() const;

private:
    void updateBackground(int balance);

    engine::Sprite* background_ = nullptr;
    ItemLabel* label_ = nullptr;
    store::StoreEventDispatcher::Handle balanceListener_;
};
