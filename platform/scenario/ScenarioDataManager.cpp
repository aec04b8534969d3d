/*
 * Answers whether a label can play by asking the file manager for the state of the files it names.
 * Both pointers given to Set are borrowed, and while either is null no label is ready.
 */
#include "platform/scenario/ScenarioDataManager.h"

#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/ScenarioData.h"

namespace Platform::Scenario {

void ScenarioDataManager::Set(const ScenarioData* data, const AssetFileManager* fileManager) {
    data_ = data;
    fileManager_ = fileManager;
}

std::set<std::string> ScenarioDataManager::FilesOf(const ScenarioData& data, const std::string& label) {
    std::set<std::string> files;
    if (const auto* found = data.FindLabel(label))
        for (const auto& page : found->pages)
            for (const auto& command : page.commands)
                if (!command.file.empty()) files.insert(command.file);
    return files;
}

bool ScenarioDataManager::IsLoadEndScenarioLabel(const std::string& label) const {
    if (!data_ || !fileManager_ || !data_->FindLabel(label)) return false;
    // A file never asked for, still loading or only downloaded holds the label back; a label
    // naming no file is ready at once.
    for (const auto& file : FilesOf(*data_, label)) {
        auto state = fileManager_->State(file);
        if (!state || (*state != AssetFileManager::FileState::Loaded && *state != AssetFileManager::FileState::Failed)) return false;
    }
    return true;
}

}  // namespace Platform::Scenario
