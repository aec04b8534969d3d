#pragma once
#include <map>
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "src/battle/skill/HitParameter.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Battle {

class OnHitEffect;

// The battle scene's maker of hit effects: one effect template per hit kind.
class HitEffectRepository : public UniqueBehaviour<HitEffectRepository> {
public:
    HitEffectRepository();
    HitEffectRepository(const HitEffectRepository& other);
    ~HitEffectRepository() override;

    std::map<HitEffectType, Platform::Assets::AssetReference> onHitEffectMap;

    // A new effect of the kind, in the scene's root; none for None, for a kind without a template
    // or whose template carries no effect.
    Platform::Async::Task<OnHitEffect*> Instantiate(HitEffectType hitEffectType);

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<AssetLoader> assetLoader_;
};

}  // namespace Orvik::Battle
