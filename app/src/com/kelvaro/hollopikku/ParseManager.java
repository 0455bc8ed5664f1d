package com.kelvaro.hollopikku;

import com.kelvaro.services.Network;
import com.kelvaro.services.Refusal;
import com.kelvaro.services.Worker;
import com.qo.library.EventInfo0;
import com.qo.library.EventInfo1;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * The cloud copies of the saved game, one for each account that is signed in. The library fills the
 * event fields on loading.
 *
 * <p>A copy made on another device is neither read nor written until the player has answered the
 * choose-account question. Not every screen listens for it, so each later request asks again.
 */
public final class ParseManager {
    public static EventInfo1<String> GetGiftCodeSuccess;
    public static EventInfo0 GetGiftCodeFailed;
    public static EventInfo1<Boolean> SubmitGameData;
    public static EventInfo1<Boolean> ResetGameData;
    public static EventInfo1<Boolean> RetrieveGameData;

    private interface Operation {
        void apply(List<CloudCopy> copies) throws IOException;
    }

    private static final Worker worker = new Worker("cloud");

    private ParseManager() {}

    public static void submitGameData() {
        request(SubmitGameData, ParseManager::saveAll);
    }

    public static void retrieveGameData() {
        request(RetrieveGameData, ParseManager::restoreFirst);
    }

    public static void resetGameData() {
        request(ResetGameData, ParseManager::resetAll);
    }

    public static void syncGameData() {
        signedInNetworks().forEach(ParseManager::onSignedIn);
    }

    public static void handleLoginFacebookLaterAtNewDevice(boolean keepCurrent) {
        worker.run(() -> link(Network.FACEBOOK, keepCurrent));
    }

    public static void handleLoginGoogleLaterAtNewDevice(boolean keepCurrent) {
        worker.run(() -> link(Network.GOOGLE, keepCurrent));
    }

    public static void findGiftcode(String code) {
        worker.run(()
                           -> GetGiftCodeSuccess.dispatch(GiftCodes.find(code)),
                GetGiftCodeFailed::dispatch);
    }

    public static void saveGiftCode(String code, String owner, String item, int amount) {
        worker.run(() -> GiftCodes.save(code, owner, item, amount));
    }

    public static void increaseNumUserAcceptReferCode(String code) {
        worker.run(() -> GiftCodes.setAcceptances(code, GiftCodes.acceptances(code) + 1));
    }

    public static void resetAcceptReferCode(String code) {
        worker.run(() -> GiftCodes.setAcceptances(code, 0));
    }

    public static void checkAcceptReferCode(String code) {
        worker.run(()
                           -> GetSetGameDataNative.checkRewardAfterReferCallback(
                                   GiftCodes.acceptances(code)));
    }

    /** Gem boxes are numbered from 0 to 7, two in each episode. */
    public static native boolean isGemBoxAvailable(int box);

    public static native void setGemBoxAvailability(int box, boolean available);

    static void onSignedIn(Network network) {
        worker.run(() -> synchronizeOrAsk(network));
    }

    private static void synchronizeOrAsk(Network network) throws IOException {
        CloudCopy copy = new CloudCopy(network);
        if (copy.isForeign()) {
            showDialogChooseAccountEvent(network == Network.FACEBOOK);
        } else {
            copy.synchronize();
        }
    }

    private static void link(Network network, boolean keepCurrent) throws IOException {
        CloudCopy copy = new CloudCopy(network);
        if (!keepCurrent) {
            copy.restore();
        }
        copy.save();
    }

    private static void request(EventInfo1<Boolean> outcome, Operation operation) {
        worker.run(() -> attempt(outcome, operation), () -> outcome.dispatch(false));
    }

    private static void attempt(EventInfo1<Boolean> outcome, Operation operation)
            throws IOException {
        List<CloudCopy> copies = new ArrayList<>();
        for (Network network : signedInNetworks()) {
            CloudCopy copy = new CloudCopy(network);
            if (copy.isForeign()) {
                // Queued behind this failure, whose listener closes whatever dialog is on top.
                onSignedIn(network);
                throw new Refusal("The choose-account question is unanswered");
            }
            copies.add(copy);
        }
        if (copies.isEmpty()) {
            throw new Refusal("Nobody is signed in");
        }
        operation.apply(copies);
        outcome.dispatch(true);
    }

    private static void saveAll(List<CloudCopy> copies) throws IOException {
        for (CloudCopy copy : copies) {
            copy.save();
        }
    }

    private static void restoreFirst(List<CloudCopy> copies) throws IOException {
        copies.stream()
                .filter(copy -> copy.exists())
                .findFirst()
                .orElseThrow(() -> new Refusal("Nothing has been saved"))
                .restore();
    }

    private static void resetAll(List<CloudCopy> copies) throws IOException {
        for (CloudCopy copy : copies) {
            copy.reset();
        }
    }

    private static List<Network> signedInNetworks() {
        return Arrays.stream(Network.values()).filter(Network::isSignedIn).toList();
    }

    private static native void showDialogChooseAccountEvent(boolean isFacebook);
}
