/*
 * Makes the speech bubble and runs its life on the map: it grows beside the speaker, stays for
 * reading, shrinks and removes itself. The builder opens a bubble and fills in the text, then
 * popUpBeside attaches and animates it. A bubble facing left is mirrored by a negative x scale,
 * which setScaleXY makes up for on the label.
 */
#include "interfaces/world-scene/wildlife/AnimalMessage.h"

#include "common/LayoutFile.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {

constexpr int BubbleZ = 1;
constexpr float SpeakerGap = 10;
constexpr float FoldedScale = 0.1F;
constexpr float GrowDuration = 0.5F;
constexpr float ReadingDuration = 4;
constexpr float ShrinkDuration = 0.1F;

} // namespace

AnimalMessage* AnimalMessage::openNode() {
    // The weak pointer turns empty once a bubble has removed itself and been freed, so only one
    // that still exists is taken off.
    static engine::WeakPtr<AnimalMessage> latest;
    if (latest) {
        latest->removeFromParent();
    }
    latest = LayoutFile("world-scene/AnimalMessage").open<AnimalMessage>();
    return latest;
}

bool AnimalMessage::bindMembers(layout::MemberBinder members) {
    return members.bind("messageLabel", label_);
}

void AnimalMessage::popUpBeside(const Node& speaker) {
    using namespace engine::actions;

    const engine::Size window = engine::Director::instance().windowSize();
    // In a window 640 wide, a speaker at x 100 gets side 1 and a bubble 10 to its right; one at x
    // 500 gets side -1 and a mirrored bubble 10 to its left.
    const float side = speaker.toWorldSpace({}).x < window.width / 2 ? 1 : -1;
    const Vec2 unfolded{side, 1};

    speaker.parent()->addChild(this, BubbleZ);
    setPosition(speaker.position() + Vec2{side * SpeakerGap, 0});
    setScaleXY(unfolded * FoldedScale);
    keepWithin(window.height);
    runAction(sequence({eased(scaleTo(GrowDuration, unfolded), engine::easing::backInOut()),
                        delay(ReadingDuration), scaleTo(ShrinkDuration, unfolded * FoldedScale),
                        removeSelf()}));
}

void AnimalMessage::keepWithin(float height) {
    const engine::Rect box = boundingBox();
    if (box.maxY() > height) {
        setPositionY(position().y - (box.maxY() - height));
    } else if (box.minY() < 0) {
        setPositionY(position().y - box.minY());
    }
}

void AnimalMessage::setScaleXY(Vec2 scale) {
    Node::setScaleXY(scale);
    // The scale can be set before the layout has bound the label.
    if (label_) {
        // Only the sign is copied. A label at 0.5 in a bubble at -1 becomes -0.5, and the two
        // mirrorings cancel out, while its own size is kept as the bubble grows.
        label_->setScaleXY(
            {std::copysign(label_->scaleX(), scale.x), std::copysign(label_->scaleY(), scale.y)});
    }
}

AnimalMessage::Builder& AnimalMessage::Builder::setMessage(std::string text) {
    message_ = std::move(text);
    return *this;
}

AnimalMessage* AnimalMessage::Builder::build() const {
    AnimalMessage* bubble = openNode();
    bubble->label_->setString(message_);
    return bubble;
}
