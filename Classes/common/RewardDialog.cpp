/*
 * Shows a prize with its picture and count, hides after a second and pays it out. What differs
 * between prizes lies in a Kind, including the function that gives them, so the dialog itself has
 * no cases by prize. Payment goes through credit, called both when hiding has ended and from the
 * destructor; a flag lets only the first call pay.
 */
#include "common/RewardDialog.h"

#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/life-button/GiveLives.h"
#include "components/GameEvents.h"
#include "components/store/StoreItems.h"
#include "engine/text/Label.h"

// The dialog keeps a reference to its Kind, so a Kind must outlive it, as the static ones below
// do.
struct RewardDialog::Kind {
    const char* frame;
    float scale;
    const char* singular;
    const char* plural;
    bool mayBeMissed;
    void (*give)(int count);
};

namespace {

constexpr float Duration = 1;
constexpr int RaysZ = -1;
/// The power-ups' pictures are much smaller than the heart and the gem.
constexpr float PowerUpScale = 3;
// Marks a picture whose scale in the layout is to be left alone; it is never applied as a scale.
constexpr float AsLaidOut = 0;

void giveGems(int count) {
    Item::Gem += count;
    // Gems also send an event, which birds and hammers do not.
    event::IncreasingGem.dispatch();
}

void giveBirds(int count) {
    Item::Bird += count;
}

void giveHammers(int count) {
    Item::Hammer += count;
}

using Kind = RewardDialog::Kind;

} // namespace

const Kind RewardDialog::Gem{"icon-gem.png", AsLaidOut, "gem", "gems", true, giveGems};
const Kind RewardDialog::Life{"icon-heart.png", AsLaidOut, "life", "lives", true, giveLives};
const Kind RewardDialog::Bird{"ui-icon-bird.png", PowerUpScale, "bird", "birds", false, giveBirds};
const Kind RewardDialog::Hammer{"ui-icon-hammer.png", PowerUpScale, "hammer", "hammers", false,
                                giveHammers};

RewardDialog* RewardDialog::openNode(const Kind& kind, int count) {
    return LayoutFile("RewardDialog").open<RewardDialog>(kind, count);
}

RewardDialog* RewardDialog::create(const Kind& kind, int count) {
    auto* dialog = engine::make<RewardDialog>(kind, count);
    return dialog->init() ? dialog : nullptr;
}

RewardDialog::~RewardDialog() {
    credit();
}

bool RewardDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("textLabel", textLabel_)
        .bind("itemSprite", itemSprite_)
        .bind("xSprite", xSprite_);
}

void RewardDialog::onNodeLoaded() {
    // Only a kind that may be missed can be opened with NoReward.
    ENGINE_ASSERT(count_ != NoReward || kind_.mayBeMissed);
    addChild(skeletons::looping("get_reward", "animation"), RaysZ);
    xSprite_->setVisible(count_ == NoReward);
    itemSprite_->setFrameNamed(kind_.frame);
    if (kind_.scale != AsLaidOut) {
        itemSprite_->setScale(kind_.scale);
    }
    textLabel_->setString(caption());
    // Added on loading, so it is in place before the dialog can be shown and hidden.
    addOnHideEndedCallback([this] { credit(); });
}

void RewardDialog::onEnter() {
    FullscreenDialog::onEnter();
    hideAfter(Duration);
}

// NoReward gives "No gem", 1 gives "1 gem", and 30 gives "30 gems".
std::string RewardDialog::caption() const {
    if (count_ == NoReward) {
        return std::string("No ") + kind_.singular;
    }
    return std::to_string(count_) + " " + (count_ == 1 ? kind_.singular : kind_.plural);
}

void RewardDialog::credit() {
    // The flag is set before anything is given, so a second call finds it set even if it comes
    // from within give.
    if (!std::exchange(credited_, true) && count_ != NoReward) {
        kind_.give(count_);
    }
}
