package com.kelvaro.plugins;

import com.kelvaro.services.ServicesFolder;
import com.kelvaro.services.Worker;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.Future;

/**
 * The analytics plug-in. Every hit goes to the debug log as "tracker | kind | field | ...". With a
 * services folder, hits also wait for the next dispatch, which appends them to a file there.
 */
public final class AnalyticsGoogle {
    private static final String TAG = "analytics";
    private static final int VERBOSE = 0;

    private final Worker worker = new Worker(TAG);
    private final Set<String> trackers = new HashSet<>();
    private final List<String> waitingHits = new ArrayList<>();
    private String tracker;
    private int logLevel = VERBOSE;
    private boolean dryRun;
    private boolean advertisingTracking;
    private Future<?> periodicDispatch;

    public AnalyticsGoogle() {
        Worker.beforeFinishing(this::dispatchHits);
    }

    public synchronized void configureTracker(String id) {
        createTracker(id);
        enableTracker(id);
    }

    public synchronized void createTracker(String id) {
        trackers.add(id);
    }

    public synchronized void enableTracker(String id) {
        if (!trackers.contains(id)) {
            throw new IllegalArgumentException("There is no tracker " + id);
        }
        tracker = id;
    }

    public synchronized void setLogLevel(int level) {
        logLevel = level;
    }

    public synchronized void setDryRun(boolean enabled) {
        dryRun = enabled;
    }

    public synchronized void enableAdvertisingTracking(boolean enabled) {
        advertisingTracking = enabled;
    }

    public void setCaptureUncaughtException(boolean captures) {
        Thread.setDefaultUncaughtExceptionHandler(captures ? this::reportUncaught : null);
    }

    public synchronized void dispatchHits() {
        if (waitingHits.isEmpty()) {
            return;
        }
        List<String> hits = List.copyOf(waitingHits);
        waitingHits.clear();
        if (logLevel == VERBOSE) {
            Host.debug(TAG, "Dispatching " + hits.size() + " hits");
        }
        worker.run(() -> ServicesFolder.open().append("analytics.txt", hits));
    }

    public synchronized void dispatchPeriodically(int seconds) {
        stopPeriodcalDispatch();
        periodicDispatch = worker.repeat(seconds, this::dispatchHits);
    }

    /** The library calls it by this spelling. */
    public synchronized void stopPeriodcalDispatch() {
        if (periodicDispatch != null) {
            periodicDispatch.cancel(false);
        }
    }

    public void trackScreen(String name) {
        hit("screen", name);
    }

    public void trackEventWithCategory(String category, String action, String label, float value) {
        hit("event", category, action, label, Long.toString((long) value));
    }

    public void trackException(String description, boolean fatal) {
        hit(fatal ? "fatal exception" : "exception", description);
    }

    public void trackTiming(String category, int interval, String name, String label) {
        hit("timing", category, name, label, Integer.toString(interval));
    }

    public void trackSocialWithNetwork(String network, String action, String target) {
        hit("social", network, action, target);
    }

    private void reportUncaught(Thread thread, Throwable exception) {
        exception.printStackTrace();
        trackException(thread.getName() + ": " + exception, true);
    }

    private synchronized void hit(String... fields) {
        if (tracker == null) {
            throw new IllegalStateException("No tracker is enabled");
        }
        String hit = tracker + " | " + String.join(" | ", fields);
        if (advertisingTracking) {
            hit += " | advertising";
        }
        Host.debug(TAG, hit);
        if (!dryRun && ServicesFolder.isOnline()) {
            waitingHits.add(hit);
        }
    }
}
