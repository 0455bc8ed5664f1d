package com.kelvaro.hollopikku;

import com.qo.library.EventInfo0;
import com.qo.library.EventInfo1;

/** The cloud copy of the saved game. The library fills the event fields on loading. */
public final class ParseManager {
    public static EventInfo1<String> GetGiftCodeSuccess;
    public static EventInfo0 GetGiftCodeFailed;
    public static EventInfo1<Boolean> SubmitGameData;
    public static EventInfo1<Boolean> ResetGameData;
    public static EventInfo1<Boolean> RetrieveGameData;

    private ParseManager() {}

    /** Gem boxes are numbered from 0 to 7, two in each episode. */
    public static native boolean isGemBoxAvailable(int box);

    public static native void setGemBoxAvailability(int box, boolean available);
}
