#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/battle/hud/overlays/ObserveCharacterBehaviour.h"

namespace Platform::CameraRig {
class ImpulseSource;
}
namespace Platform::Core {
class GameObject;
}
namespace Orvik::Repository {
class OptionSettingRepository;
}

namespace Orvik::Battle {

// Shakes the battle camera when the observed character loses at least `damageThreshold` HP at
// once, unless the camera-shake option is off when it attaches.
class TakenDamageCameraImpulser : public ObserveCharacterBehaviour, public Platform::DI::IInjectable {
public:
    TakenDamageCameraImpulser() = default;
    TakenDamageCameraImpulser(const TakenDamageCameraImpulser& other)
        : ObserveCharacterBehaviour(other),
          impulseSourceTemplate(other.impulseSourceTemplate),
          damageThreshold(other.damageThreshold),
          optionSettingRepository_(other.optionSettingRepository_) {}
    ~TakenDamageCameraImpulser() override;

    // An object with an impulse source; instantiated below this object at the first attach.
    std::shared_ptr<const Platform::Core::GameObject> impulseSourceTemplate;
    std::int32_t damageThreshold = 0;

    void Inject(Repository::OptionSettingRepository* optionSettingRepository) { optionSettingRepository_ = optionSettingRepository; }
    void Inject(Platform::DI::DiContainer& container) override;

    // One shake from the battle camera's position; nothing without an impulse source.
    void GenerateImpulse();
    Platform::CameraRig::ImpulseSource* impulseSource() const { return impulseSource_.get(); }

protected:
    void InternalAttachCharacter(CharacterBehaviour* behaviour) override;

private:
    Platform::Core::Ref<Platform::CameraRig::ImpulseSource> impulseSource_;
    bool created_ = false;
    Repository::OptionSettingRepository* optionSettingRepository_ = nullptr;
};

}  // namespace Orvik::Battle
