/*
 * Runs an item in the stage from initialization to removal. Initializing registers it with the
 * environment and starts its model load; Update then opens it for picking after the preparation
 * time. A pick takes picked from None to Completed, either directly or through Running when
 * PrePick has shown it first. Destroying the object is a separate step in PickAndDestroy. Loads
 * and effects are coroutines that can outlast the component, so after an await they use locals and
 * weak references.
 */
#include "src/battle/world/PickableBehaviour.h"

#include "platform/assets/AssetExceptions.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "src/addressable/AddressableExtension.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/world/PickItemEffect.h"
#include "src/battle/world/TreasureTrackable.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"

namespace Orvik::Battle {

// The pick state, the loader and its cancellation are left out, so a clone shares no running load
// with its source.
PickableBehaviour::PickableBehaviour(const PickableBehaviour& other)
    : Behaviour(other),
      itemMasterData(other.itemMasterData),
      useCount(other.useCount),
      maxUseCount(other.maxUseCount),
      modelRoot(other.modelRoot),
      preparationTime(other.preparationTime),
      pickEffectTemplate(other.pickEffectTemplate),
      dropEffectTemplate(other.dropEffectTemplate) {}

void PickableBehaviour::RemapReferences(const Platform::Core::CloneMap& map) { modelRoot = map.Map(modelRoot); }

std::string PickableBehaviour::ActionName() const { return itemMasterData ? itemMasterData->DisplayName() : std::string(); }

// Does not look at the preparation time; TryPick is what refuses an item that is not ready.
bool PickableBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    return isInitialized && characterBehaviour && characterBehaviour->IsSurvivor();
}

void PickableBehaviour::Start() {
    started = true;
    // The preparation time counts from here, not from Initialize.
    createAt = Platform::Core::Time::time();
}

void PickableBehaviour::OnDestroy() {
    // Cancelled so that a load resuming later finds its token cancelled and does not attach its
    // model.
    loadCancellation.Cancel();
    loadCancellation.Dispose();
    // Gives the model back; a load still in flight hands its instance back destroyed.
    if (assetLoader) assetLoader->Dispose();
    if (auto* environment = GameEnvironment::Instance()) environment->Unregister(this);
}

void PickableBehaviour::Update() {
    if (pickable || !isInitialized || !started) return;
    // Started at 10 s with a preparation time of 0.5 s, the item opens in the first update at or
    // after 10.5 s. An item initialized later than that opens in its next update.
    if (Platform::Core::Time::time() >= createAt + preparationTime) pickable = true;
}

void PickableBehaviour::Initialize() {
    isInitialized = true;
    if (auto* environment = GameEnvironment::Instance()) environment->Register(this);
    LoadModel().Forget();
    // The component check keeps a second initialization from adding another tracker.
    if (dynamic_cast<const MasterData::TreasureMasterData*>(itemMasterData.get()) &&
        !gameObject()->GetComponent<TreasureTrackable>()) {
        gameObject()->AddComponent<TreasureTrackable>();
    }
    auto* recovery = dynamic_cast<const MasterData::ImmediateRecoveryMasterData*>(itemMasterData.get());
    // A LifeTime of 30 removes the item 30 seconds after this call; 0 or less sets no timer.
    if (recovery && recovery->LifeTime() > 0) Destroy(gameObject(), static_cast<float>(recovery->LifeTime()));
}

void PickableBehaviour::Initialize(ItemMaster master, std::int32_t useCountValue, std::int32_t maxUseCountValue,
                                   bool showDropEffect) {
    // The item must be in place before Initialize() below, which reads it for the model, the
    // tracker and the lifetime.
    itemMasterData = std::move(master);
    useCount = useCountValue;
    maxUseCount = maxUseCountValue;
    showedDropEffect = showDropEffect;
    if (showDropEffect && dropEffectTemplate) {
        if (auto* drop = Platform::Core::Instantiate(dropEffectTemplate)) {
            drop->transform()->SetPositionAndRotation(transform()->position(), Platform::Math::Quaternion::identity());
        }
    }
    Initialize();
}

