package com.kelvaro.hollopikku;

/** The balance of a store item, usable from any thread. The library fills the fields on loading. */
public final class Item {
    public static Item Gem;
    public static Item Life;
    public static Item Bird;
    public static Item Hammer;

    private final long handle;

    /** Called by the library, with the address of the item's record. */
    public Item(long handle) {
        this.handle = handle;
    }

    public int get() {
        return get(handle);
    }

    /** The balance is stored at once; the game's widgets hear of it in the next frame. */
    public void set(int balance) {
        set(handle, balance);
    }

    private native int get(long handle);

    private native void set(long handle, int balance);
}
