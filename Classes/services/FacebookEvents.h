#pragma once

#include "data/QOEventInfo.h"
#include "data/QOJniEventInfo.h"

class Episode;

namespace facebook::event {

/// Raised by the Java class `FacebookManager`.
extern const qo::JniEventInfo<> LogInSuccessNewUser;
extern const qo::JniEventInfo<> LogInSuccess;
extern const qo::JniEventInfo<> LogInFail;
extern const qo::JniEventInfo<> LogInCancel;
extern const qo::JniEventInfo<> LogOut;
extern const qo::JniEventInfo<> DoneFetchInvitableFriend;
extern const qo::JniEventInfo<> FailFetchInvitableFriend;
extern const qo::JniEventInfo<> DoneFetchPlayerFriend;
extern const qo::JniEventInfo<> FailFetchPlayerFriend;
/// A request to friends has not gone out. Like the completions below, these come in the order in
/// which the requests were sent.
extern const qo::JniEventInfo<> GameRequestDialogDidFail;
extern const qo::JniEventInfo<> GameRequestDialogDidCancel;

/// A request has gone out; those about a gate carry the gate's episode.
extern const qo::EventInfo<> GameRequestDialogDidCompleteInvite;
extern const qo::EventInfo<> GameRequestDialogDidCompleteAskLife;
extern const qo::EventInfo<> GameRequestDialogDidCompleteSendLife;
extern const qo::EventInfo<const Episode&> GameRequestDialogDidCompleteRequestHelpUnLockGate;
extern const qo::EventInfo<const Episode&> GameRequestDialogDidCompleteAcceptHelpUnLockGate;

/// Outcomes that the Java side has no way to raise.
extern const qo::EventInfo<> TokenInvalid;
extern const qo::EventInfo<> GetLoginUserDone;
extern const qo::EventInfo<> SharerDidComplete;
extern const qo::EventInfo<> SharerDidFail;
extern const qo::EventInfo<> SharerDidCancel;
extern const qo::EventInfo<> AppInviteDialogDidComplete;
extern const qo::EventInfo<> AppInviteDialogDidFail;
extern const qo::EventInfo<> GameRequestDialogDidComplete;

} // namespace facebook::event
