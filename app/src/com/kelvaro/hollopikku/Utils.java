package com.kelvaro.hollopikku;

import com.kelvaro.services.ServicesFolder;

/**
 * The network test, and balances by item id. The natives are meant for the engine thread: on
 * another they work but are reported, so the managers' threads use {@link Item}.
 */
public final class Utils {
    private Utils() {}

    /** The device is online when there is a folder that stands for the outside services. */
    public static boolean isNetworkAvailable() {
        return ServicesFolder.isOnline();
    }

    public static native boolean hasUnlimitedLives();

    public static native int getItemBalance(String itemId);

    /** Gives, or takes when the amount is negative. */
    public static native void addItemBalance(String itemId, int amount);
}
