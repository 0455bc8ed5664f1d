package com.kelvaro.hollopikku;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The launcher's command line. */
final class LaunchOptions {
    private static final int MIN_SIDE = 160;
    private static final int MAX_SIDE = 4096;

    private Path data = defaultDataFolder();
    private Path services;
    private int width = 1136;
    private int height = 640;

    private LaunchOptions() {}

    /** Throws an IllegalArgumentException whose message tells the user what is wrong. */
    static LaunchOptions parse(String[] arguments) {
        LaunchOptions options = new LaunchOptions();
        Iterator<String> rest = List.of(arguments).iterator();
        while (rest.hasNext()) {
            String option = rest.next();
            switch (option) {
                case "--data":
                    options.data = Path.of(valueOf(option, rest)).toAbsolutePath();
                    break;
                case "--services":
                    options.setServices(Path.of(valueOf(option, rest)));
                    break;
                case "--size":
                    options.setSize(valueOf(option, rest));
                    break;
                default:
                    throw new IllegalArgumentException("Unknown option " + option);
            }
        }
        return options;
    }

    Path data() {
        return data;
    }

    /** Null when the device is offline. */
    Path services() {
        return services;
    }

    int width() {
        return width;
    }

    int height() {
        return height;
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty()) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return value;
    }

    private static Path defaultDataFolder() {
        Path base = Path.of(System.getenv().getOrDefault("XDG_DATA_HOME", ""));
        if (!base.isAbsolute()) {
            String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
            base = Path.of(home, ".local", "share");
        }
        return base.resolve("hollopikku");
    }

    private void setServices(Path folder) {
        if (!Files.isDirectory(folder)) {
            throw new IllegalArgumentException("--services: there is no folder " + folder);
        }
        services = folder.toAbsolutePath();
    }

    private void setSize(String text) {
        Matcher sides = Pattern.compile("(\\d{1,5})x(\\d{1,5})").matcher(text);
        if (!sides.matches()) {
            throw new IllegalArgumentException("--size needs the form 1136x640, not " + text);
        }
        width = Integer.parseInt(sides.group(1));
        height = Integer.parseInt(sides.group(2));
        if (Math.min(width, height) < MIN_SIDE || Math.max(width, height) > MAX_SIDE) {
            throw new IllegalArgumentException(
                    "--size needs sides from " + MIN_SIDE + " to " + MAX_SIDE + ", not " + text);
        }
    }
}
