#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/backend/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Orvik::Services::Backend {

// One SQLite connection. Not thread-safe: the owner serialises its use. Prepared statements are
// kept per SQL text and reused: the same few statements run on every request.
class SqliteDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens (creating when missing) the file; ":memory:" gives a private in-memory database.
    // A read-only connection neither creates the file nor changes its journal mode.
    explicit SqliteDatabase(const std::string& path, Access access = Access::ReadWrite);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // For fixed SQL without values (schema, several statements at once). Compiled every time.
    void Execute(std::string_view sql);
    // A statement from the cache, or newly compiled; it goes back to the cache when destroyed.
    SqliteStatement Prepare(std::string_view sql);

    int Changes() const;
    // False in autocommit mode: no transaction is open.
    bool InTransaction() const;
    int UserVersion();
    void SetUserVersion(int version);

    // How long a statement waits for a lock another connection holds before failing busy.
    void SetBusyTimeout(std::chrono::milliseconds timeout);
    // Calls `committed` with the log's size in pages after each commit in WAL mode, and stops this
    // connection from checkpointing by itself: the owner checkpoints off the request path.
    void OnWalCommit(std::function<void(int pages)> committed);
    // Copies what it can of the log into the database without waiting for readers or writers.
    void Checkpoint();
    // Makes a statement running now (from another thread) fail with an interrupt, and every
    // statement after it until the check passes; empty: never.
    void SetInterruptCheck(std::function<bool()> interrupted);

    // Statements held in the cache now (not those in use).
    std::size_t CachedStatements() const;

private:
    friend class SqliteStatement;
    void Recycle(sqlite3_stmt* stmt);
    void SwitchToWal();

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> cache_;
    std::size_t cached_ = 0;
    std::function<void(int)> walCommitted_;
    std::function<bool()> interrupted_;
};

}  // namespace Orvik::Services::Backend
