package com.kelvaro.hollopikku;

/**
 * The game data that lives in the library, usable from any thread. Levels run from 1 to 144 and
 * episodes from 0 to 3; anything else, like a null string, is reported and changes nothing.
 */
public final class GetSetGameDataNative {
    private GetSetGameDataNative() {}

    public static native int getLastLevel();

    public static native int getLevelScore(int level);

    /** The level's stars. */
    public static native int getLevelBonus(int level);

    /** Keeps the better score and the higher number of stars; true for a first or better score. */
    public static native boolean setLevelInfo(int level, int score, int stars);

    /** Seconds until the lives are full; negative once that moment has passed. */
    public static native int getRemainLifeFullTime();

    /** The names of friends who are further than the player, joined by ", ". */
    public static native String getFriendsListPassLevel();

    /** The friend has sent a life. */
    public static native void increaseNumGaveLifeOfFriend(String friendId);

    /** The friend asks for a life. */
    public static native void setAskForLifeCount(String friendId);

    /** The friend has helped with the episode's gate; each friend counts once. */
    public static native void setRequestHelpUnLockGate(int episode, String friendId);

    /** The friend asks for help with the gate of the episode, 0 to 2. */
    public static native void setAskHelpUnLockGate(int episode, String friendId);

    /** Counts one more help with the episode's gate. */
    public static native void setNumAcceptHelpUnLockGate(int episode);

    /** The request with this tag, such as "ask_life_tumblechew", has gone out. */
    public static native void FacebookRequestCompleteCallbackNative(String tag);

    public static native void checkRewardAfterReferCallback(int value);

    public static native void setGiftCodeRefer(String code);
}
