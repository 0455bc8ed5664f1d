package com.kelvaro.services;

import com.kelvaro.plugins.Host;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** A network that the player can have an account with, and whether they are signed in to it. */
public enum Network {
    FACEBOOK("facebook"),
    GOOGLE("google");

    private final String key;
    private volatile String signedInId = "";

    Network(String key) {
        this.key = key;
    }

    /** The network's name in the services folder. */
    public String key() {
        return key;
    }

    /** What the folder says will happen to a sign-in; empty when it goes through. */
    public String obstacle() {
        String outcome = setting("login");
        if (setting("id").isEmpty()) {
            return "fail";
        }
        return outcome.equals("success") ? "" : outcome;
    }

    /** The folder's account, whether or not the player is signed in to it. */
    public String offeredId() {
        return setting("id");
    }

    public void signIn(String id) {
        signedInId = id;
    }

    public void signOut() {
        signedInId = "";
    }

    /** A sign-in holds only while the folder offers that account. */
    public boolean isSignedIn() {
        return !signedInId.isEmpty() && signedInId.equals(offeredId());
    }

    /** The folder, for a request that needs the account. */
    public ServicesFolder requireSignIn() throws Refusal {
        if (!isSignedIn()) {
            throw new Refusal("Not signed in to " + key);
        }
        return ServicesFolder.open();
    }

    /** This and the next two are empty while signed out. */
    public String userId() {
        return isSignedIn() ? signedInId : "";
    }

    public String userName() {
        return isSignedIn() ? setting("name") : "";
    }

    public String userPictureUrl() {
        try {
            return isSignedIn() ? PictureServer.urlOf(setting("picture")) : "";
        } catch (IOException fault) {
            Host.warning(key, fault.toString());
            return "";
        }
    }

    /** Names the offered account's files; safe as part of a path whatever the id is. */
    public String accountFileName() {
        return key + "-" + URLEncoder.encode(offeredId(), StandardCharsets.UTF_8);
    }

    private String setting(String name) {
        return ServicesFolder.setting(key + "." + name);
    }
}
