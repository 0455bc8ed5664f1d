package com.kelvaro.hollopikku;

import static com.kelvaro.services.Network.GOOGLE;

import com.kelvaro.services.Refusal;
import com.kelvaro.services.Worker;
import com.qo.library.EventInfo0;

/**
 * The Google sign-in, which lasts until the process ends. The library fills the event fields on
 * loading.
 */
public final class GooglePlusManager {
    public static EventInfo0 SignInSuccessful;
    public static EventInfo0 SignInFailed;
    public static EventInfo0 SignOut;

    private static final Worker worker = new Worker(GOOGLE.key());

    private GooglePlusManager() {}

    public static void signIn() {
        worker.run(GooglePlusManager::attemptSignIn, SignInFailed::dispatch);
    }

    public static void signOut() {
        worker.run(GooglePlusManager::endSignIn);
    }

    public static boolean isSignedIn() {
        return GOOGLE.isSignedIn();
    }

    public static String getCurrentUserId() {
        return GOOGLE.userId();
    }

    public static String getCurrentUsername() {
        return GOOGLE.userName();
    }

    public static String getCurrentUserImageUrl() {
        return GOOGLE.userPictureUrl();
    }

    public static void post(String text) {
        Outgoing.post(worker, () -> GOOGLE.requireSignIn().send("google post", text));
    }

    private static void attemptSignIn() throws Refusal {
        if (!GOOGLE.obstacle().isEmpty()) {
            throw new Refusal("The sign-in fails");
        }
        GOOGLE.signIn(GOOGLE.offeredId());

        // Queued ahead of the outcome, whose listeners show the friends.
        worker.run(Friends::fetchGooglePlayers);
        worker.run(GooglePlusManager::announceSignIn);
    }

    private static void announceSignIn() {
        SignInSuccessful.dispatch();
        ParseManager.onSignedIn(GOOGLE);
    }

    private static void endSignIn() {
        GOOGLE.signOut();
        Friends.forgetGoogleFriends();
        SignOut.dispatch();
    }
}
