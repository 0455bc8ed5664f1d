package com.kelvaro.hollopikku;

import com.kelvaro.services.Network;
import com.kelvaro.services.Refusal;
import com.kelvaro.services.ServicesFolder;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;

/** One account's copy of the player's progress, and the devices that are linked to it. */
final class CloudCopy {
    private record Level(int score, int stars) {}

    private static final int LEVEL_COUNT = 144;
    private static final int MAX_STARS = 3;
    private static final int GEM_BOX_COUNT = 8;

    private final Path file;
    private final Set<String> devices = new TreeSet<>();
    private final List<Level> levels = new ArrayList<>();
    private final Set<Integer> openedGemBoxes = new TreeSet<>();
    private final Map<String, Integer> balances = new TreeMap<>();

    /** Reads and checks the whole copy, so that a damaged one changes nothing. */
    CloudCopy(Network network) throws IOException {
        network.requireSignIn();
        if (ServicesFolder.setting("cloud").equals("down")) {
            throw new Refusal("The cloud is down");
        }
        file = fileOf(network);
        try {
            parse(ServicesFolder.readProperties(file));
        } catch (IllegalArgumentException | IndexOutOfBoundsException fault) {
            throw new IOException(file + " is damaged: " + fault.getMessage());
        }
    }

    static boolean exists(Network network) throws IOException {
        return Files.exists(fileOf(network));
    }

    boolean exists() {
        return Files.exists(file);
    }

    /** It was made elsewhere, and the player has not said yet whose data shall count. */
    boolean isForeign() {
        return exists() && !devices.contains(AppActivity.getUniqueIdDevice());
    }

    /** Replaces the copy with this device's progress. */
    void save() throws IOException {
        levels.clear();
        int lastLevel = GetSetGameDataNative.getLastLevel();
        for (int level = 1; level <= lastLevel; ++level) {
            levels.add(localLevel(level));
        }
        openedGemBoxes.clear();
        for (int box = 0; box < GEM_BOX_COUNT; ++box) {
            if (!ParseManager.isGemBoxAvailable(box)) {
                openedGemBoxes.add(box);
            }
        }
        items().forEach((name, item) -> balances.put(name, item.get()));
        write();
    }

    /** Takes the copy's balances and gem boxes, and of each level the better result. */
    void restore() {
        mergeLevels();
        for (int box = 0; box < GEM_BOX_COUNT; ++box) {
            ParseManager.setGemBoxAvailability(box, !openedGemBoxes.contains(box));
        }
        balances.forEach((name, balance) -> items().get(name).set(balance));
    }

    /** Leaves both sides with the progress of both, and with this device's balances. */
    void synchronize() throws IOException {
        mergeLevels();
        openedGemBoxes.forEach(box -> ParseManager.setGemBoxAvailability(box, false));
        save();
    }

    /** Forgets the levels and nothing else, as the game's own reset does. */
    void reset() throws IOException {
        levels.clear();
        write();
    }

    private void mergeLevels() {
        int lastLevel = GetSetGameDataNative.getLastLevel();
        for (int level = 1; level <= levels.size(); ++level) {
            Level stored = levels.get(level - 1);
            if (level > lastLevel || !stored.equals(localLevel(level))) {
                GetSetGameDataNative.setLevelInfo(level, stored.score, stored.stars);
            }
        }
    }

    private void parse(Properties values) {
        devices.addAll(words(values, "devices"));
        for (String result : words(values, "levels")) {
            String[] parts = result.split("/");
            levels.add(new Level(number(parts[0], Integer.MAX_VALUE), number(parts[1], MAX_STARS)));
        }
        if (levels.size() > LEVEL_COUNT) {
            throw new IllegalArgumentException("too many levels");
        }
        for (String box : words(values, "openedGemBoxes")) {
            openedGemBoxes.add(number(box, GEM_BOX_COUNT - 1));
        }
        for (String name : items().keySet()) {
            if (values.containsKey(name)) {
                balances.put(name, number(values.getProperty(name).strip(), Integer.MAX_VALUE));
            }
        }
    }

    /** Writing links this device. */
    private void write() throws IOException {
        devices.add(AppActivity.getUniqueIdDevice());
        Properties values = new Properties();
        values.setProperty("devices", String.join(" ", devices));
        values.setProperty("levels",
                String.join(" ",
                        levels.stream().map(level -> level.score + "/" + level.stars).toList()));
        values.setProperty("openedGemBoxes",
                String.join(" ", openedGemBoxes.stream().map(String::valueOf).toList()));
        balances.forEach((name, balance) -> values.setProperty(name, balance.toString()));
        ServicesFolder.writeProperties(file, values);
        Preferences.InstallationSaved.set(true);
    }

    private static Path fileOf(Network network) throws IOException {
        return ServicesFolder.open().stateFile(
                "cloud/" + network.accountFileName() + ".properties");
    }

    private static Map<String, Item> items() {
        return Map.of(
                "gems", Item.Gem, "lives", Item.Life, "birds", Item.Bird, "hammers", Item.Hammer);
    }

    private static Level localLevel(int level) {
        return new Level(GetSetGameDataNative.getLevelScore(level),
                GetSetGameDataNative.getLevelBonus(level));
    }

    private static List<String> words(Properties values, String key) {
        String text = values.getProperty(key, "").strip();
        return text.isEmpty() ? List.of() : List.of(text.split("\\s+"));
    }

    private static int number(String text, int limit) {
        int value = Integer.parseInt(text);
        if (value < 0 || value > limit) {
            throw new IllegalArgumentException(text + " is out of range");
        }
        return value;
    }
}
