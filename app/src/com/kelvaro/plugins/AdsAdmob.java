package com.kelvaro.plugins;

import com.kelvaro.services.ServicesFolder;
import com.kelvaro.services.Worker;
import java.io.IOException;
import java.util.Map;

/**
 * The ads plug-in. Every call goes to the debug log, and nothing is ever drawn. There is never a
 * banner or a rewarded ad; an interstitial exists only where a services folder offers one.
 */
public final class AdsAdmob {
    private static final String TAG = "ads";
    private static final String UNIT_KEY = "AdmobID";
    private static final String TYPE_KEY = "AdmobType";
    private static final String INTERSTITIAL_TYPE = "2";

    private static final int NO_AD = 1;
    private static final int INTERSTITIAL_CLOSED = 23;

    private final Worker worker = new Worker(TAG);
    private String unit = "";

    public void configureDeveloperInfo(Map<String, String> info) {
        unit = info.getOrDefault(UNIT_KEY, "");
    }

    public void showAds(Map<String, String> info, int position) {
        Host.debug(TAG, "show " + unit + " " + info + " at " + position);
        if (INTERSTITIAL_TYPE.equals(info.get(TYPE_KEY)) && hasInterstitial()) {
            String shownUnit = unit;
            worker.run(() -> showInterstitial(shownUnit), this::reportNoAd);
        } else {
            worker.run(this::reportNoAd);
        }
    }

    public void hideAds(Map<String, String> info) {
        Host.debug(TAG, "hide " + info);
    }

    public void addTestDevice(String deviceId) {
        Host.debug(TAG, "test device " + deviceId);
    }

    public void loadInterstitial() {
        Host.debug(TAG, "load interstitial " + unit);
    }

    public boolean hasInterstitial() {
        return ServicesFolder.setting("interstitial").equals("shown");
    }

    public void slideBannerUp() {
        Host.debug(TAG, "slide banner up");
    }

    public void slideBannerDown() {
        Host.debug(TAG, "slide banner down");
    }

    public int getBannerWidthInPixel() {
        return 0;
    }

    public int getBannerHeightInPixel() {
        return 0;
    }

    public void loadRewardedAd(String rewardedUnit) {
        Host.debug(TAG, "load rewarded " + rewardedUnit);
    }

    public boolean hasRewardedAd() {
        return false;
    }

    public void showRewardedAd() {
        worker.run(this::reportNoAd);
    }

    public void initializeMediationAd() {
        Host.debug(TAG, "initialise mediation");
    }

    public void configMediationAdColony(Map<String, String> settings) {
        logMediation("AdColony", settings);
    }

    public void configMediationAdUnity(Map<String, String> settings) {
        logMediation("Unity", settings);
    }

    public void configMediationAdVungle(Map<String, String> settings) {
        logMediation("Vungle", settings);
    }

    /** Only the keys, since the values are an account's credentials. */
    private static void logMediation(String network, Map<String, String> settings) {
        Host.debug(TAG, "mediation " + network + " " + settings.keySet());
    }

    private void showInterstitial(String shownUnit) throws IOException {
        ServicesFolder.open().send("interstitial", shownUnit);
        Host.reportAdsResult(this, INTERSTITIAL_CLOSED, "Interstitial closed");
    }

    private void reportNoAd() {
        Host.reportAdsResult(this, NO_AD, "No ad");
    }
}
