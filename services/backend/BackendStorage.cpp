#include "services/backend/BackendStorage.h"

#include "services/backend/BackendSchema.h"

namespace Orvik::Services::Backend {

BackendStorage::BackendStorage(const std::string& path) : db_(path) { BackendSchema::Migrate(db_); }

BackendStorage::BackendStorage(const std::string& path, Reader) : db_(path, SqliteDatabase::Access::ReadOnly) {}

}  // namespace Orvik::Services::Backend
