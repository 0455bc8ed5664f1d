package com.kelvaro.services;

import com.kelvaro.plugins.Host;
import java.io.IOException;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.Phaser;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/** The thread on which one manager answers, one request after another. */
public final class Worker {
    public interface Task {
        void run() throws IOException;
    }

    private static final int FINISH_SECONDS = 20;

    /** One party for each unfinished task of any worker, and one for whoever waits for them. */
    private static final Phaser unfinished = new Phaser(1);
    private static final List<Runnable> lastCalls = new CopyOnWriteArrayList<>();

    private final String name;
    private final ScheduledExecutorService executor;

    public Worker(String name) {
        this.name = name;
        executor = Executors.newSingleThreadScheduledExecutor(this::newThread);
    }

    /** Waits for the work of all managers, so that the end of the process cuts no file short. */
    public static synchronized void finishAll() throws InterruptedException {
        lastCalls.forEach(Runnable::run);
        try {
            unfinished.awaitAdvanceInterruptibly(
                    unfinished.arrive(), FINISH_SECONDS, TimeUnit.SECONDS);
        } catch (TimeoutException stuck) {
            Host.warning("services", "A request has not finished");
        }
    }

    /** Gives a manager that holds work back the chance to start it in {@link #finishAll}. */
    public static void beforeFinishing(Runnable lastCall) {
        lastCalls.add(lastCall);
    }

    public void run(Task task) {
        run(task, () -> {});
    }

    /** Whatever the task throws is logged and ends in {@code onFailure}. */
    public void run(Task task, Runnable onFailure) {
        unfinished.register();
        executor.execute(() -> attempt(task, onFailure));
    }

    public Future<?> repeat(int seconds, Runnable task) {
        return executor.scheduleWithFixedDelay(task, seconds, seconds, TimeUnit.SECONDS);
    }

    private void attempt(Task task, Runnable onFailure) {
        try {
            task.run();
        } catch (Refusal refusal) {
            Host.debug(name, refusal.getMessage());
            onFailure.run();
        } catch (IOException | RuntimeException fault) {
            Host.warning(name, fault.toString());
            onFailure.run();
        } finally {
            unfinished.arriveAndDeregister();
        }
    }

    private Thread newThread(Runnable body) {
        Thread thread = new Thread(body, name);
        thread.setDaemon(true);
        return thread;
    }
}
