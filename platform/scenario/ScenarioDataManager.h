#pragma once
#include <set>
#include <string>

namespace Platform::Scenario {

class AssetFileManager;
class ScenarioData;

// Tells whether a label's data is ready to play: the data booted holds it and every file its
// commands name has reached its end (loaded or failed).
class ScenarioDataManager {
public:
    void Set(const ScenarioData* data, const AssetFileManager* fileManager);
    bool IsLoadEndScenarioLabel(const std::string& label) const;
    // Every file a label's commands name, each once.
    static std::set<std::string> FilesOf(const ScenarioData& data, const std::string& label);

private:
    const ScenarioData* data_ = nullptr;
    const AssetFileManager* fileManager_ = nullptr;
};

}  // namespace Platform::Scenario
