#pragma once

#include "engine/input/Subscription.h"
#include "nodes/LHSprite.h"
#include "utils/TimeScale.h"

#include <deque>
#include <optional>

class Bird;
class LHAsset;
struct LHSpinnerInfo;

/// Whose side an animal or a food is on.
enum class MatcherType { Bear, Monkey };

/// An animal or a food. The scene decides what a contact or a touch means; this class knows what
/// bubbles, spinners, lava and holes then do to the animal.
class Matcher : public LHSprite, public TSBase {
public:
    static Matcher* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;

    void onEnter() override;
    void onExit() override;

    /// Follows from the node's name.
    MatcherType getMatcherType() const;

    /// Whether it takes part in play: not while a bird carries it, and not once it has met lava.
    bool isActive() const { return active_; }
    /// An animal that is made inactive passes through everything.
    void setActive(bool active);

    /// The bird that has chosen this animal, if any; not owned.
    Bird* getAssociatedBird() const { return bird_; }
    void setAssociatedBird(Bird* bird);

    /// A touched bubble takes the animal in the next physics step, or once its present bubble has
    /// burst, unless it is missed before.
    void touchBubble(LHSprite* bubble);
    void missBubble(LHSprite* bubble);
    bool hasBubble() const { return hasBubble_; }
    void burstBubble();

    /// Takes the place of any spin that is still running.
    void applySpinner(const LHSpinnerInfo* info);

    /// The animal burns for a while, and only then counts as burnt.
    void touchLava();
    bool isBurnt() const { return burnt_; }

    /// Moves the animal to the hole's partner. It counts as in a hole for a moment, so that the
    /// partner does not send it straight back.
    void touchHole(LHAsset* hole);
    bool isInHole() const { return inHole_; }

    /// Leaves the level, which may destroy it.
    void match();

private:
    void changeAnimation();
    void playAnimation(const std::string& name);

    void onStepUpdated(float stepTime);
    void floatInBubble();
    void leaveBubble();
    void takePendingBubble();
    void applyBubble(LHSprite& bubble);
    void applyBubbleInfo(bool ignoreHorizontal, float gravityScale, engine::Vec2 center);

    bool active_ = true;
    bool hasBubble_ = false;
    bool burnt_ = false;
    bool inHole_ = false;

    /// From before the bubble; set until the step after that has burst.
    std::optional<float> savedGravityScale_;
    engine::WeakPtr<LHSprite> bubbleSprite_;
    std::deque<engine::WeakPtr<LHSprite>> pendingBubbles_;

    float spinTimeLeft_ = 0;
    float spinImpulse_ = 0;
    float holeCooldown_ = 0;

    engine::WeakPtr<Bird> bird_;
    std::vector<std::string> idleAnimationNames_;
    engine::Subscription stepSubscription_;
};
