#pragma once

#include "engine/files/Database.h"

#include <functional>
#include <optional>
#include <string>

namespace economy {

/// The stored balances. Each carries a digest keyed by the secret, and one whose digest is wrong is
/// struck out. Safe on any thread.
class Ledger {
public:
    explicit Ledger(std::string secret);

    /// 0 for an item that was never written; nothing when the storage failed.
    std::optional<int> read(const std::string& itemId);
    bool write(const std::string& itemId, int balance);

    /// Keeps the writes of `body` all together when it returns true, or none of them.
    bool transaction(const std::function<bool()>& body) { return database_.transaction(body); }

private:
    std::string digest(const std::string& itemId, int balance) const;

    const std::string secret_;
    engine::Database database_;
};

} // namespace economy
