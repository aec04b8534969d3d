#include "src/battle/world/PickableBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"

namespace Orvik::Battle {

PickableBehaviour::PickableBehaviour(const PickableBehaviour& other)
    : Behaviour(other),
      itemMasterData(other.itemMasterData),
      useCount(other.useCount),
      maxUseCount(other.maxUseCount),
      modelRoot(other.modelRoot),
      preparationTime(other.preparationTime) {}

void PickableBehaviour::RemapReferences(const Platform::Core::CloneMap& map) { modelRoot = map.Map(modelRoot); }

std::string PickableBehaviour::ActionName() const { return itemMasterData ? itemMasterData->DisplayName() : std::string(); }

bool PickableBehaviour::CanInteract(const CharacterBehaviour* characterBehaviour) const {
    return isInitialized && characterBehaviour && characterBehaviour->IsSurvivor();
}

void PickableBehaviour::Start() {
    started = true;
    createAt = Platform::Core::Time::time();
}

void PickableBehaviour::OnDestroy() {
    if (auto* environment = GameEnvironment::Instance()) environment->Unregister(this);
}

void PickableBehaviour::Update() {
    if (pickable || !isInitialized || !started) return;
    if (Platform::Core::Time::time() >= createAt + preparationTime) pickable = true;
}

void PickableBehaviour::Initialize() {
    isInitialized = true;
    if (auto* environment = GameEnvironment::Instance()) environment->Register(this);
    auto* recovery = dynamic_cast<const MasterData::ImmediateRecoveryMasterData*>(itemMasterData.get());
    if (recovery && recovery->LifeTime() > 0) Destroy(gameObject(), static_cast<float>(recovery->LifeTime()));
}

void PickableBehaviour::Initialize(ItemMaster master, std::int32_t useCountValue, std::int32_t maxUseCountValue,
                                   bool showDropEffect) {
    itemMasterData = std::move(master);
    useCount = useCountValue;
    maxUseCount = maxUseCountValue;
    showedDropEffect = showDropEffect;
    Initialize();
}

bool PickableBehaviour::TryPick(PickedItem& item) {
    item = PickedItem{};
    if (!pickable || picked == ProgressionType::Completed) return false;
    if (picked == ProgressionType::None && modelRoot) modelRoot->SetActive(false);
    picked = ProgressionType::Completed;
    item = PickedItem{itemMasterData, useCount, maxUseCount};
    return true;
}

void PickableBehaviour::PickAndDestroy(Platform::Core::Transform* /*catcher*/) {
    if (modelRoot) modelRoot->SetActive(false);
    Destroy(gameObject());
}

}  // namespace Orvik::Battle
