package com.kelvaro.services;

import java.io.IOException;

/** A request fails for an everyday reason, such as being offline, and not through a fault. */
public final class Refusal extends IOException {
    private static final long serialVersionUID = 1;

    public Refusal(String reason) {
        super(reason);
    }
}
