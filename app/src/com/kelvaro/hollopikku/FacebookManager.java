package com.kelvaro.hollopikku;

import static com.kelvaro.services.Network.FACEBOOK;

import com.kelvaro.plugins.Host;
import com.kelvaro.services.Refusal;
import com.kelvaro.services.Worker;
import com.qo.library.EventInfo0;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** The social network. The library fills the event fields on loading. */
public final class FacebookManager {
    public static EventInfo0 LogInSuccessNewUser;
    public static EventInfo0 LogInSuccess;
    public static EventInfo0 LogInFail;
    public static EventInfo0 LogInCancel;
    public static EventInfo0 LogOut;
    public static EventInfo0 DoneFetchInvitableFriend;
    public static EventInfo0 FailFetchInvitableFriend;
    public static EventInfo0 DoneFetchPlayerFriend;
    public static EventInfo0 FailFetchPlayerFriend;
    /** A request to friends has not gone out; see {@link Requests#send}. */
    public static EventInfo0 GameRequestDialogDidFail;
    public static EventInfo0 GameRequestDialogDidCancel;

    /** In the data folder: the id that is logged in, since a login outlasts the process. */
    private static final String SESSION_FILE = "facebook-login";

    private static final Worker worker = new Worker(FACEBOOK.key());

    private FacebookManager() {}

    /** Takes up the login of the last launch. */
    static void restoreLogin() {
        try {
            if (Files.exists(sessionFile())) {
                FACEBOOK.signIn(Files.readString(sessionFile()));
            }
        } catch (IOException fault) {
            Host.warning(FACEBOOK.key(), fault.toString());
        }
    }

    public static void logIn() {
        worker.run(FacebookManager::attemptLogin, LogInFail::dispatch);
    }

    public static void logOut() {
        worker.run(FacebookManager::endLogin, LogOut::dispatch);
    }

    public static boolean isLoggedIn() {
        return FACEBOOK.isSignedIn();
    }

    public static String getCurrentUserId() {
        return FACEBOOK.userId();
    }

    public static String getCurrentUserName() {
        return FACEBOOK.userName();
    }

    public static String getCurrentUserAvatarUrl() {
        return FACEBOOK.userPictureUrl();
    }

    public static void fetchInvitableFriendList() {
        fetch(Friends::fetchInvitable, DoneFetchInvitableFriend, FailFetchInvitableFriend);
    }

    public static void fetchPlayerFriendList() {
        fetch(Friends::fetchFacebookPlayers, DoneFetchPlayerFriend, FailFetchPlayerFriend);
    }

    public static void openInviteDialog(String ids) {
        Outgoing.request(worker, () -> Requests.send(Requests.INVITE_TAG, ids));
    }

    public static void sendRequestLife(String ids, int type) {
        Outgoing.request(worker, () -> Requests.send(Requests.TAGS.get(type), ids));
    }

    public static void sendRequestFriendsHelp(String ids, int type) {
        Outgoing.request(worker, () -> Requests.send(Requests.TAGS.get(type), ids));
    }

    public static void readRequest() {
        worker.run(Requests::receive);
    }

    public static void deleteRequest(String id) {
        worker.run(() -> Requests.delete(id));
    }

    public static void shareContent(String title, String description, String link, String image) {
        String[] cells = {"facebook share", title, description, link, image};
        Outgoing.post(worker, () -> FACEBOOK.requireSignIn().send(cells));
    }

    /** The pixels are red, green, blue and alpha bytes, from the top row down. */
    public static void shareImage(byte[] pixels, int width, int height) {
        Outgoing.post(worker, () -> postImage(ByteBuffer.wrap(pixels), width, height));
    }

    private static void attemptLogin() throws IOException {
        String obstacle = FACEBOOK.obstacle();
        if (obstacle.equals("cancel")) {
            LogInCancel.dispatch();
            return;
        }
        if (!obstacle.isEmpty()) {
            throw new Refusal("The login fails");
        }
        boolean isNewUser = !CloudCopy.exists(FACEBOOK);
        String id = FACEBOOK.offeredId();
        Files.writeString(sessionFile(), id);
        FACEBOOK.signIn(id);

        // Queued ahead of the outcome, whose listeners show the friends.
        readRequest();
        fetchInvitableFriendList();
        fetchPlayerFriendList();
        worker.run(() -> announceLogin(isNewUser));
    }

    private static void announceLogin(boolean isNewUser) {
        (isNewUser ? LogInSuccessNewUser : LogInSuccess).dispatch();
        ParseManager.onSignedIn(FACEBOOK);
    }

    private static void endLogin() throws IOException {
        FACEBOOK.signOut();
        Friends.forgetFacebookFriends();
        Files.deleteIfExists(sessionFile());
        LogOut.dispatch();
    }

    private static void fetch(Worker.Task list, EventInfo0 done, EventInfo0 failed) {
        Worker.Task task = () -> {
            list.run();
            done.dispatch();
        };
        worker.run(task, failed::dispatch);
    }

    private static void postImage(ByteBuffer pixels, int width, int height) throws IOException {
        var folder = FACEBOOK.requireSignIn();
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setRGB(x, y, pixels.getInt() >>> Byte.SIZE);
            }
        }
        Path file = Files.createTempFile(
                Files.createDirectories(folder.stateFile("shared")), "", ".png");
        ImageIO.write(image, "png", file.toFile());
        folder.send("facebook image", "shared/" + file.getFileName());
    }

    private static Path sessionFile() {
        return Path.of(System.getProperty(Launcher.DATA_PROPERTY), SESSION_FILE);
    }
}
