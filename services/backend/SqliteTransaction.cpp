#include "services/backend/SqliteTransaction.h"

#include "platform/core/Debug.h"
#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

SqliteTransaction::SqliteTransaction(SqliteDatabase& db, Mode mode) : db_(db) {
    db_.Prepare(mode == Mode::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED").Run();
}

SqliteTransaction::~SqliteTransaction() {
    // An interrupted write may already have rolled the whole transaction back.
    if (done_ || !db_.InTransaction()) return;
    try {
        db_.Prepare("ROLLBACK").Run();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[BackendService] rollback failed: ") + e.what());
    }
}

void SqliteTransaction::Commit() {
    db_.Prepare("COMMIT").Run();
    done_ = true;
}

// Savepoint names are fixed identifiers chosen by the code, never outside input.
SqliteSavepoint::SqliteSavepoint(SqliteDatabase& db, std::string name) : db_(db), name_(std::move(name)) {
    db_.Execute("SAVEPOINT " + name_);
}

SqliteSavepoint::~SqliteSavepoint() {
    if (done_) return;
    try {
        RollBack();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[BackendService] savepoint rollback failed: ") + e.what());
    }
}

void SqliteSavepoint::Release() {
    db_.Execute("RELEASE " + name_);
    done_ = true;
}

void SqliteSavepoint::RollBack() {
    done_ = true;
    db_.Execute("ROLLBACK TO " + name_);
    db_.Execute("RELEASE " + name_);
}

}  // namespace Orvik::Services::Backend
