package com.qo.test;

import java.util.Arrays;

/** What the tests of the JNI bridge call. */
public final class Callee {
    private final long handle;

    public Callee(long handle) {
        this.handle = handle;
    }

    public String describe(int number, String text) {
        return Long.toHexString(handle) + " " + number + " " + text;
    }

    public static String join(byte[] bytes, int number, long big, boolean flag, String text) {
        return Arrays.toString(bytes) + number + big + flag + text;
    }

    public static String echo(String text) {
        return text;
    }

    public static int countCodePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    public static String nothing() {
        return null;
    }

    public static void fail(String message) {
        throw new IllegalStateException(message.isEmpty() ? null : message);
    }

    public static int countThreads() {
        return Thread.getAllStackTraces().size();
    }
}
