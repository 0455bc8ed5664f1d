#pragma once

namespace economy {

/// Why the store refused. Errors are the constants below, told apart by their address.
struct Error {
    const char* description;

    static const Error UnknownItem;
    static const Error NotForSale;
    static const Error InsufficientFunds;
    static const Error StorageFailed;
};

inline const Error Error::UnknownItem{"The catalogue has no such item"};
inline const Error Error::NotForSale{"The item is not for sale"};
inline const Error Error::InsufficientFunds{"The price is higher than the balance"};
inline const Error Error::StorageFailed{"The balance could not be stored"};

/// Optional last argument of an operation that can fail: receives the error, or null on success.
using ErrorOut = const Error**;

} // namespace economy
