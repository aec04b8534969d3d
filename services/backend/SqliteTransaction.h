#pragma once
#include <string>

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Rolls back unless committed. Nested use goes through savepoints.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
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
