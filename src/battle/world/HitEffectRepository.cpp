/*
 * Makes hit effects from templates cached by kind. The first request for a kind suspends while its
 * template loads; later ones clone the cached template without waiting. A load that yields no
 * usable template is not cached, so the next request tries again.
 */
#include "src/battle/world/HitEffectRepository.h"

#include "platform/core/GameObject.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/world/OnHitEffect.h"

namespace Orvik::Battle {

HitEffectRepository::HitEffectRepository() : assetLoader_(std::make_unique<AssetLoader>()) {}

// The copy takes the asset map but starts with its own loader and no templates, so disposing one
// repository's loader leaves the other's alone.
HitEffectRepository::HitEffectRepository(const HitEffectRepository& other)
    : UniqueBehaviour(other), onHitEffectMap(other.onHitEffectMap), assetLoader_(std::make_unique<AssetLoader>()) {}

HitEffectRepository::~HitEffectRepository() = default;

Platform::Async::Task<OnHitEffect*> HitEffectRepository::Instantiate(HitEffectType hitEffectType) {
    if (hitEffectType == HitEffectType::None) co_return nullptr;
    if (!templateMap.contains(hitEffectType)) {
        auto it = onHitEffectMap.find(hitEffectType);
        if (it == onHitEffectMap.end() || !assetLoader_) co_return nullptr;
        Platform::Core::Ref<HitEffectRepository> self(this);
        auto loaded = co_await assetLoader_->LoadAsync<Platform::Core::GameObject>(Platform::Assets::RuntimeKey(it->second));
        // The repository may be destroyed during the wait, so this check comes before any member
        // is touched again.
        if (!self.get()) co_return nullptr;
        // Two requests loading at once keep the first template; both get an instance.
        if (loaded && loaded->GetComponent<OnHitEffect>()) templateMap.emplace(hitEffectType, std::move(loaded));
    }
    auto found = templateMap.find(hitEffectType);
    if (found == templateMap.end()) co_return nullptr;
    auto* object = Platform::Core::Instantiate(found->second.get());
    co_return object->GetComponent<OnHitEffect>();
}

void HitEffectRepository::OnDestroy() {
    templateMap.clear();
    if (assetLoader_) assetLoader_->Dispose();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
