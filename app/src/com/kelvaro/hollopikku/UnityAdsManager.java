package com.kelvaro.hollopikku;

import com.kelvaro.services.ServicesFolder;
import com.kelvaro.services.Worker;

/** The rewarded videos. There is none unless a services folder says how one ends. */
public final class UnityAdsManager {
    private final Worker worker = new Worker("video");

    /** True when a video has started; its result follows. */
    public boolean showAds() {
        String outcome = ServicesFolder.setting("video");
        boolean watched = outcome.equals("watched");
        if (!watched && !outcome.equals("skipped")) {
            return false;
        }
        worker.run(() -> onResult(watched));
        return true;
    }

    /** Makes this the object that the library calls. */
    native void setInstance();

    private native void onResult(boolean success);
}
