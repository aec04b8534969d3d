#pragma once
#include <memory>
#include <string>

#include "services/backend/AccountStore.h"
#include "services/backend/AuthTokenStore.h"
#include "services/backend/FriendStore.h"
#include "services/backend/GroupStore.h"
#include "services/backend/InventoryStore.h"
#include "services/backend/MaintenanceCache.h"
#include "services/backend/MatchmakingStore.h"
#include "services/backend/NotificationStore.h"
#include "services/backend/PlayerDataStore.h"
#include "services/backend/RealtimeSessionStore.h"
#include "services/backend/SqliteDatabase.h"
#include "services/backend/StatisticStore.h"
#include "services/backend/TitleStore.h"

namespace Orvik::Services::Backend {

// The service's database and the stores over it. The owner serialises all use of one storage;
// several storages may share a file (one writer, any number of readers).
class BackendStorage {
public:
    // Opens (or creates) the file and brings its schema up to date.
    explicit BackendStorage(const std::string& path);
    // A read-only connection to a file another storage keeps up to date.
    struct Reader {};
    BackendStorage(const std::string& path, Reader);

    // The maintenance record shared between storages over one file; none: always read it.
    MaintenanceCache* Maintenance() { return maintenance_.get(); }
    std::shared_ptr<MaintenanceCache> SharedMaintenance() { return maintenance_; }
    void ShareMaintenance(std::shared_ptr<MaintenanceCache> cache) { maintenance_ = std::move(cache); }

    SqliteDatabase& Database() { return db_; }
    AccountStore& Accounts() { return accounts_; }
    AuthTokenStore& Tokens() { return tokens_; }
    TitleStore& Title() { return title_; }
    PlayerDataStore& UserData() { return userData_; }
    PlayerDataStore& ReadOnlyData() { return readOnlyData_; }
    StatisticStore& Statistics() { return statistics_; }
    InventoryStore& Inventory() { return inventory_; }
    FriendStore& Friends() { return friends_; }
    GroupStore& Groups() { return groups_; }
    NotificationStore& Notifications() { return notifications_; }
    RealtimeSessionStore& RealtimeSessions() { return realtimeSessions_; }
    MatchmakingStore& Matchmaking() { return matchmaking_; }

private:
    SqliteDatabase db_;
    AccountStore accounts_{db_};
    AuthTokenStore tokens_{db_};
    TitleStore title_{db_};
    PlayerDataStore userData_{db_, PlayerDataStore::Kind::UserData};
    PlayerDataStore readOnlyData_{db_, PlayerDataStore::Kind::ReadOnlyData};
    StatisticStore statistics_{db_};
    InventoryStore inventory_{db_};
    FriendStore friends_{db_};
    GroupStore groups_{db_};
    NotificationStore notifications_{db_};
    RealtimeSessionStore realtimeSessions_{db_};
    MatchmakingStore matchmaking_{db_};
    std::shared_ptr<MaintenanceCache> maintenance_;
};

}  // namespace Orvik::Services::Backend
