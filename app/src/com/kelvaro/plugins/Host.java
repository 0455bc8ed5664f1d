package com.kelvaro.plugins;

import java.nio.charset.StandardCharsets;

/** What the Java part asks of the native platform. Usable from any thread. */
public final class Host {
    private Host() {}

    public static void debug(String tag, String text) {
        log(false, utf8(tag), utf8(text));
    }

    public static void warning(String tag, String text) {
        log(true, utf8(tag), utf8(text));
    }

    /** Shows a message with an OK button above the game. */
    public static void showNotice(String title, String message) {
        showNotice(utf8(title), utf8(message));
    }

    /** Hands a result to the native half of an ads plug-in, on the engine thread. */
    static void reportAdsResult(Object plugin, int code, String message) {
        reportAdsResult(utf8(plugin.getClass().getSimpleName()), code, utf8(message));
    }

    /** Ends the game after its next frame. */
    static native void endApplication();

    private static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    private static native void log(boolean isWarning, byte[] tag, byte[] text);

    private static native void showNotice(byte[] title, byte[] message);

    private static native void reportAdsResult(byte[] pluginName, int code, byte[] message);
}
