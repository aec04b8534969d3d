/*
 * Turns HP losses of the observed character into camera impulses. Attaching checks the shake
 * option, creates the impulse source once and subscribes to losses; a loss that reaches the
 * threshold then fires that source from the current camera's position.
 */
#include "src/battle/hud/looks/TakenDamageCameraImpulser.h"

#include "platform/camerarig/ImpulseSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/repositories/OptionSettingRepository.h"

namespace Orvik::Battle {

TakenDamageCameraImpulser::~TakenDamageCameraImpulser() = default;

void TakenDamageCameraImpulser::Inject(Platform::DI::DiContainer& container) {
    // Without a repository the option check is skipped and shaking stays on.
    Inject(container.TryResolve<Repository::OptionSettingRepository>().get());
}

void TakenDamageCameraImpulser::InternalAttachCharacter(CharacterBehaviour* behaviour) {
    // The option counts as it stands now; a later change waits for the next attach.
    if (optionSettingRepository_ && optionSettingRepository_->Get().CameraShakeDisabled) return;
    if (!created_ && impulseSourceTemplate) {
        // Set before instantiating, so a template that yields no source is not tried again at
        // later attaches.
        created_ = true;
        if (auto* instance = Platform::Core::Instantiate(impulseSourceTemplate.get(), transform()))
            impulseSource_ = instance->GetComponentInChildren<Platform::CameraRig::ImpulseSource>(true);
    }
    if (!behaviour || !impulseSource_) return;
    disposable.Add(behaviour->OnLostActualHp().Subscribe([this](std::int32_t amount) {
        if (amount >= damageThreshold) GenerateImpulse();
    }));
}

void TakenDamageCameraImpulser::GenerateImpulse() {
    auto* source = impulseSource_.get();
    if (!source) return;
    auto* organizer = CameraOrganizer::Instance();
    // Without an organizer or a current camera the source fires from where it already is.
    if (auto* camera = organizer ? organizer->current() : nullptr) source->transform()->SetPosition(camera->position());
    source->GenerateImpulse();
}

}  // namespace Orvik::Battle
