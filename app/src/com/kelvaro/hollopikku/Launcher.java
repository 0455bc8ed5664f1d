package com.kelvaro.hollopikku;

import com.kelvaro.services.ServicesFolder;
import com.kelvaro.services.Worker;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

/** Starts the game on a desktop: loads the native library and gives it the main thread. */
public final class Launcher {
    /** The system property that names the folder of the saved game. */
    public static final String DATA_PROPERTY = "hollopikku.data";

    private static final String TITLE = "Hollo Pikku";
    private static final int EXIT_FAILURE = 1;
    private static final int EXIT_BAD_OPTION = 2;

    private Launcher() {}

    public static void main(String[] arguments) throws InterruptedException {
        int status = launch(arguments);
        Worker.finishAll();
        // The managers' threads must not keep the process alive once the window is closed.
        System.exit(status);
    }

    /**
     * Loads the library, whose load hook binds the Java classes that it mirrors, and starts the
     * managers.
     */
    public static void loadLibrary() {
        System.loadLibrary("hollopikku");
        AppActivity.onCreate();
    }

    private static int launch(String[] arguments) {
        LaunchOptions options;
        try {
            options = LaunchOptions.parse(arguments);
        } catch (IllegalArgumentException error) {
            System.err.println(error.getMessage() + " (see ./play --help)");
            return EXIT_BAD_OPTION;
        }

        try {
            Files.createDirectories(options.data());
        } catch (IOException error) {
            System.err.println("Cannot make the data folder " + options.data());
            return EXIT_FAILURE;
        }
        System.setProperty(DATA_PROPERTY, options.data().toString());
        if (options.services() != null) {
            System.setProperty(ServicesFolder.PROPERTY, options.services().toString());
        }

        loadLibrary();
        return run(utf8(TITLE), utf8(options.data().toString()), options.width(), options.height());
    }

    private static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    /** Runs the game in a window until it ends, and returns the exit status. */
    private static native int run(byte[] title, byte[] dataFolder, int width, int height);
}
