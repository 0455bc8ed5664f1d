package com.kelvaro.hollopikku;

import static com.kelvaro.services.Network.GOOGLE;

import com.kelvaro.plugins.Host;
import com.kelvaro.services.ServicesFolder;
import com.kelvaro.services.Worker;
import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;
import java.util.function.Predicate;

/** The leaderboards and achievements of the Google account. Signed out, it records nothing. */
public final class GameServicesUtils {
    private interface Report {
        String text() throws IOException;
    }

    private final Worker worker = new Worker("game services");

    public boolean isLoggedIn() {
        return GOOGLE.isSignedIn();
    }

    public void submitScore(int score, String leaderboardId) {
        worker.run(() -> keepBest(score, leaderboardId));
    }

    public void unlockAchievement(String id) {
        worker.run(() -> unlock(id));
    }

    public void showAllLeaderboards() {
        show("Leaderboards", () -> describeScores(id -> true));
    }

    public void showLeaderboard(String id) {
        show("Leaderboard", () -> describeScores(id::equals));
    }

    public void showAchievements() {
        show("Achievements", () -> "Achievements unlocked: " + unlocked().size());
    }

    /** Makes this the object that the library calls. */
    native void setInstance();

    private void show(String title, Report report) {
        String excuse = ServicesFolder.isOnline()
                ? "Connect to Google Play Games in the options first."
                : "You are offline, so these cannot be shown right now.";
        worker.run(
                () -> Host.showNotice(title, report.text()), () -> Host.showNotice(title, excuse));
    }

    private static void keepBest(int score, String leaderboardId) throws IOException {
        Properties scores = ServicesFolder.readProperties(scoresFile());
        String best = scores.getProperty(leaderboardId);
        if (best == null || score > Integer.parseInt(best)) {
            scores.setProperty(leaderboardId, Integer.toString(score));
            ServicesFolder.writeProperties(scoresFile(), scores);
        }
    }

    private static void unlock(String id) throws IOException {
        if (!unlocked().contains(id)) {
            GOOGLE.requireSignIn().appendRow(achievementsFileName(), id);
        }
    }

    private static String describeScores(Predicate<String> isWanted) throws IOException {
        Properties scores = ServicesFolder.readProperties(scoresFile());
        List<String> lines = scores.stringPropertyNames()
                                     .stream()
                                     .filter(isWanted)
                                     .sorted()
                                     .map(id -> titleOf(id) + ": " + scores.getProperty(id))
                                     .toList();
        return lines.isEmpty() ? "Complete a level to get on the board!" : String.join("\n", lines);
    }

    private static String titleOf(String leaderboardId) {
        String title = ServicesFolder.setting("leaderboard." + leaderboardId);
        return title.isEmpty() ? leaderboardId : title;
    }

    private static List<String> unlocked() throws IOException {
        return ServicesFolder.readKeys(GOOGLE.requireSignIn().stateFile(achievementsFileName()));
    }

    private static String achievementsFileName() {
        return "achievements/" + GOOGLE.accountFileName() + ".txt";
    }

    private static Path scoresFile() throws IOException {
        return GOOGLE.requireSignIn().stateFile(
                "scores/" + GOOGLE.accountFileName() + ".properties");
    }
}
