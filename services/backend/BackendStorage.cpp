#include "services/backend/BackendStorage.h"

#include "services/backend/BackendSchema.h"

namespace Orvik::Services::Backend {

BackendStorage::BackendStorage(const std::string& path) : db_(path) {
    BackendSchema::Migrate(db_);
    // The writer's matcher pass walks a full queue's tickets and indexes in one transaction: keep
    // them in memory rather than spill pages to the log before the commit.
    db_.Execute("PRAGMA cache_size = -16384");
}

BackendStorage::BackendStorage(const std::string& path, Reader) : db_(path, SqliteDatabase::Access::ReadOnly) {}

}  // namespace Orvik::Services::Backend