bool PickableBehaviour::TryPick(PickedItem& item) {
    // Cleared first, so a refused pick leaves no old item with the caller.
    item = PickedItem{};
    if (!pickable || picked == ProgressionType::Completed) return false;
    // After PrePick the state is Running and the model is already hidden, so only a direct pick
    // hides it here.
    if (picked == ProgressionType::None && modelRoot) modelRoot->SetActive(false);
    picked = ProgressionType::Completed;
    item = PickedItem{itemMasterData, useCount, maxUseCount};
    return true;
}

void PickableBehaviour::PrePick(Platform::Core::Transform* catcher) {
    // A second call finds Running or Completed and returns, so this path starts the effect only
    // once.
    if (!pickable || picked != ProgressionType::None) return;
    picked = ProgressionType::Running;
    if (modelRoot) modelRoot->SetActive(false);
    PlayPickEffect(catcher).Forget();
}

Platform::Async::Task<> PickableBehaviour::PickAndDestroy(Platform::Core::Transform* catcher) {
    // The item's lifetime or a scene change can destroy it during the effect, so it is resolved
    // again before the destroy.
    Platform::Core::Ref<PickableBehaviour> self(this);
    if (modelRoot) modelRoot->SetActive(false);
    co_await PlayPickEffect(catcher);
    if (auto* live = self.get()) Destroy(live->gameObject());
}

Platform::Async::Task<> PickableBehaviour::LoadModel() {
    // A later item replaces the model of an earlier one that may still be loading.
    loadCancellation.Cancel();
    loadCancellation.Dispose();
    loadCancellation = Platform::Async::CancellationTokenSource();
    // This load keeps its own token, since a later load replaces the member source while this one
    // waits.
    auto token = loadCancellation.Token();
    if (!modelRoot) co_return;
    auto* rootTransform = modelRoot->transform();
    // Counts down, so the indexes still to visit stay valid if a child leaves the list.
    for (int i = rootTransform->childCount() - 1; i >= 0; --i) Destroy(rootTransform->GetChild(i)->gameObject());
    // The old model is already cleared, so an item without a model leaves the root empty.
    if (!itemMasterData || !AddressableExtension::HasReference(itemMasterData->ItemModelTemplateAsset())) co_return;
    if (!assetLoader) assetLoader = std::make_shared<Orvik::AssetLoader>();
    // The shared copy keeps the loader alive across the await even if the component is destroyed.
    auto loader = assetLoader;
    const auto asset = itemMasterData->ItemModelTemplateAsset();
    Platform::Core::Ref<Platform::Core::GameObject> root(modelRoot);
    Platform::Core::GameObject* model = nullptr;
    try {
        // Made without a parent, because the root may go while the load runs; it is attached only
        // after the checks below.
        auto making = loader->InstantiateAsync(asset, nullptr, false);
        model = co_await making;
    } catch (const Platform::Assets::InvalidKeyException&) {
        model = nullptr;
    }
    // The pickable, or this load, may be gone by now: only locals are read from here on.
    if (!model) {
        // A cancelled load ends silently; only one that is still current warns.
        if (!token.IsCancellationRequested())
            Platform::Core::Debug::LogWarning("[PickableBehaviour] model " + asset.AssetGUID() + " could not be made");
        co_return;
    }
    if (token.IsCancellationRequested() || !root) {
        // A model that arrives too late goes back through the loader that made it.
        loader->Destroy(model);
        co_return;
    }
    model->transform()->SetParent(root->transform(), false);
}

// The flight is its own object: it lands even when the pickable is gone meanwhile.
Platform::Async::Task<> PickableBehaviour::PlayPickEffect(Platform::Core::Transform* catcher) {
    // Returning at once lets PickAndDestroy go straight on to removing the item.
    if (!pickEffectTemplate || !catcher) co_return;
    auto* made = Platform::Core::Instantiate(pickEffectTemplate);
    if (!made) co_return;
    made->transform()->SetPositionAndRotation(transform()->position(), Platform::Math::Quaternion::identity());
    auto* effect = made->GetComponent<PickItemEffect>();
    if (!effect) co_return;
    // The effect can be destroyed in flight, so it is resolved again before its object is removed.
    Platform::Core::Ref<PickItemEffect> effectRef(effect);
    co_await effect->Play(transform(), catcher);
    if (auto* live = effectRef.get()) Destroy(live->gameObject());
}

}  // namespace Orvik::Battle
