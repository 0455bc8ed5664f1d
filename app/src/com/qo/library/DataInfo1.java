package com.qo.library;

/** A persistent value without key arguments. */
public final class DataInfo1<T> extends DataInfo<T> {
    /** Called by the library, with the address of the native value. */
    public DataInfo1(long handle) {
        super(handle);
    }

    public T get() {
        return read();
    }

    public void set(T value) {
        write(value);
    }
}
