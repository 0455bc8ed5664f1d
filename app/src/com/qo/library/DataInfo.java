package com.qo.library;

/**
 * The Java face of a persistent value of the native library, usable from any thread. A read is
 * answered at once; a write takes effect on the engine thread's next frame, so a read that follows
 * it directly may still see the old value. Values and key arguments are Boolean, Integer or String.
 */
public abstract class DataInfo<T> {
    private final long handle;

    DataInfo(long handle) {
        this.handle = handle;
    }

    @SuppressWarnings("unchecked") // The library boxes the value as the type it was declared with.
    final T read(Object... keyArguments) {
        return (T) get(handle, keyArguments);
    }

    final void write(Object... valueThenKeyArguments) {
        set(handle, valueThenKeyArguments);
    }

    private native Object get(long handle, Object[] arguments);

    private native void set(long handle, Object[] arguments);
}
