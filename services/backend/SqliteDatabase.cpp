#include "services/backend/SqliteDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "services/backend/SqliteError.h"

namespace Orvik::Services::Backend {
namespace {

// More distinct statements than the stores hold; past this, statements are compiled and dropped.
constexpr std::size_t kCacheLimit = 512;
constexpr auto kWalSwitchWait = std::chrono::seconds(5);

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, Access access) {
    int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, "cannot open database " + path + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    try {
        Execute("PRAGMA foreign_keys = ON");
        if (path != ":memory:" && access == Access::ReadWrite) {
            SwitchToWal();
            Execute("PRAGMA synchronous = NORMAL");
        }
    } catch (...) {
        // A file that is no database fails here; no destructor runs for a failed constructor.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

// Turning a new file to WAL takes a lock the busy handler does not wait for: another service that
// opens the same new folder at the same moment may hold it briefly. Waits as long as a busy lock.
void SqliteDatabase::SwitchToWal() {
    auto until = std::chrono::steady_clock::now() + kWalSwitchWait;
    for (;;) {
        try {
            Execute("PRAGMA journal_mode = WAL");
            return;
        } catch (const SqliteError& e) {
            if ((e.Code() & 0xff) != SQLITE_BUSY) throw;
            if (std::chrono::steady_clock::now() >= until) {
                throw SqliteError(e.Code(), "the data folder is in use: another service holds its database");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SqliteDatabase::~SqliteDatabase() {
    for (auto& [sql, statements] : cache_) {
        for (auto* stmt : statements) sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db_);
}

void SqliteDatabase::Execute(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    if (auto it = cache_.find(sql); it != cache_.end() && !it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        --cached_;
        return SqliteStatement(db_, stmt, this);
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, std::string("prepare failed: ") + sqlite3_errmsg(db_));
    }
    return SqliteStatement(db_, stmt, this);
}

void SqliteDatabase::Recycle(sqlite3_stmt* stmt) {
    // Resetting also ends the statement's read, so a cached statement holds no lock.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const char* sql = sqlite3_sql(stmt);
    if (cached_ >= kCacheLimit || !sql) {
        sqlite3_finalize(stmt);
        return;
    }
    std::string_view text(sql);
    auto it = cache_.find(text);
    if (it == cache_.end()) it = cache_.emplace(std::string(text), std::vector<sqlite3_stmt*>{}).first;
    it->second.push_back(stmt);
    ++cached_;
}

std::size_t SqliteDatabase::CachedStatements() const { return cached_; }

int SqliteDatabase::Changes() const { return sqlite3_changes(db_); }

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

int SqliteDatabase::UserVersion() {
    auto stmt = Prepare("PRAGMA user_version");
    return stmt.Step() ? static_cast<int>(stmt.Int(0)) : 0;
}

void SqliteDatabase::SetUserVersion(int version) {
    // PRAGMA takes no parameters; the value is our own integer.
    Execute("PRAGMA user_version = " + std::to_string(version));
}

void SqliteDatabase::SetBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

void SqliteDatabase::OnWalCommit(std::function<void(int pages)> committed) {
    walCommitted_ = std::move(committed);
    if (!walCommitted_) {
        sqlite3_wal_autocheckpoint(db_, 1000);
        return;
    }
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<SqliteDatabase*>(self)->walCommitted_(pages);
            return SQLITE_OK;
        },
        this);
}

void SqliteDatabase::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) throw SqliteError(rc, std::string("checkpoint failed: ") + sqlite3_errmsg(db_));
}

void SqliteDatabase::SetInterruptCheck(std::function<bool()> interrupted) {
    interrupted_ = std::move(interrupted);
    if (!interrupted_) {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        return;
    }
    // Every few thousand virtual machine steps: cheap, and a long statement still stops in time.
    sqlite3_progress_handler(
        db_, 1000, [](void* self) { return static_cast<SqliteDatabase*>(self)->interrupted_() ? 1 : 0; }, this);
}

}  // namespace Orvik::Services::Backend
