package com.kelvaro.hollopikku;

import com.qo.library.EventInfo0;

/** The social network. The library fills the event fields on loading. */
public final class FacebookManager {
    public static EventInfo0 LogInSuccessNewUser;
    public static EventInfo0 LogInSuccess;
    public static EventInfo0 LogInFail;
    public static EventInfo0 LogInCancel;
    public static EventInfo0 LogOut;
    public static EventInfo0 DoneFetchInvitableFriend;
    public static EventInfo0 FailFetchInvitableFriend;
    public static EventInfo0 DoneFetchPlayerFriend;
    public static EventInfo0 FailFetchPlayerFriend;

    private FacebookManager() {}
}
