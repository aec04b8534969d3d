#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "services/backend/SeedData.h"

namespace Orvik::Services::Backend {

// Reads the title's seed files from a folder (title.json, title-data.json, currencies.json,
// catalogs.json, stores.json, drop-tables.json) and checks that every id they use exists.
// Throws std::runtime_error naming the file and the problem.
//
// Given the instant the service first started on its data folder, the windows of the scheduled
// title data ("EventSchedules", "TrialCharacters", "Lotteries") are moved by whole days so that the
// earliest of their starts falls on that instant's UTC day: a fresh service opens with the seed's
// seasons, bonuses and lotteries live however long after the seed was written, and every later
// start of the same folder moves them alike. The spans between the dates stay as written.
class SeedLoader {
public:
    static SeedData Load(const std::string& folder,
                         std::optional<std::chrono::system_clock::time_point> firstStart = std::nullopt);
};

}  // namespace Orvik::Services::Backend
