#include "src/battle/body/NavMeshSetting.h"
#include "platform/navigation/NavMesh.h"

namespace Orvik::Battle {

const std::map<std::string, Platform::Navigation::NavMeshBuildSettings>& NavMeshSetting::NavMeshSettingMap() {
    // Built on first use and kept for the process: agent types are registered once at start-up.
    static const auto map = [] {
        using Platform::Navigation::NavMesh;
        std::map<std::string, Platform::Navigation::NavMeshBuildSettings> settings;
        for (int i = 0; i < NavMesh::GetSettingsCount(); ++i) {
            auto entry = NavMesh::GetSettingsByIndex(i);
            settings[NavMesh::GetSettingsNameFromID(entry.agentTypeID)] = entry;
        }
        return settings;
    }();
    return map;
}

}  // namespace Orvik::Battle
