#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/MatchmakingStore.h"
#include "services/backend/TitleStore.h"

namespace Orvik::Services::Backend {

// The title's configuration as read from the seed files, already checked for consistency.
struct SeedData {
    // The instant the scheduled title data was rolled to (milliseconds since 1970); none when the
    // dates stand as the files wrote them.
    std::optional<std::int64_t> firstStartMillis;
    std::string titleId;
    std::string defaultCatalogVersion;
    // The client id the title's sign-in tokens are issued to, by platform name ("Apple", "Google",
    // "Facebook"); a platform without one signs nobody in.
    std::map<std::string, std::string> signInClientIds;
    std::vector<std::pair<std::string, std::string>> titleData;
    // The user data every new account starts with (private), from user-data.json when present.
    std::vector<std::pair<std::string, std::string>> newPlayerUserData;
    std::vector<CurrencyDefinition> currencies;
    std::vector<CatalogItemRecord> catalogItems;
    std::vector<StoreRecord> stores;
    std::vector<DropTableRecord> dropTables;
    // The matchmaking queues, from matchmaking-queues.json when present.
    std::vector<MatchmakingQueueRecord> matchmakingQueues;
};

}  // namespace Orvik::Services::Backend
