#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvik::Services::Backend {

// One prepared statement. Values only ever reach SQL through Bind, never through the SQL text.
class SqliteDatabase;

class SqliteStatement {
public:
    // Compiles `sql` on its own, outside any cache.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    SqliteStatement& Bind(int index, bool value) { return Bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
    SqliteStatement& BindNull(int index);
    SqliteStatement& Bind(int index, const std::optional<std::string>& text);
    SqliteStatement& Bind(int index, const std::optional<std::int64_t>& value);

    // Binds the arguments to parameters 1..n in order.
    template <class... Args>
    SqliteStatement& BindAll(const Args&... args) {
        int index = 1;
        (Bind(index++, args), ...);
        return *this;
    }

    // True when a row is ready to read, false when the statement is done.
    bool Step();
    // Runs to completion; for statements without rows.
    void Run();
    void Reset();

    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Int(int column) const;
    std::optional<std::int64_t> OptionalInt(int column) const;
    bool IsNull(int column) const;

private:
    friend class SqliteDatabase;
    // A compiled statement that goes back to `cache`'s pool when destroyed.
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt, SqliteDatabase* cache) : db_(db), stmt_(stmt), cache_(cache) {}
    void Check(int rc) const;
    void Finish();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    SqliteDatabase* cache_ = nullptr;
};

}  // namespace Orvik::Services::Backend
