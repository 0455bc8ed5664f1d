/*
 * Shows a sad monkey with a line of text for two seconds and then hides itself.
 */
#include "common/NoAdsDialog.h"

#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "engine/text/Label.h"

namespace {

constexpr float MonkeyScale = 0.5F;
constexpr float Duration = 2;

} // namespace

NoAdsDialog* NoAdsDialog::openNode() {
    return LayoutFile("NoAdsDialog").open<NoAdsDialog>();
}

bool NoAdsDialog::init() {
    // The animation is added only to a dialog whose base is ready.
    if (!FullscreenDialog::init()) {
        return false;
    }
    auto* monkey = skeletons::looping("no_ads", "sad", MonkeyScale);
    monkey->setSkin("monkey_pear");
    addChild(monkey);
    return true;
}

bool NoAdsDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("textLabel", textLabel_);
}

void NoAdsDialog::onEnter() {
    FullscreenDialog::onEnter();
    // The time counts from entry, not from creation, so a dialog opened early still gets its full
    // two seconds.
    hideAfter(Duration);
}
