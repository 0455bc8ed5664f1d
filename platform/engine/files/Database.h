#pragma once

#include "engine/files/Value.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A SQLite database in the writable folder, in WAL mode. Safe on any thread.
///
/// It opens on first use, and again when the writable folder has changed. A damaged file is set
/// aside and replaced by an empty one; when no file can be opened at all, the data lives in memory
/// so that the game can still be played. Every failure is logged.
class Database {
public:
    /// `schema` is run at every opening, so it creates only what is missing.
    Database(std::string fileName, std::string schema);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with the values bound to its `?` marks. Gives the columns of the first
    /// row, which are empty when there is no row, and nothing when the statement failed.
    std::optional<ValueVector> run(std::string_view sql,
                                   std::initializer_list<Value> parameters = {});

    /// Keeps the changes that `body` makes only when it returns true; other threads wait meanwhile.
    /// True when the changes were stored.
    bool transaction(const std::function<bool()>& body);

private:
    void openInWritableFolder();
    int open(const std::string& path);
    void close();
    sqlite3_stmt* prepare(std::string_view sql);

    const std::string fileName_;
    const std::string schema_;
    std::recursive_mutex mutex_;
    std::string folder_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

} // namespace engine
