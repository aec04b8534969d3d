#pragma once
#include <string>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Rolls back unless committed. Nested use goes through savepoints.
class SqliteTransaction {
public:
    // Immediate takes the write lock at once, so a writer never fails half-way on a lock another
    // writer took; Deferred only reads until it writes, beside any other connection.
    enum class Mode { Immediate, Deferred };

    explicit SqliteTransaction(SqliteDatabase& db, Mode mode = Mode::Immediate);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& db_;
    bool done_ = false;
};

// A savepoint inside an open transaction: its writes can be undone alone.
class SqliteSavepoint {
public:
    SqliteSavepoint(SqliteDatabase& db, std::string name);
    ~SqliteSavepoint();
    SqliteSavepoint(const SqliteSavepoint&) = delete;
    SqliteSavepoint& operator=(const SqliteSavepoint&) = delete;

    void Release();
    void RollBack();

private:
    SqliteDatabase& db_;
    std::string name_;
    bool done_ = false;
};

}  // namespace Orvik::Services::Backend
