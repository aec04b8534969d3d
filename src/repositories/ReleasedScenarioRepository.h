#pragma once
#include <string>
#include <vector>

namespace Orvik::Repository {

// The story scenarios whose release was shown, in the stored preference "ReleasedScenarios" as ids
// joined with ",".
class ReleasedScenarioRepository {
public:
    static constexpr const char* Key = "ReleasedScenarios";

    // Each id once, in the order saved. Parts are not trimmed; an empty part is an empty id.
    static std::vector<std::string> GetAll();
    // An id already there changes nothing.
    static void Save(const std::string& scenarioId);
    static void Clear();
};

}  // namespace Orvik::Repository
