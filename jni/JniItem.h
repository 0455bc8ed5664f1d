#pragma once

#include <string>
#include <vector>

class StoreItemInfo;

/// The store items that Java knows. Java names one by its handle, the address of its record; a
/// handle of no item is reported and changes nothing.
class JniItem {
public:
    static const JniItem& getInstance();

    /// Fills the static fields of the Java class `Item`.
    void init() const;

    int get(long long handle) const;
    void set(long long handle, int balance) const;

private:
    struct Entry {
        const StoreItemInfo* record;
        std::string name;

        long long handle() const { return reinterpret_cast<long long>(record); }
    };

    JniItem();

    void addItem(const StoreItemInfo& record, std::string name);
    const StoreItemInfo* find(long long handle) const;

    std::vector<Entry> entries_;
};
