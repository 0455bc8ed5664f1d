/*
 * Runs SQL over one SQLite connection that is opened on demand, and keeps prepared statements for
 * reuse under their text. Each run first makes sure that the connection belongs to the current
 * writable folder. Opening checks the file, applies the settings and the schema, and then compares
 * the columns; a corrupt result leads to a fresh file, and any remaining failure to a database in
 * memory. The mutex is recursive because a transaction holds it while its body calls back into
 * `run`.
 */
#include "engine/files/Database.h"

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/files/FileSystem.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {

constexpr const char* LogTag = "database";
constexpr const char* InMemory = ":memory:";
constexpr int BusyTimeoutMilliseconds = 2000;

// In WAL mode NORMAL never loses a commit to a crash of the process, and spares each one a sync.
constexpr const char* Settings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";

void bindParameter(sqlite3_stmt* statement, int index, const Value& value) {
    switch (value.type()) {
    case Value::Type::Boolean:
    case Value::Type::Integer:
        sqlite3_bind_int(statement, index, value.asInt());
        break;
    case Value::Type::Real:
        sqlite3_bind_double(statement, index, value.asDouble());
        break;
    default:
        const std::string text = value.asString();
        // SQLITE_TRANSIENT makes SQLite take its own copy, as `text` ends with this scope.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
}

Value readColumn(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(statement, index);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(statement, index);
        return std::string(text, text + sqlite3_column_bytes(statement, index));
    }
    // NULL and blobs both end up here.
    default:
        return {};
    }
}

int checkIntegrity(sqlite3* connection) {
    // A non-zero return makes `sqlite3_exec` stop with SQLITE_ABORT, which is turned into
    // SQLITE_CORRUPT below.
    const auto abortUnlessOk = [](void*, int, char** columns, char**) {
        return columns[0] && std::string_view(columns[0]) == "ok" ? 0 : 1;
    };
    const int status =
        sqlite3_exec(connection, "PRAGMA quick_check(1)", abortUnlessOk, nullptr, nullptr);
    return status == SQLITE_ABORT ? SQLITE_CORRUPT : status;
}

int readColumnNames(sqlite3* connection, std::set<std::string>& names) {
    const auto collect = [](void* into, int, char** columns, char**) {
        static_cast<std::set<std::string>*>(into)->insert(columns[0] ? columns[0] : "");
        return 0;
    };
    // Yields names such as "save.score" for a column `score` in a table `save`.
    return sqlite3_exec(
        connection,
        "SELECT t.name || '.' || c.name FROM sqlite_master t, pragma_table_info(t.name) c", collect,
        &names, nullptr);
}

/// A damaged column name passes the integrity check, and would then fail every statement.
int checkColumns(sqlite3* connection, const std::string& schema) {
    // Running the schema on an empty database in memory shows which columns it should produce.
    sqlite3* model = nullptr;
    const ScopeExit closeModel([&model] { sqlite3_close(model); });
    sqlite3_open(InMemory, &model);
    sqlite3_exec(model, schema.c_str(), nullptr, nullptr, nullptr);
    std::set<std::string> wanted;
    readColumnNames(model, wanted);

    std::set<std::string> found;
    const int status = readColumnNames(connection, found);
    // Extra columns are accepted. A file that still lacks a wanted one after its schema has run
    // counts as corrupt and is set aside with its data, so take care when adding columns to an
    // existing table. `includes` needs sorted ranges, which the sets provide.
    return status == SQLITE_OK && !std::ranges::includes(found, wanted) ? SQLITE_CORRUPT : status;
}

} // namespace

Database::Database(std::string fileName, std::string schema)
    : fileName_(std::move(fileName)), schema_(std::move(schema)) {}

Database::~Database() {
    close();
}

std::optional<ValueVector> Database::run(std::string_view sql,
                                         std::initializer_list<Value> parameters) {
    const std::scoped_lock lock(mutex_);
    openInWritableFolder();

    sqlite3_stmt* statement = prepare(sql);
    int index = 0;
    for (const Value& parameter : parameters) {
        bindParameter(statement, ++index, parameter);
    }

    std::optional<ValueVector> row;
    const int status = statement ? sqlite3_step(statement) : SQLITE_ERROR;
    if (status == SQLITE_ROW || status == SQLITE_DONE) {
        row.emplace();
        // The count is 0 after SQLITE_DONE, so a statement without a row gives an empty vector.
        for (int column = 0; column < sqlite3_data_count(statement); ++column) {
            row->push_back(readColumn(statement, column));
        }
    } else {
        log::error(LogTag, fileName_ + ": " + sqlite3_errmsg(connection_));
    }
    // Ends the statement after its first row and readies it for reuse. Bindings survive a reset,
    // so each call has to pass a value for every mark.
    sqlite3_reset(statement);
    return row;
}

bool Database::transaction(const std::function<bool()>& body) {
    const std::scoped_lock lock(mutex_);
    // Autocommit is off while a transaction is open, so this acts when `body` returns false or
    // throws, or when COMMIT fails. Transactions must not be nested: the inner BEGIN fails, and
    // this guard then rolls back the outer one.
    const ScopeExit rollBackUnlessEnded([this] {
        if (connection_ && !sqlite3_get_autocommit(connection_)) {
            run("ROLLBACK");
        }
    });
    // IMMEDIATE takes the write lock at the start, so waiting for another connection happens here
    // and not halfway through `body`.
    return run("BEGIN IMMEDIATE") && body() && run("COMMIT");
}

void Database::openInWritableFolder() {
    const std::string folder = FileSystem::instance().writableFolder();
    if (connection_ && folder == folder_) {
        return;
    }
    // Stored even if opening fails, so that the database in memory stays in use until the folder
    // changes, instead of being replaced at the next call.
    folder_ = folder;

    const std::string path = folder.empty() ? InMemory : folder + fileName_;
    int status = open(path);
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        close();
        if (FileSystem::setAside(path)) {
            status = open(path);
        }
    }
    if (status != SQLITE_OK) {
        log::error(LogTag,
                   "Cannot open " + path + ", so changes will be lost: " + sqlite3_errstr(status));
        open(InMemory);
    }
}

int Database::open(const std::string& path) {
    close();
    int status = sqlite3_open(path.c_str(), &connection_);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(connection_, BusyTimeoutMilliseconds);
        // Comes before the settings and the schema, so that a damaged file is not written to
        // first.
        status = checkIntegrity(connection_);
    }
    if (status == SQLITE_OK) {
        status = sqlite3_exec(connection_, (Settings + schema_).c_str(), nullptr, nullptr, nullptr);
    }
    return status == SQLITE_OK ? checkColumns(connection_, schema_) : status;
}

void Database::close() {
    // `sqlite3_close` refuses to close a connection that still has unfinalized statements.
    for (const auto& [sql, statement] : statements_) {
        sqlite3_finalize(statement);
    }
    statements_.clear();
    sqlite3_close(connection_);
    connection_ = nullptr;
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) {
        return known->second;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    // Failures are not kept, so the same text is tried again next time. Each distinct text stays
    // until closing, so pass changing values through `?` marks.
    if (statement) {
        statements_.emplace(sql, statement);
    }
    return statement;
}

} // namespace engine
