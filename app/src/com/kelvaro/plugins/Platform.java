package com.kelvaro.plugins;

/** The app, as the plug-in framework's platform protocol sees it. */
public final class Platform {
    private static final int VERSION_CODE = 1;

    public double getVersionCode() {
        return VERSION_CODE;
    }

    public void finishActivity() {
        Host.endApplication();
    }
}
