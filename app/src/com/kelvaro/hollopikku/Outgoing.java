package com.kelvaro.hollopikku;

import com.kelvaro.plugins.Host;
import com.kelvaro.services.Worker;
import java.io.IOException;

/**
 * Sends the player's posts and requests. The game hears of no post's outcome, so a notice tells the
 * player; a request that fails is told to both.
 */
final class Outgoing {
    private static final String POST_TITLE = "Share";
    private static final String REQUEST_TITLE = "Friends";

    private Outgoing() {}

    static void post(Worker worker, Worker.Task send) {
        Runnable onFailure = () -> Host.showNotice(POST_TITLE, "Your post could not be shared.");
        worker.run(() -> sendAndConfirm(send), onFailure);
    }

    static void request(Worker worker, Worker.Task send) {
        worker.run(send, () -> {
            Host.showNotice(REQUEST_TITLE, "Your request could not be sent.");
            FacebookManager.GameRequestDialogDidFail.dispatch();
        });
    }

    private static void sendAndConfirm(Worker.Task send) throws IOException {
        send.run();
        Host.showNotice(POST_TITLE, "Your post has been shared.");
    }
}
