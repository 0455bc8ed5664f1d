/*
 * Sets up a sliding row with one opener and two links, each opening a page whose address comes
 * from the game settings.
 */
#include "interfaces/home-scene/FanpageNode.h"

#include "GameSettings.h"
#include "common/ZoomInButton.h"
#include "engine/net/UrlOpener.h"

namespace {

constexpr float SlideDuration = 0.1F;

void showFacebookPage() {
    const GameSettings::Links& links = GameSettings::get().links;
    // The in-app link is tried first; the ordinary page follows only if openUrl() returns false
    // for it.
    if (!engine::openUrl(links.facebookPageInApp)) {
        engine::openUrl(links.facebookPage);
    }
}

void showGooglePlusPage() {
    engine::openUrl(GameSettings::get().links.googlePlusPage);
}

} // namespace

bool FanpageNode::bindMembers(layout::MemberBinder members) {
    // When the base class returns true, the three buttons are not tried.
    return ButtonRow::bindMembers(members) ||
           members.bind("fanpageButton", fanpageButton_)
               .bind("facebookFanpageButton", facebookButton_)
               .bind("googlePlusFanpageButton", googlePlusButton_);
}

void FanpageNode::onNodeLoaded() {
    setUp(SlideDuration, {fanpageButton_, "Fanpage button", [this] { toggle(); }},
          {{facebookButton_, "Facebook fanpage button", showFacebookPage},
           {googlePlusButton_, "Google+ fanpage button", showGooglePlusPage}});
}
