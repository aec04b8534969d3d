#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "services/backend/SqliteStatement.h"

struct sqlite3;

namespace Orvik::Services::Backend {

// One SQLite connection. Not thread-safe: the owner serialises its use.
class SqliteDatabase {
public:
    // Opens (creating when missing) the file; ":memory:" gives a private in-memory database.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // For fixed SQL without values (schema, transaction control).
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql);

    int Changes() const;
    int UserVersion();
    void SetUserVersion(int version);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Orvik::Services::Backend
