#pragma once
#include <map>
#include <memory>

#include "platform/core/GameObject.h"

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
    const std::unique_ptr<AssetLoader>& Loader() const { return assetLoader_; }

protected:
    void OnDestroy() override;

private:
    // Templates loaded so far, kept until the repository goes.
    std::map<HitEffectType, std::shared_ptr<Platform::Core::GameObject>> templateMap;
    std::unique_ptr<AssetLoader> assetLoader_;
};

}  // namespace Orvik::Battle
