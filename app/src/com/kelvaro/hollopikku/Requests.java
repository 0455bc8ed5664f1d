package com.kelvaro.hollopikku;

import com.kelvaro.plugins.Host;
import com.kelvaro.services.Network;
import com.kelvaro.services.Refusal;
import com.kelvaro.services.ServicesFolder;
import java.io.IOException;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** The requests that the player and their Facebook friends send each other. */
final class Requests {
    static final String INVITE_TAG = "invite_tumblechew";

    /** By request type. The library compares them letter for letter, oddities included. */
    static final List<String> TAGS = List.of("life_tumblechew", "ask_life_tumblechew",
            "request_help_unlock_spring_gate_tumblechew",
            "request_help_unlock_autumn_gate_tumblechew",
            "request_help_unlock_winter_gate_tumblechew",
            "accept_help_unclock_spring_gate_tumblechew",
            "accept_help_unclock_autumn_gate_tumblechew",
            "accept_help_unclock_WINTER_gate_tumblechew");

    /** By episode: a friend has helped with the player's gate, or asks for help with their own. */
    private static final List<String> GATE_HELP =
            List.of("help-spring", "help-autumn", "help-winter");
    private static final List<String> GATE_HELP_WANTED =
            List.of("ask-help-spring", "ask-help-autumn", "ask-help-winter");
    private static final String DELETED_FILE = "deleted-requests.txt";
    private static final int COLUMNS = 3;
    /** In services.properties, for every request and, followed by a friend's id, for theirs. */
    private static final String REQUESTS_KEY = "facebook.requests";

    private Requests() {}

    /**
     * Sends a request to friends, unless the folder makes it fail or has the player cancel it.
     * The game hears of each request's end, in the order of sending.
     */
    static void send(String tag, String friendIds) throws IOException {
        ServicesFolder folder = Network.FACEBOOK.requireSignIn();
        String outcome = outcomeFor(friendIds);
        if (outcome.equals("cancel")) {
            FacebookManager.GameRequestDialogDidCancel.dispatch();
            return;
        }
        if (!outcome.equals("success")) {
            throw new Refusal("The request to " + friendIds + " fails");
        }
        folder.send(tag, friendIds);
        GetSetGameDataNative.FacebookRequestCompleteCallbackNative(tag);
    }

    /** Hands each pending request to the game once. */
    static void receive() throws IOException {
        ServicesFolder folder = Network.FACEBOOK.requireSignIn();
        Set<String> deleted =
                new HashSet<>(ServicesFolder.readKeys(folder.stateFile(DELETED_FILE)));
        for (List<String> row : ServicesFolder.readTable(folder.file("requests.txt"), COLUMNS)) {
            if (deleted.add(row.get(0))) {
                // First, or a folder that cannot be written would give the same life at every read.
                delete(row.get(0));
                deliver(row.get(1), row.get(2));
            }
        }
    }

    static void delete(String requestId) throws IOException {
        Network.FACEBOOK.requireSignIn().appendRow(DELETED_FILE, requestId);
    }

    /** A friend's own outcome outweighs that of everyone; the first failure decides. */
    private static String outcomeFor(String friendIds) {
        String everyone = setting(REQUESTS_KEY, "success");
        for (String id : friendIds.split(",")) {
            String outcome = setting(REQUESTS_KEY + "." + id, everyone);
            if (!outcome.equals("success")) {
                return outcome;
            }
        }
        return "success";
    }

    private static String setting(String key, String fallback) {
        String value = ServicesFolder.setting(key);
        return value.isEmpty() ? fallback : value;
    }

    private static void deliver(String friendId, String kind) {
        if (kind.equals("life")) {
            GetSetGameDataNative.increaseNumGaveLifeOfFriend(friendId);
        } else if (kind.equals("ask-life")) {
            GetSetGameDataNative.setAskForLifeCount(friendId);
        } else if (GATE_HELP.contains(kind)) {
            GetSetGameDataNative.setRequestHelpUnLockGate(GATE_HELP.indexOf(kind), friendId);
        } else if (GATE_HELP_WANTED.contains(kind)) {
            GetSetGameDataNative.setAskHelpUnLockGate(GATE_HELP_WANTED.indexOf(kind), friendId);
        } else {
            Host.warning("facebook", "Unknown kind of request: " + kind);
        }
    }
}
