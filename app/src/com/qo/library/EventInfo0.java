package com.qo.library;

/** An event without arguments. */
public final class EventInfo0 extends EventInfo {
    /** Called by the library, with the address of the native event. */
    public EventInfo0(long handle) {
        super(handle);
    }

    public void dispatch() {
        raise();
    }
}
