#pragma once

#include "engine/files/Value.h"

#include <mutex>
#include <optional>
#include <string>

/// The file "vno-game-data.plist" with its integrity hash. Safe on any thread.
class SavedGameFile {
public:
    /// The content, which is parsed again only when the file has changed. A file that is missing,
    /// malformed or not what its hash says reads as empty.
    engine::Value read();

    /// Sets the map's "hash" and writes it. A failure is logged and leaves the old file whole.
    void write(engine::ValueMap& data);

    /// To be held from a read to the write that builds on it.
    std::recursive_mutex& mutex() { return mutex_; }

private:
    /// Tells one state of the file from another without reading it.
    struct Stamp {
        std::string path;
        bool exists = false;
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedSeconds = 0;
        long long modifiedNanoseconds = 0;

        bool operator==(const Stamp&) const = default;
    };

    static Stamp currentStamp();
    void refresh();

    std::recursive_mutex mutex_;
    std::optional<Stamp> stamp_;
    engine::Value content_;
    bool damaged_ = false;
};
