#include "store/Ledger.h"

#include "engine/core/Log.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>

namespace economy {

Ledger::Ledger(std::string secret)
    : secret_(std::move(secret)),
      database_("store.sqlite", "CREATE TABLE IF NOT EXISTS balances (item TEXT PRIMARY KEY, "
                                "balance INTEGER, digest TEXT) WITHOUT ROWID") {}

std::optional<int> Ledger::read(const std::string& itemId) {
    const auto row = database_.run("SELECT balance, digest FROM balances WHERE item = ?", {itemId});
    if (!row) {
        return std::nullopt;
    }
    if (row->empty()) {
        return 0;
    }
    const int balance = row->front().asInt();
    if (row->back().asString() != digest(itemId, balance)) {
        engine::log::warning("store", "The stored balance of " + itemId + " is not genuine");
        database_.run("DELETE FROM balances WHERE item = ?", {itemId});
        return 0;
    }
    return balance;
}

bool Ledger::write(const std::string& itemId, int balance) {
    return database_
        .run("REPLACE INTO balances VALUES (?, ?, ?)", {itemId, balance, digest(itemId, balance)})
        .has_value();
}

std::string Ledger::digest(const std::string& itemId, int balance) const {
    // The item is part of the message, so that one item's row is worthless as another's.
    const std::string message = std::to_string(balance) + ' ' + itemId;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), bytes.data(),
         nullptr);

    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += {Digits[byte / 16], Digits[byte % 16]};
    }
    return text;
}

} // namespace economy
