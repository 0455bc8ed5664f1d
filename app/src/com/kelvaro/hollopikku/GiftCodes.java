package com.kelvaro.hollopikku;

import com.kelvaro.services.Refusal;
import com.kelvaro.services.ServicesFolder;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Properties;

/** The gift codes that players have made, and how many friends have accepted each. */
final class GiftCodes {
    private static final String CODES_FILE = "gift-codes.txt";

    private GiftCodes() {}

    static void save(String code, String owner, String item, int amount) throws IOException {
        ServicesFolder.open().appendRow(CODES_FILE, code, owner, item, Integer.toString(amount));
    }

    /** Returns the code if it exists. */
    static String find(String code) throws IOException {
        if (!ServicesFolder.readKeys(ServicesFolder.open().stateFile(CODES_FILE)).contains(code)) {
            throw new Refusal("There is no such gift code");
        }
        return code;
    }

    static int acceptances(String code) throws IOException {
        return Integer.parseInt(
                ServicesFolder.readProperties(referralsFile()).getProperty(code, "0"));
    }

    static void setAcceptances(String code, int count) throws IOException {
        Properties referrals = ServicesFolder.readProperties(referralsFile());
        referrals.setProperty(code, Integer.toString(count));
        ServicesFolder.writeProperties(referralsFile(), referrals);
    }

    private static Path referralsFile() throws IOException {
        return ServicesFolder.open().stateFile("referrals.properties");
    }
}
