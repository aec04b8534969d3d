#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Platform::UI

namespace Orvik::Battle {

// A short frozen frame: activating its object grabs the in-game camera's view once and shows it
// for `durationSecond` seconds; deactivating gives the texture back.
class GlitchNoise : public Platform::Core::Behaviour {
public:
    GlitchNoise() = default;
    GlitchNoise(const GlitchNoise& other)
        : Behaviour(other), image(other.image), inGameCamera(other.inGameCamera), durationSecond(other.durationSecond) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Core::Ref<Platform::UI::RawImage> image;
    Platform::Core::Ref<Platform::UI::Camera> inGameCamera;
    float durationSecond = 0.1f;

    void Deactivate();
    const std::shared_ptr<Platform::UI::RenderTexture>& TempTexture() const { return tempTexture; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::UI::RenderTexture> tempTexture;
    Platform::Async::CancellationTokenSource pendingDeactivation;
};

}  // namespace Orvik::Battle
