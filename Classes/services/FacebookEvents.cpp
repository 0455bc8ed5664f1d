/*
 * Defines the Facebook events as objects shared by the whole game. The `extern` declarations in
 * the header give these `const` objects external linkage; without them each would be private to
 * this file. The type tells the source apart: `JniEventInfo` is for events raised from Java,
 * `EventInfo` for the others.
 */
#include "services/FacebookEvents.h"

namespace facebook::event {

// `FacebookDelegate` treats this and `LogInSuccess` alike.
const qo::JniEventInfo<> LogInSuccessNewUser("LogInSuccessNewUser");
const qo::JniEventInfo<> LogInSuccess("LogInSuccess");
const qo::JniEventInfo<> LogInFail("LogInFail");
const qo::JniEventInfo<> LogInCancel("LogInCancel");
// Logging out has no failure or cancel event beside it.
const qo::JniEventInfo<> LogOut("LogOut");
const qo::JniEventInfo<> DoneFetchInvitableFriend("DoneFetchInvitableFriend");
const qo::JniEventInfo<> FailFetchInvitableFriend("FailFetchInvitableFriend");
const qo::JniEventInfo<> DoneFetchPlayerFriend("DoneFetchPlayerFriend");
const qo::JniEventInfo<> FailFetchPlayerFriend("FailFetchPlayerFriend");
// Carries no argument, so only the order of sending tells a subscriber which request it concerns.
const qo::JniEventInfo<> GameRequestDialogDidFail("GameRequestDialogDidFail");
const qo::JniEventInfo<> GameRequestDialogDidCancel("GameRequestDialogDidCancel");
const qo::EventInfo<> GameRequestDialogDidCompleteInvite("GameRequestDialogDidCompleteInvite");
const qo::EventInfo<> GameRequestDialogDidCompleteAskLife("GameRequestDialogDidCompleteAskLife");
const qo::EventInfo<> GameRequestDialogDidCompleteSendLife("GameRequestDialogDidCompleteSendLife");
// The header only forward-declares `Episode`, so a subscriber that reads the argument needs the
// full definition as well.
const qo::EventInfo<const Episode&> GameRequestDialogDidCompleteRequestHelpUnLockGate(
    "GameRequestDialogDidCompleteRequestHelpUnLockGate");
const qo::EventInfo<const Episode&> GameRequestDialogDidCompleteAcceptHelpUnLockGate(
    "GameRequestDialogDidCompleteAcceptHelpUnLockGate");
const qo::EventInfo<> TokenInvalid("TokenInvalid");
const qo::EventInfo<> GetLoginUserDone("GetLoginUserDone");
const qo::EventInfo<> SharerDidComplete("SharerDidComplete");
const qo::EventInfo<> SharerDidFail("SharerDidFail");
const qo::EventInfo<> SharerDidCancel("SharerDidCancel");
const qo::EventInfo<> AppInviteDialogDidComplete("AppInviteDialogDidComplete");
const qo::EventInfo<> AppInviteDialogDidFail("AppInviteDialogDidFail");
const qo::EventInfo<> GameRequestDialogDidComplete("GameRequestDialogDidComplete");

} // namespace facebook::event
