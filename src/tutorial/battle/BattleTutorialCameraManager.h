#pragma once
#include <map>
#include <string>

#include "platform/core/Object.h"

namespace Platform::Core {
class Transform;
}
namespace Platform::CameraRig {
class VirtualCamera;
}

namespace Orvik::Tutorial {

class BattleTutorialContext;

// The script's extra virtual cameras by id; the rig decides which camera shows.
class BattleTutorialCameraManager {
public:
    explicit BattleTutorialCameraManager(BattleTutorialContext* context);

    BattleTutorialContext* Context() const;

    // A copy of the template under `at`, at its zero, unturned in the world, named as the template,
    // looking at `lookAt`. A repeated id replaces the map's entry; the earlier camera stays.
    Platform::CameraRig::VirtualCamera* CreateCamera(std::string id, const Platform::CameraRig::VirtualCamera* cameraTemplate,
                                                     Platform::Core::Transform* at, Platform::Core::Transform* lookAt);
    // Utils::KeyNotFoundException for an id not held.
    void RemoveCamera(const std::string& id);
    void ClearAllCameras();

    const std::map<std::string, Platform::Core::Ref<Platform::CameraRig::VirtualCamera>>& Cameras() const { return cameras_; }

private:
    std::map<std::string, Platform::Core::Ref<Platform::CameraRig::VirtualCamera>> cameras_;
    Platform::Core::Ref<BattleTutorialContext> context_;
};

}  // namespace Orvik::Tutorial
