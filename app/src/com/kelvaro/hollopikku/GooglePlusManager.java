package com.kelvaro.hollopikku;

import com.qo.library.EventInfo0;

/** The Google sign-in. The library fills the event fields on loading. */
public final class GooglePlusManager {
    public static EventInfo0 SignInSuccessful;
    public static EventInfo0 SignInFailed;
    public static EventInfo0 SignOut;

    private GooglePlusManager() {}
}
