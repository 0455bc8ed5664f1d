package com.qo.library;

/** A family of persistent values, told apart by two key arguments. */
public final class DataInfo3<T, A, B> extends DataInfo<T> {
    /** Called by the library, with the address of the native value. */
    public DataInfo3(long handle) {
        super(handle);
    }

    public T get(A firstKey, B secondKey) {
        return read(firstKey, secondKey);
    }

    public void set(T value, A firstKey, B secondKey) {
        write(value, firstKey, secondKey);
    }
}
