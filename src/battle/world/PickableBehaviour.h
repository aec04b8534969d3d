#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/utils/IntervalTask.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
}

namespace Orvik::Battle {

// An item lying on the stage for a survivor to take. Offered once initialised, it can be taken
// only after its preparation time, and by one picker only.
class PickableBehaviour : public Platform::Core::Behaviour, public IContextualActionTarget {
public:
    using ItemMaster = std::shared_ptr<const MasterData::AbstractInGameItemMasterData>;
    struct PickedItem {
        ItemMaster master;
        std::int32_t useCount = 0;
        std::int32_t maxUseCount = 0;
    };

    PickableBehaviour() = default;
    // The template-set values only: a copy starts uninitialised and unpicked.
    PickableBehaviour(const PickableBehaviour& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    ItemMaster itemMasterData;
    std::int32_t useCount = 1;
    std::int32_t maxUseCount = 1;
    Platform::Core::GameObject* modelRoot = nullptr;
    float preparationTime = 1.0f;
    // Templates, each optional: the pick's flight (carrying a PickItemEffect) and the drop's look.
    const Platform::Core::GameObject* pickEffectTemplate = nullptr;
    const Platform::Core::GameObject* dropEffectTemplate = nullptr;

    const ItemMaster& ItemMasterData() const { return itemMasterData; }
    std::int32_t UseCount() const { return useCount; }
    std::int32_t MaxUseCount() const { return maxUseCount; }
    bool IsInitialized() const { return isInitialized; }
    float CreateAt() const { return createAt; }
    bool Pickable() const { return pickable; }
    ProgressionType Picked() const { return picked; }
    // Whether the last Initialize asked for the drop effect.
    bool ShowedDropEffect() const { return showedDropEffect; }

    std::string ActionName() const override;
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const CharacterBehaviour* characterBehaviour) const override;
    Platform::Core::GameObject* ObjectRoot() const override { return gameObject(); }

    // For an item set beforehand (placed in the scene or named by the template). Starts loading the
    // item's model under modelRoot, not waited for.
    void Initialize();
    void Initialize(ItemMaster master, std::int32_t useCountValue, std::int32_t maxUseCountValue, bool showDropEffect);
    // Reserves the item for the one caller that gets true.
    bool TryPick(PickedItem& item);
    // Takes the pickable away on every peer's copy, once its flight to the catcher has landed.
    Platform::Async::Task<> PickAndDestroy(Platform::Core::Transform* catcher);
    // The pick's looks ahead of the host's decision, once.
    void PrePick(Platform::Core::Transform* catcher);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> PlayPickEffect(Platform::Core::Transform* catcher);
    Platform::Async::Task<> LoadModel();

    // Owns the model; shared with the load in flight, which may outlive the pickable.
    std::shared_ptr<Orvik::AssetLoader> assetLoader;
    Platform::Async::CancellationTokenSource loadCancellation;

    bool isInitialized = false;
    bool started = false;
    float createAt = 0.0f;
    bool pickable = false;
    bool showedDropEffect = false;
    ProgressionType picked = ProgressionType::None;
};

}  // namespace Orvik::Battle
