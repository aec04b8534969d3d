#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace Orvik::PhotoBooth {

// The booth template and its stages at their addresses, and PhotoBoothInstaller on the application
// context, so every screen's container resolves the booth factory.
class PhotoBoothTemplates {
public:
    static constexpr const char* PhotoBoothAddress = "Assets/Orvik/PhotoBooth/PhotoBooth.prefab";
    // Stage ids, each at StageAddress(id).
    static const std::vector<std::string>& StageIds();
    static std::string StageAddress(const std::string& stageId);
    // Every address this registers, the booth's first.
    static std::vector<std::string> Addresses();

    static std::shared_ptr<Platform::Core::GameObject> PhotoBoothTemplate();
    // A stage: its camera, the scenery in the stage's colours and every slot; null for an id that is
    // not a stage.
    static std::shared_ptr<Platform::Core::GameObject> StageTemplate(const std::string& stageId);

    // Idempotent.
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::PhotoBooth
