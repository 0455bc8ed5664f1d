/*
 * Runs a chest button that slides a row of two power-up buttons open and shut. open_ holds the
 * wanted state: a chest press flips it, CloseChestButton clears it, and updateState() passes it to
 * the group node, whose callbacks change the chest's picture and report a finished opening. Events
 * can pause or resume each button, and setAutoControl() does so for the row.
 */
#include "interfaces/game-scene/sprites/PowerUpItemNode.h"

#include "common/Click.h"
#include "components/GameEvents.h"
#include "components/store/StoreItems.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSliceSprite.h"
#include "interfaces/game-scene/sprites/PowerUpItemButton.h"

using engine::FiniteAction;
using engine::Node;

namespace {

constexpr float SlideDuration = 0.15F;
constexpr float ClosingEaseRate = 0.5F;

void setAwake(Node* node, bool awake) {
    if (awake) {
        node->resume();
    } else {
        node->pause();
    }
}

} // namespace

PowerUpItemNode* PowerUpItemNode::create() {
    return engine::create<PowerUpItemNode>();
}

bool PowerUpItemNode::bindMembers(layout::MemberBinder members) {
    return members.bind("birdButton", birdButton_)
        .bind("hammerButton", hammerButton_)
        .bind("chestButton", chestButton_)
        .bind("background", background_);
}

void PowerUpItemNode::onNodeLoaded() {
    birdButton_->setItemId(Item::Bird.getItemId());
    hammerButton_->setItemId(Item::Hammer.getItemId());
    setUpRow();
    chestButton_->setSwallowTouches(true);
    chestButton_->setClickCallback([this] { pressedChest(); });
    listenToEvents();
}

// The x positions the layout gives the buttons are recorded before instantlyMinimize() moves
// anything, so that call has to stay last. With a background 200 wide and 40 high, setBackground()
// gets 40 and 200, and the least x is 20, the middle of a square 40 on a side.
void PowerUpItemNode::setUpRow() {
    const engine::Size size = background_->contentSize();
    setBackground(background_, size.height, size.width);
    setMinPositionX(size.height / 2);
    for (PowerUpItemButton* button : {birdButton_, hammerButton_}) {
        button->setSwallowTouches(true);
        addButton(button, button->position().x);
    }
    setDuration(SlideDuration);
    setMaximizeEaseAction([](FiniteAction* slide) {
        return engine::actions::eased(slide, engine::easing::backOut());
    });
    setMinimizeEaseAction([](FiniteAction* slide) {
        return engine::actions::eased(slide, engine::easing::out(ClosingEaseRate));
    });
    instantlyMinimize();
}

void PowerUpItemNode::listenToEvents() {
    // The button is bound as the first argument, and the event supplies the flag.
    event::HandlePowerItemBird.listenWhileOnScreen(this, std::bind_front(setAwake, birdButton_));
    event::HandlePowerItemHammer.listenWhileOnScreen(this,
                                                     std::bind_front(setAwake, hammerButton_));
    event::HandleChestButton.listenWhileOnScreen(this, std::bind_front(setAwake, chestButton_));
    event::CloseChestButton.listenWhileOnScreen(this, [this] { onCloseChestButton(); });
}

void PowerUpItemNode::onEnter() {
    Node::onEnter();
    // Entering has switched the buttons' touch on, though the row may be closed.
    updateState();
}

void PowerUpItemNode::setAutoControl(bool on) {
    autoControl_ = on;
    setAwake(birdButton_, on);
    setAwake(hammerButton_, on);
    setAwake(this, on);
}

void PowerUpItemNode::pressedChest() {
    if (autoControl_) {
        // Under tutorial control the chest is paused at once, which is what limits it to one
        // press; a HandleChestButton event with true resumes it.
        chestButton_->pause();
    }
    click();
    open_ = !open_;
    updateState();
}

void PowerUpItemNode::onCloseChestButton() {
    // A row that is already closed is left alone, so no needless closing starts.
    if (std::exchange(open_, false)) {
        updateState();
    }
}

void PowerUpItemNode::updateState() {
    if (open_) {
        maximize();
    } else {
        minimize();
    }
}

void PowerUpItemNode::onMinimizationEnded() {
    chestButton_->setSpriteFrameForState(qo::ButtonState::Normal, "ui-icon-chest.png");
}

// The open chest appears as the slide starts and the shut one only when the closing slide has
// ended, so the chest looks open throughout both.
void PowerUpItemNode::onMaximizationBegan() {
    chestButton_->setSpriteFrameForState(qo::ButtonState::Normal, "ui-icon-chest-opened.png");
}

void PowerUpItemNode::onMaximizationEnded() {
    event::TutorialCustomStepDone.dispatch();
}
