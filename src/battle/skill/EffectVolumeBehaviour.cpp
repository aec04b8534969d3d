/*
 * Loads an effect and then a volume, and connects the volume's enter and exit events to the skills
 * of the characters that cross it. Initialize starts a coroutine, which calls Connect only once
 * both objects are there. Destroying this behaviour cancels the token that the coroutine tests
 * after each load. Once connected, destroying the volume ends the subscriptions and destroys this
 * object too.
 */
#include "src/battle/skill/EffectVolumeBehaviour.h"

#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/AbstractEffectVolume.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/EffectVolumeMasterData.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

EffectVolumeBehaviour::EffectVolumeBehaviour() = default;
// Copies only the base part: the copy has no owner, effect, volume or subscriptions and needs its
// own Initialize.
EffectVolumeBehaviour::EffectVolumeBehaviour(const EffectVolumeBehaviour& other) : Behaviour(other) {}
EffectVolumeBehaviour::~EffectVolumeBehaviour() = default;

CharacterBehaviour* EffectVolumeBehaviour::Owner() const { return owner.get(); }
AbstractEffectVolume* EffectVolumeBehaviour::Volume() const { return volume.get(); }
AbstractSkillEffect* EffectVolumeBehaviour::Effect() const { return effect.get(); }

void EffectVolumeBehaviour::Initialize(std::shared_ptr<const MasterData::EffectVolumeMasterData> masterData,
                                       CharacterBehaviour* ownerCharacter) {
    owner = ownerCharacter;
    // A cancelled source means that OnDestroy has already run, so no load may start. The owner is
    // set in any case.
    if (!masterData || loadCancellationTokenSource.IsCancellationRequested()) return;
    if (!assetLoader) assetLoader = std::make_shared<AssetLoader>();
    InitializeInternal(Platform::Core::Ref<EffectVolumeBehaviour>(this), std::move(masterData)).Forget();
}

// Static and given a reference instead of `this`, because the behaviour may be destroyed while a
// load is awaited.
Platform::Async::Task<> EffectVolumeBehaviour::InitializeInternal(
    Platform::Core::Ref<EffectVolumeBehaviour> self, std::shared_ptr<const MasterData::EffectVolumeMasterData> masterData) {
    // The token and the loader are copied before the first await, so both stay usable when the
    // behaviour is gone by the time the coroutine resumes.
    const auto token = self->loadCancellationTokenSource.Token();
    const auto loader = self->assetLoader;
    auto* effectObject = co_await loader->InstantiateAsync(masterData->EffectAsset(), self->transform(), false);
    // An instance that arrives after cancellation has nobody left to use it, so it is destroyed
    // here. The token is tested first, and `self` is not touched again on this path.
    if (token.IsCancellationRequested() || !self) {
        if (effectObject) GameObject::Destroy(effectObject);
        co_return;
    }
    auto* loadedEffect = effectObject ? effectObject->GetComponent<AbstractSkillEffect>() : nullptr;
    if (!loadedEffect) {
        Platform::Core::Debug::LogError("The effect volume " + masterData->Id() + " has no skill effect");
        co_return;
    }
    // Stored before the second load, so Effect() may already answer while Volume() is still null
    // and IsInitialized() false.
    self->effect = loadedEffect;
    auto* volumeObject = co_await loader->InstantiateAsync(masterData->EffectVolumeAsset(), self->transform(), false);
    if (token.IsCancellationRequested() || !self) {
        if (volumeObject) GameObject::Destroy(volumeObject);
        co_return;
    }
    auto* loadedVolume = volumeObject ? volumeObject->GetComponent<AbstractEffectVolume>() : nullptr;
    if (!loadedVolume) {
        Platform::Core::Debug::LogError("The effect volume " + masterData->Id() + " has no volume");
        co_return;
    }
    self->volume = loadedVolume;
    self->Connect();
}

void EffectVolumeBehaviour::Connect() {
    auto* loadedVolume = volume.get();
    subscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    const Platform::Core::Ref<EffectVolumeBehaviour> self(this);
    // The effect and the owner are captured, not read through this behaviour: the volume's last
    // exits run while this object and the effect's are being destroyed, and the effect must still
    // be taken back then. The effect's memory lasts to the end of that frame.
    auto* loadedEffect = effect.get();
    // Does not keep the effect alive; it only tells the handlers whether the raw pointer still
    // refers to existing memory.
    const std::weak_ptr<const Platform::Core::Object> effectMemory = loadedEffect->weak_from_this();
    const auto ownerRef = owner;
    subscriptions->Add(loadedVolume->OnEnter().Subscribe([loadedEffect, effectMemory, ownerRef](CharacterBehaviour* x) {
        auto* skills = x ? x->Skill() : nullptr;
        // An entry requires an effect that is not destroyed. The exit below leaves that test out,
        // since a destroyed effect whose memory remains must still be removed.
        if (skills && !effectMemory.expired() && !loadedEffect->IsDestroyed()) skills->AddEffect(ownerRef.get(), loadedEffect);
    }));
    subscriptions->Add(loadedVolume->OnExit().Subscribe([loadedEffect, effectMemory](CharacterBehaviour* x) {
        auto* skills = x ? x->Skill() : nullptr;
        if (skills && !effectMemory.expired()) skills->RemoveEffect(loadedEffect);
    }));
    // The subscriptions end with the volume object, after its last exits; so does this object.
    auto held = subscriptions;
    // The callback owns a share of the subscriptions, so it can end them even when this behaviour
    // went first; `self` then yields null and nothing more is destroyed.
    loadedVolume->AddDestroyCallback([held, self] {
        held->Dispose();
        if (auto* behaviour = self.get()) GameObject::Destroy(behaviour->gameObject());
    });
    // Set last, so true means that the effect, the volume and the subscriptions are all in place.
    isInitialized = true;
}

void EffectVolumeBehaviour::Start() {
    if (auto* environment = GameEnvironment::Instance()) {
        environment->Register(this);
        registered = true;
    }
}

void EffectVolumeBehaviour::OnDestroy() {
    // Cancelling comes before the loader is disposed, so a load that resumes from then on sees the
    // cancelled token and cleans up after itself.
    loadCancellationTokenSource.Cancel();
    // Still false when Start never ran or found no environment, and then there is nothing to
    // unregister.
    if (registered)
        if (auto* environment = GameEnvironment::Instance()) environment->Unregister(this);
    if (assetLoader) assetLoader->Dispose();
    loadCancellationTokenSource.Dispose();
}

}  // namespace Orvik::Battle
