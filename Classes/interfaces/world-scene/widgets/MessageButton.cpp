/*
 * Opens the message dialog and keeps a badge with the number of waiting messages. The number is
 * not stored: updateBadge counts afresh from the preferences each time, on entering the scene and
 * on each change event.
 */
#include "interfaces/world-scene/widgets/MessageButton.h"

#include "common/Click.h"
#include "common/social-dialogs/MessageDialog.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "components/records/Episode.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"
#include "services/Facebook.h"

namespace {

// Hearts and life requests count once per friend, however many there are: 3 hearts and 2 life
// requests from one friend add 2, not 5. Gate requests are added on top, gate by gate.
int countMessages() {
    namespace key = preferences::key;

    int messages = 0;
    for (int i = 0, friends = key::FacebookPlayerCount.get(); i < friends; ++i) {
        const std::string id = key::FacebookPlayerId.get(i);
        messages += key::ReceivedHeartCount.get(id) > 0;
        messages += key::AskForLifeCount.get(id) > 0;
        for (const Episode* gate : {&BgmInfo::Spring, &BgmInfo::Autumn, &BgmInfo::Winter}) {
            messages += key::RequestHelpUnlockGate.get(*gate, id);
        }
    }
    return messages;
}

} // namespace

bool MessageButton::init() {
    if (!ZoomInButton::init()) {
        return false;
    }
    setSwallowTouches(true);
    setClickCallback([] {
        click("Message button", "");
        InterfaceFactory::showDialog<MessageDialog>();
    });
    event::MessageCountChanged.listenWhileOnScreen(this, [this] { updateBadge(); });
    return true;
}

bool MessageButton::bindMembers(layout::MemberBinder members) {
    return members.bind("notificationSprite", badge_).bind("label", label_);
}

void MessageButton::onEnter() {
    ZoomInButton::onEnter();
    // The change event is heard only on screen, so changes made in the meantime are caught up with
    // here.
    updateBadge();
}

void MessageButton::updateBadge() {
    // Logged out, the count is 0 and the badge hides, whatever the preferences still hold.
    const int messages = facebook::isLoggedIn() ? countMessages() : 0;
    badge_->setVisible(messages > 0);
    label_->setString(std::to_string(messages));
}
