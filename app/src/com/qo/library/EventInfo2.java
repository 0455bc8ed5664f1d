package com.qo.library;

/** An event that carries two arguments. */
public final class EventInfo2<A, B> extends EventInfo {
    /** Called by the library, with the address of the native event. */
    public EventInfo2(long handle) {
        super(handle);
    }

    public void dispatch(A first, B second) {
        raise(first, second);
    }
}
