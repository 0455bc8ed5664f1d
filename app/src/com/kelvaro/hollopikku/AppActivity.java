package com.kelvaro.hollopikku;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;

/** What the library asks of the app itself. */
public final class AppActivity {
    private static final String DEVICE_ID_FILE = "device-id";

    private static String deviceId;

    private AppActivity() {}

    /** Starts the managers, once the library is loaded. */
    static void onCreate() {
        new UnityAdsManager().setInstance();
        new GameServicesUtils().setInstance();
        FacebookManager.restoreLogin();
    }

    /** A random identifier, which is kept in the data folder and says nothing about the machine. */
    public static synchronized String getUniqueIdDevice() {
        if (deviceId == null) {
            deviceId = loadOrCreateDeviceId();
        }
        return deviceId;
    }

    private static String loadOrCreateDeviceId() {
        Path file = Path.of(System.getProperty(Launcher.DATA_PROPERTY), DEVICE_ID_FILE);
        try {
            return UUID.fromString(Files.readString(file).strip()).toString();
        } catch (IOException | IllegalArgumentException missingOrDamaged) {
            return createDeviceId(file);
        }
    }

    private static String createDeviceId(Path file) {
        String id = UUID.randomUUID().toString();
        try {
            Files.writeString(file, id);
        } catch (IOException error) {
            System.err.println("Cannot write " + file);
        }
        return id;
    }
}
