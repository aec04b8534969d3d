#include "src/battle/world/HitEffectRepository.h"

#include "platform/core/GameObject.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/world/OnHitEffect.h"

namespace Orvik::Battle {

HitEffectRepository::HitEffectRepository() : assetLoader_(std::make_unique<AssetLoader>()) {}

HitEffectRepository::HitEffectRepository(const HitEffectRepository& other)
    : UniqueBehaviour(other), onHitEffectMap(other.onHitEffectMap), assetLoader_(std::make_unique<AssetLoader>()) {}

HitEffectRepository::~HitEffectRepository() = default;

Platform::Async::Task<OnHitEffect*> HitEffectRepository::Instantiate(HitEffectType hitEffectType) {
    if (hitEffectType == HitEffectType::None) co_return nullptr;
    auto it = onHitEffectMap.find(hitEffectType);
    if (it == onHitEffectMap.end() || !assetLoader_) co_return nullptr;
    Platform::Core::Ref<HitEffectRepository> self(this);
    auto* object = co_await assetLoader_->InstantiateAsync(it->second, nullptr, true);
    if (!object) co_return nullptr;
    auto* effect = object->GetComponent<OnHitEffect>();
    // A template without the effect, or a repository gone meanwhile, leaves nothing behind.
    if (!effect || !self.get()) {
        Platform::Core::Object::Destroy(object);
        co_return nullptr;
    }
    co_return effect;
}

void HitEffectRepository::OnDestroy() {
    if (assetLoader_) assetLoader_->Dispose();
    UniqueBehaviour::OnDestroy();
}

}  // namespace Orvik::Battle
