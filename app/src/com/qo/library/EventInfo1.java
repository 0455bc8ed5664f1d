package com.qo.library;

/** An event that carries one argument. */
public final class EventInfo1<A> extends EventInfo {
    /** Called by the library, with the address of the native event. */
    public EventInfo1(long handle) {
        super(handle);
    }

    public void dispatch(A argument) {
        raise(argument);
    }
}
