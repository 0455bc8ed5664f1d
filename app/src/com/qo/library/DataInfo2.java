package com.qo.library;

/** A family of persistent values, told apart by one key argument. */
public final class DataInfo2<T, A> extends DataInfo<T> {
    /** Called by the library, with the address of the native value. */
    public DataInfo2(long handle) {
        super(handle);
    }

    public T get(A key) {
        return read(key);
    }

    public void set(T value, A key) {
        write(value, key);
    }
}
