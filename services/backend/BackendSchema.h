#pragma once

namespace Orvik::Services::Backend {

class SqliteDatabase;

// Creates the tables of a new database and brings an older one up to date, in one transaction.
class BackendSchema {
public:
    static constexpr int kVersion = 3;
    // Throws when the file comes from a newer service than this one.
    static void Migrate(SqliteDatabase& db);
};

}  // namespace Orvik::Services::Backend
