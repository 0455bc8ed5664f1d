package com.qo.test;

import com.qo.library.DataInfo1;
import com.qo.library.DataInfo2;
import com.qo.library.DataInfo3;
import com.qo.library.EventInfo0;
import com.qo.library.EventInfo1;
import com.qo.library.EventInfo2;
import java.lang.reflect.Field;
import java.util.concurrent.atomic.AtomicInteger;

/** Uses mirrored values and events as the app's managers do, and as they never should. */
public final class Mirrors {
    public static DataInfo1<Boolean> Saved;
    public static DataInfo2<String, Integer> Name;
    public static DataInfo3<Integer, String, Integer> Score;
    public static EventInfo0 Finished;
    public static EventInfo1<String> Greeted;
    public static EventInfo2<Integer, Integer> progress;

    private static final AtomicInteger wrongReads = new AtomicInteger();

    private Mirrors() {}

    public static String readAll() {
        return Saved.get() + " " + Name.get(3) + " " + Score.get("ann", 12);
    }

    public static void writeAll() {
        Saved.set(true);
        Name.set("Zoë 🐒", 3);
        Score.set(700, "ann", 12);
        Greeted.dispatch("🐻");
        Greeted.dispatch(null);
    }

    public static void startWorker(int worker, int rounds) {
        new Thread(() -> work(worker, rounds)).start();
    }

    public static int countWrongReads() {
        return wrongReads.get();
    }

    public static boolean readsNullWithForgedHandle() throws ReflectiveOperationException {
        return new DataInfo1<Boolean>(handleOf(Saved) ^ (1L << 40)).get() == null;
    }

    public static boolean readsNullWithoutKey() throws ReflectiveOperationException {
        return new DataInfo1<String>(handleOf(Name)).get() == null;
    }

    public static boolean readsNullWithKeyOfWrongClass() throws ReflectiveOperationException {
        return new DataInfo2<String, String>(handleOf(Name)).get("three") == null;
    }

    public static void writeWithoutKey() throws ReflectiveOperationException {
        new DataInfo1<String>(handleOf(Name)).set("lost");
    }

    public static void writeValueOfWrongClass() throws ReflectiveOperationException {
        new DataInfo2<Integer, Integer>(handleOf(Name)).set(5, 3);
    }

    public static void writeWithSurplusKey() throws ReflectiveOperationException {
        new DataInfo3<String, Integer, Integer>(handleOf(Name)).set("kept", 3, 99);
    }

    public static void raiseWithoutArgument() throws ReflectiveOperationException {
        new EventInfo0(handleOf(Greeted)).dispatch();
    }

    public static void raiseWithNullArray() throws ReflectiveOperationException {
        var raise = EventInfo0.class.getSuperclass().getDeclaredMethod("raise", Object[].class);
        raise.setAccessible(true);
        raise.invoke(Finished, (Object) null);
    }

    private static void work(int worker, int rounds) {
        for (int round = 0; round < rounds; ++round) {
            Score.set(round, "worker", worker);
            progress.dispatch(worker, round);
            if (!Name.get(worker).equals("worker " + worker)) {
                wrongReads.incrementAndGet();
            }
        }
        Finished.dispatch();
    }

    private static long handleOf(Object mirror) throws ReflectiveOperationException {
        Field handle = mirror.getClass().getSuperclass().getDeclaredField("handle");
        handle.setAccessible(true);
        return handle.getLong(mirror);
    }
}
