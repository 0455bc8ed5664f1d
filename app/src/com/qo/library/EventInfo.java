package com.qo.library;

/**
 * The Java face of an event of the native library. It may be raised on any thread; its listeners
 * run later on the engine thread, in the order of raising. Arguments are Boolean, Integer or
 * String.
 */
public abstract class EventInfo {
    private final long handle;

    EventInfo(long handle) {
        this.handle = handle;
    }

    final void raise(Object... arguments) {
        dispatch(handle, arguments);
    }

    private native void dispatch(long handle, Object[] arguments);
}
