/*
 * Applies a fixed scale to a UI particle for each resolution level, once at the beginning and
 * again on each change. Injection and Start may come in either order: each records that it
 * happened, and whichever is second calls Begin, which runs once.
 */
#include "src/battle/hud/EffectScaleByResolution.h"

#include "platform/core/GameObject.h"
#include "platform/reactive/Disposables.h"
#include "src/repositories/OptionSettingRepository.h"

namespace Orvik::Battle {

void EffectScaleByResolution::Inject(Repository::OptionSettingRepository* repository,
                                     Platform::Reactive::Observable<ResolutionLevel> stream) {
    // Only the first injection counts; a later one changes neither repository nor stream.
    if (injected_) return;
    optionSettingRepository = repository;
    onResolutionChanged = std::move(stream);
    injected_ = true;
    if (started_) Begin();
}

void EffectScaleByResolution::Start() {
    started_ = true;
    if (injected_) Begin();
}

void EffectScaleByResolution::Begin() {
    if (begun_) return;
    begun_ = true;
    // An authored particle wins over the one on this object.
    if (!uiParticle) uiParticle = gameObject()->GetComponent<Platform::Effects::UIParticle>();
    Platform::Reactive::AddTo(onResolutionChanged.Subscribe([this](ResolutionLevel level) { SetScale(level); }), this);
    // Without a repository the scale stays untouched until the stream brings a level.
    if (optionSettingRepository) SetScale(optionSettingRepository->Get().ResolutionLevel);
}

void EffectScaleByResolution::SetScale(ResolutionLevel level) {
    auto* particle = uiParticle.get();
    if (!particle) return;
    switch (level) {
        case ResolutionLevel::VeryLow: particle->SetScale(50.0f); break;
        case ResolutionLevel::Low: particle->SetScale(66.6f); break;
        case ResolutionLevel::Middle: particle->SetScale(88.8f); break;
        case ResolutionLevel::High: particle->SetScale(100.0f); break;
        case ResolutionLevel::VeryHigh: particle->SetScale(150.0f); break;
        default: break;
    }
}

}  // namespace Orvik::Battle
