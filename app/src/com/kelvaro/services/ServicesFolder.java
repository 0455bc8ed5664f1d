package com.kelvaro.services;

import com.kelvaro.plugins.Host;
import java.io.IOException;
import java.io.Reader;
import java.io.StringWriter;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * The folder that stands for the outside services; docs/services.md describes its files. They are
 * read anew for each request, and only those below "state" are ever written.
 */
public final class ServicesFolder {
    /** The system property that names the folder; not set when the device is offline. */
    public static final String PROPERTY = "hollopikku.services";

    private final Path root;

    private ServicesFolder(Path root) {
        this.root = root;
    }

    public static boolean isOnline() {
        return System.getProperty(PROPERTY) != null;
    }

    public static ServicesFolder open() throws Refusal {
        if (!isOnline()) {
            throw new Refusal("The device is offline");
        }
        return new ServicesFolder(Path.of(System.getProperty(PROPERTY)));
    }

    /** A value of services.properties; empty when there is none, and offline. */
    public static String setting(String key) {
        try {
            return isOnline() ? readProperties(open().file("services.properties"))
                                        .getProperty(key, "")
                                        .strip()
                              : "";
        } catch (IOException | IllegalArgumentException fault) {
            Host.warning("services", "Cannot read services.properties: " + fault);
            return "";
        }
    }

    /** Refuses a name that leads out of the folder. */
    public Path file(String name) throws IOException {
        Path file = root.resolve(name).normalize();
        if (!file.startsWith(root.normalize())) {
            throw new IOException(name + " lies outside the services folder");
        }
        return file;
    }

    public Path stateFile(String name) throws IOException {
        return file("state/" + name);
    }

    /** The rows of a file whose cells are parted by "|", padded with empty cells to the width. */
    public static List<List<String>> readTable(Path file, int width) throws IOException {
        List<List<String>> rows = new ArrayList<>();
        if (!Files.exists(file)) {
            return rows;
        }
        for (String line : Files.readAllLines(file)) {
            if (line.isBlank() || line.startsWith("#")) {
                continue;
            }
            List<String> cells = new ArrayList<>(List.of(line.strip().split("\\s*\\|\\s*")));
            while (cells.size() < width) {
                cells.add("");
            }
            rows.add(cells);
        }
        return rows;
    }

    /** The first cell of every row. */
    public static List<String> readKeys(Path file) throws IOException {
        return readTable(file, 1).stream().map(row -> row.get(0)).toList();
    }

    /** Empty when there is no such file. */
    public static Properties readProperties(Path file) throws IOException {
        Properties values = new Properties();
        if (Files.exists(file)) {
            try (Reader reader = Files.newBufferedReader(file)) {
                values.load(reader);
            }
        }
        return values;
    }

    /** Replaces the file in one step, with its lines in order. */
    public static void writeProperties(Path file, Properties values) throws IOException {
        StringWriter text = new StringWriter();
        values.store(text, null);
        Files.createDirectories(file.getParent());
        Path draft = file.resolveSibling(file.getFileName() + ".new");
        Files.write(draft,
                text.toString().lines().filter(line -> !line.startsWith("#")).sorted().toList());
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
    }

    /** Adds lines to a state file. */
    public void append(String name, List<String> lines) throws IOException {
        Path file = stateFile(name);
        Files.createDirectories(file.getParent());
        Files.write(file, lines, StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    }

    /** Adds one row to a state file. */
    public void appendRow(String name, String... cells) throws IOException {
        List<String> plainCells =
                List.of(cells).stream().map(cell -> cell.replaceAll("[|\\r\\n]", " ")).toList();
        append(name, List.of(String.join(" | ", plainCells)));
    }

    /** Records something that has gone out to the world. */
    public void send(String... cells) throws IOException {
        appendRow("outbox.txt", cells);
    }
}
