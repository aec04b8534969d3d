#pragma once
#include <string>

#include "services/backend/SeedData.h"

namespace Orvik::Services::Backend {

// Reads the title's seed files from a folder (title.json, title-data.json, currencies.json,
// catalogs.json, stores.json, drop-tables.json) and checks that every id they use exists.
// Throws std::runtime_error naming the file and the problem.
class SeedLoader {
public:
    static SeedData Load(const std::string& folder);
};

}  // namespace Orvik::Services::Backend
