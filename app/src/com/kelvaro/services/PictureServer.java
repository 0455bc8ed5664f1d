package com.kelvaro.services;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.UUID;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Gives the pictures of the services folder the web addresses that the game downloads them from. It
 * listens on the loopback interface, and only for addresses that it has handed out.
 */
public final class PictureServer {
    private static final String HOST = "127.0.0.1";

    private static final Map<Path, String> pathsByFile = new HashMap<>();
    private static final Map<String, Path> filesByPath = new ConcurrentHashMap<>();
    private static HttpServer server;

    private PictureServer() {}

    /** A web address and the empty text stay as they are; anything else names a file. */
    public static synchronized String urlOf(String picture) throws IOException {
        if (picture.isEmpty() || picture.matches("https?://.*")) {
            return picture;
        }
        Path file = ServicesFolder.open().file(picture);
        if (server == null) {
            server = HttpServer.create(new InetSocketAddress(HOST, 0), 0);
            server.createContext("/", PictureServer::serve);
            server.start();
        }
        String path = pathsByFile.computeIfAbsent(file, unused -> "/" + UUID.randomUUID());
        filesByPath.put(path, file);
        return "http://" + HOST + ":" + server.getAddress().getPort() + path;
    }

    private static void serve(HttpExchange exchange) throws IOException {
        try (exchange) {
            Path file = filesByPath.get(exchange.getRequestURI().getPath());
            if (file == null || !Files.isRegularFile(file)) {
                exchange.sendResponseHeaders(HttpURLConnection.HTTP_NOT_FOUND, -1);
                return;
            }
            exchange.sendResponseHeaders(HttpURLConnection.HTTP_OK, Files.size(file));
            Files.copy(file, exchange.getResponseBody());
        }
    }
}
