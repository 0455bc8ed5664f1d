/*
 * Extends the message box with a breaking heart and a display of lives. It reuses the "InfoDialog"
 * layout with its own class as the root, then adds the heart once the layout is loaded. The life
 * button belongs to the container rather than the panel, so it stays in the corner while the panel
 * slides.
 */
#include "common/GiveUpDialog.h"

#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/life-button/LifeButton.h"

namespace {

constexpr float HeartRoom = 150;
constexpr engine::Vec2 HeartPlace{0.5F, 0.6F};
constexpr float HeartScale = 1.8F;
constexpr float HeartSpeed = 0.5F;

constexpr float LivesScale = 0.6F;
constexpr engine::Vec2 LivesFromTopLeft{48, -20};

} // namespace

GiveUpDialog* GiveUpDialog::openNode() {
    return LayoutFile("InfoDialog").open<GiveUpDialog>();
}

void GiveUpDialog::onNodeLoaded() {
    InfoDialog::onNodeLoaded();
    setContent("Are you sure you want to give up?");

    Node* stage = LayoutFile("GiveUpStage").read<Node>();
    stage->setNormalizedPosition(HeartPlace);
    addChild(stage);

    auto* heart = skeletons::looping("heart_gem/broken_heart", "lost");
    heart->setSkin("heart");
    heart->setScale(HeartScale);
    heart->setTimeScale(HeartSpeed);
    heart->setNormalizedPosition(HeartPlace);
    addChild(heart);
}

void GiveUpDialog::updateDialog() {
    InfoDialog::updateDialog();
    // The text keeps to the top and the buttons to the bottom, so the added 150 points open up
    // between them for the heart.
    resize({contentSize().width, contentSize().height + HeartRoom});
}

void GiveUpDialog::internalShow(int level) {
    // Must come first: only then is the parent the container that the life button goes into.
    InfoDialog::internalShow(level);

    Node* container = parent();
    lifeButton_ = LifeButton::openNode();
    lifeButton_->setScale(LivesScale);
    lifeButton_->setPosition(container->contentSize().pointAt({0, 1}) + LivesFromTopLeft);
    container->addChild(lifeButton_);
}

void GiveUpDialog::internalHide() {
    // The pointer is cleared before the node goes, so `getLifeButton` never returns a removed
    // button.
    std::exchange(lifeButton_, nullptr)->removeFromParent();
    InfoDialog::internalHide();
}
