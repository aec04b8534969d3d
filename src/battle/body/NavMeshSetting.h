#pragma once
#include <map>
#include <string>
#include "platform/navigation/NavMeshBuildSettings.h"

namespace Orvik::Battle {

// The navigation agent types by name, read once from the engine's navigation settings.
class NavMeshSetting {
public:
    static const std::map<std::string, Platform::Navigation::NavMeshBuildSettings>& NavMeshSettingMap();
};

}  // namespace Orvik::Battle
