/*
 * Shows the settings and keeps each row's icon and caption in step with the real state. Presses
 * pass through onPress, which filters them and hands them to the pressed methods inherited from
 * the mixins. The update methods read the state afresh from the account services or the audio
 * manager instead of keeping a copy, so they can be called at any time after the nodes are bound.
 * onEnter calls all four, and onExit removes the account and cloud listeners.
 */
#include "common/OptionDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "components/AudioManager.h"
#include "engine/text/Label.h"
#include "services/AchievementManager.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"
#include "utils/ThreadUtils.h"

namespace {

constexpr const char* Screen = "Option dialog";
/// The rows are wide, and the usual zoom would push them over their neighbours.
constexpr float RowZoom = 1.04F;

// The account callbacks assert this, since they change nodes.
bool isOnGameThread() {
    return ThreadUtils::getInstance()->isCurrentThreadGameThread();
}

// The caption names what a press will do, while the icon shows the present state: a connected
// account has the "-on" icon and reads DISCONNECT.
const char* accountCaption(bool connected) {
    return connected ? "DISCONNECT" : "CONNECT";
}

// The achievement needs both accounts at the same time. Either login calls this, so it does not
// matter which one comes second.
void rewardBothAccounts() {
    if (googlePlus::isSignedIn() && facebook::isLoggedIn()) {
        AchievementManager::getInstance()->unlockAchievement(achievement::social_network);
    }
}

} // namespace

void OptionDialog::Switch::show(bool on, const std::string& iconStem, std::string text) const {
    icon->setFrameNamed(iconStem + (on ? "-on.png" : "-off.png"));
    label->setString(std::move(text));
}

OptionDialog* OptionDialog::openNode() {
    return LayoutFile("OptionDialog").open<OptionDialog>();
}

// Each row fills the three pointers of its Switch. They must all be bound before onEnter, which
// writes to every icon and label without a null check.
bool OptionDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("facebookButton", facebook_.button)
        .bind("facebookLabel", facebook_.label)
        .bind("facebookIcon", facebook_.icon)
        .bind("googlePlusButton", googlePlus_.button)
        .bind("googlePlusLabel", googlePlus_.label)
        .bind("googlePlusIcon", googlePlus_.icon)
        .bind("musicButton", music_.button)
        .bind("musicLabel", music_.label)
        .bind("musicIcon", music_.icon)
        .bind("soundButton", sound_.button)
        .bind("soundLabel", sound_.label)
        .bind("soundIcon", sound_.icon)
        .bind("resetButton", resetButton_)
        .bind("resetLabel", resetLabel_)
        .bind("closeButton", closeButton_);
}

void OptionDialog::onNodeLoaded() {
    onPress(facebook_.button, [this] { pressedFacebook(); });
    onPress(googlePlus_.button, [this] { pressedGooglePlus(); });
    onPress(music_.button, [this] { pressedMusic(); });
    onPress(sound_.button, [this] { pressedSound(); });
    onPress(resetButton_, [this] { pressedReset(); });
    // The close button does not go through onPress, so it keeps its own zoom and has no busy check
    // here.
    closeButton_->setClickCallback([this] { dismiss(Screen, "Close button"); });
}

// Sets up a row's button with the gentler zoom and wraps its handler. The wrapper owns the
// handler, because the callback outlives this call.
void OptionDialog::onPress(qo::ActiveNodeButton* button, std::function<void()> handler) {
    button->setZoom(true);
    button->setZoomScaleRatio(RowZoom);
    button->setClickCallback([this, handler = std::move(handler)] {
        // Once the dialog is leaving, nobody would be left to close the busy overlay.
        if (!isBusy()) {
            handler();
        }
    });
}

void OptionDialog::onEnter() {
    trackScreen(Screen);
    PopUpDialog::onEnter();
    // The states may have changed since the layout was loaded, so the rows are filled on each
    // entry.
    updateFacebookIcon();
    updateGooglePlusIcon();
    updateSoundIcon();
    updateMusicIcon();
}

void OptionDialog::onExit() {
    PopUpDialog::onExit();
    // The listeners go with the screen, so a late answer from a service does not reach a dialog
    // that has left it.
    removeFacebookListeners();
    removeGooglePlusListeners();
    removeParseListeners();
}

void OptionDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

void OptionDialog::onFacebookLoginSucceed() {
    ENGINE_ASSERT(isOnGameThread());
    // The mixin handles the login first; the check for the achievement then asks both services for
    // their state.
    FacebookDelegate::onFacebookLoginSucceed();
    rewardBothAccounts();
}

void OptionDialog::onGooglePlusLoginSucceed() {
    ENGINE_ASSERT(isOnGameThread());
    GooglePlusDelegate::onGooglePlusLoginSucceed();
    rewardBothAccounts();
}

void OptionDialog::updateFacebookIcon() {
    ENGINE_ASSERT(isOnGameThread());
    const bool connected = facebook::isLoggedIn();
    facebook_.show(connected, "icon-facebook", accountCaption(connected));
}

void OptionDialog::updateGooglePlusIcon() {
    ENGINE_ASSERT(isOnGameThread());
    const bool connected = googlePlus::isSignedIn();
    googlePlus_.show(connected, "google-play-games", accountCaption(connected));
}

void OptionDialog::updateSoundIcon() {
    const bool on = AudioManager::getInstance()->isSoundEnabled();
    // Unlike the account rows, this caption gives the present state and not the action.
    sound_.show(on, "icon-sound", on ? "SOUND: ON" : "SOUND: OFF");
}

void OptionDialog::updateMusicIcon() {
    const bool on = AudioManager::getInstance()->isMusicEnabled();
    music_.show(on, "icon-music", on ? "MUSIC: ON" : "MUSIC: OFF");
}
