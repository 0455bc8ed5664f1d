package com.kelvaro.hollopikku;

import com.qo.library.DataInfo1;
import com.qo.library.DataInfo2;
import com.qo.library.DataInfo3;

/**
 * The persistent values that both sides use; the library fills the fields when it is loaded. An
 * Integer key is a position in the list or, after a player's id, a level; a String key is an id.
 */
public final class Preferences {
    public static DataInfo1<Integer> InvitableFriendCount;
    public static DataInfo2<String, Integer> InvitableFriendId;
    public static DataInfo2<String, Integer> InvitableFriendName;
    public static DataInfo2<String, Integer> InvitableFriendAvatarUrl;

    public static DataInfo1<Integer> FacebookPlayerCount;
    public static DataInfo2<String, Integer> FacebookPlayerId;
    public static DataInfo2<String, String> FacebookPlayerName;
    public static DataInfo2<String, String> FacebookPlayerGoogleId;
    public static DataInfo3<Integer, String, Integer> FacebookPlayerScore;
    public static DataInfo2<Integer, String> FacebookPlayerLastLevel;
    public static DataInfo2<String, String> FacebookPlayerImageUrl;

    public static DataInfo1<Integer> GooglePlayerCount;
    public static DataInfo2<String, Integer> GooglePlayerId;
    public static DataInfo2<String, String> GooglePlayerName;
    public static DataInfo2<String, String> GooglePlayerFacebookId;
    public static DataInfo3<Integer, String, Integer> GooglePlayerScore;
    public static DataInfo2<String, String> GooglePlayerImageUrl;

    public static DataInfo1<Boolean> InstallationSaved;

    private Preferences() {}
}
