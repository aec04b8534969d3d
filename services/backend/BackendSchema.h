#pragma once

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Creates the tables of a new database and brings an older one up to date, in one transaction.
class BackendSchema {
public:
    static constexpr int kVersion = 9;
    // Throws when the file comes from a newer service than this one. A lower target stops at that
    // version, as an older service left it.
    static void Migrate(SqliteDatabase& db, int target = kVersion);
};

}  // namespace Orvik::Services::Backend
