package com.kelvaro.hollopikku;

import com.kelvaro.services.Network;
import com.kelvaro.services.PictureServer;
import com.kelvaro.services.ServicesFolder;
import com.qo.library.DataInfo3;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Copies the friends of the services folder into the mirrored keys. Each count is written last,
 * because the game may read a list at any moment.
 */
final class Friends {
    /** A friend who plays has a score for each level completed, from the first. */
    private record Friend(
            String facebookId, String googleId, String name, String pictureUrl, int[] scores) {}

    private static final int COLUMNS = 5;

    private Friends() {}

    static void fetchInvitable() throws IOException {
        int count = 0;
        for (Friend friend : read(Network.FACEBOOK)) {
            if (!friend.facebookId.isEmpty() && friend.scores.length == 0) {
                Preferences.InvitableFriendId.set(friend.facebookId, count);
                Preferences.InvitableFriendName.set(friend.name, count);
                Preferences.InvitableFriendAvatarUrl.set(friend.pictureUrl, count);
                ++count;
            }
        }
        Preferences.InvitableFriendCount.set(count);
    }

    static void fetchFacebookPlayers() throws IOException {
        int count = 0;
        for (Friend friend : read(Network.FACEBOOK)) {
            String id = friend.facebookId;
            if (!id.isEmpty() && friend.scores.length > 0) {
                Preferences.FacebookPlayerName.set(friend.name, id);
                Preferences.FacebookPlayerImageUrl.set(friend.pictureUrl, id);
                Preferences.FacebookPlayerGoogleId.set(friend.googleId, id);
                Preferences.FacebookPlayerLastLevel.set(friend.scores.length, id);
                storeScores(Preferences.FacebookPlayerScore, id, friend.scores);
                Preferences.FacebookPlayerId.set(id, count++);
            }
        }
        Preferences.FacebookPlayerCount.set(count);
    }

    static void fetchGooglePlayers() throws IOException {
        int count = 0;
        for (Friend friend : read(Network.GOOGLE)) {
            String id = friend.googleId;
            if (!id.isEmpty() && friend.scores.length > 0) {
                Preferences.GooglePlayerName.set(friend.name, id);
                Preferences.GooglePlayerImageUrl.set(friend.pictureUrl, id);
                Preferences.GooglePlayerFacebookId.set(friend.facebookId, id);
                storeScores(Preferences.GooglePlayerScore, id, friend.scores);
                Preferences.GooglePlayerId.set(id, count++);
            }
        }
        Preferences.GooglePlayerCount.set(count);
    }

    static void forgetFacebookFriends() {
        Preferences.InvitableFriendCount.set(0);
        Preferences.FacebookPlayerCount.set(0);
    }

    static void forgetGoogleFriends() {
        Preferences.GooglePlayerCount.set(0);
    }

    /** Writes only what has changed, and clears the levels that the friend no longer has. */
    private static void storeScores(
            DataInfo3<Integer, String, Integer> key, String id, int[] scores) {
        for (int level = 1; level <= scores.length || key.get(id, level) != 0; ++level) {
            int score = level <= scores.length ? scores[level - 1] : 0;
            if (key.get(id, level) != score) {
                key.set(score, id, level);
            }
        }
    }

    private static List<Friend> read(Network network) throws IOException {
        List<Friend> friends = new ArrayList<>();
        for (List<String> row :
                ServicesFolder.readTable(network.requireSignIn().file("friends.txt"), COLUMNS)) {
            friends.add(new Friend(row.get(0), row.get(1), row.get(2),
                    PictureServer.urlOf(row.get(3)), parseScores(row.get(4))));
        }
        return friends;
    }

    private static int[] parseScores(String text) {
        return Arrays.stream(text.split("\\s+"))
                .filter(word -> !word.isEmpty())
                .mapToInt(Integer::parseInt)
                .toArray();
    }
}
