#pragma once
#include "platform/core/Component.h"
#include "platform/effects/UIParticle.h"
#include "platform/reactive/Observable.h"
#include "src/data/OptionSettingModel.h"

namespace Orvik::Repository {
class OptionSettingRepository;
}

namespace Orvik::Battle {

// Scales a UI particle effect with the option settings' resolution level, now and on each change.
class EffectScaleByResolution : public Platform::Core::Behaviour {
public:
    EffectScaleByResolution() = default;
    EffectScaleByResolution(const EffectScaleByResolution& other) : Behaviour(other), uiParticle(other.uiParticle) {}

    // The UI particle scaled; the one on this object when unset.
    Platform::Core::Ref<Platform::Effects::UIParticle> uiParticle;

    void Inject(Repository::OptionSettingRepository* optionSettingRepository,
                Platform::Reactive::Observable<ResolutionLevel> onResolutionChanged);
    // 50, 66.6, 88.8, 100 or 150 by level; any other value leaves the scale as it is.
    void SetScale(ResolutionLevel level);

    void RemapReferences(const Platform::Core::CloneMap& map) override { uiParticle = map.Map(uiParticle.get()); }

protected:
    void Start() override;

private:
    void Begin();

    Repository::OptionSettingRepository* optionSettingRepository = nullptr;
    Platform::Reactive::Observable<ResolutionLevel> onResolutionChanged;
    bool injected_ = false;
    bool started_ = false;
    bool begun_ = false;
};

}  // namespace Orvik::Battle
