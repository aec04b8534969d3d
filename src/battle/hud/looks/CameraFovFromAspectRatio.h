#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "src/battle/hud/looks/CameraFovFromAspectRatioData.h"

namespace Orvik::Battle {

// Sets the field of view of the camera on its object from the screen's aspect ratio each frame.
class CameraFovFromAspectRatio : public Platform::Core::Behaviour {
public:
    // The default settings asset's id, for authoring tools.
    static constexpr const char* settingAssetGuid = "5f0c2d7e9a4b41c8b3e6a1d29c7f8e40";

    std::shared_ptr<const CameraFovFromAspectRatioData> setting;
    // The settings in use; taken from `setting` when empty.
    std::shared_ptr<const CameraFovFromAspectRatioData> current;

    // Writes the camera's field of view for the current screen; nothing without settings.
    void CalcCameraValues();
    // The field of view the settings give a screen of that size.
    static float FieldOfViewFor(const CameraFovFromAspectRatioData& data, float width, float height);

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
