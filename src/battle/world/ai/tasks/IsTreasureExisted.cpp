/*
 * Searches the environment's pickables for one that carries treasure data, hands its object to the
 * bound variable and reports whether there was one.
 */
#include "src/battle/world/ai/tasks/IsTreasureExisted.h"

#include "platform/behaviortree/TaskSettings.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/masterdata/TreasureMasterData.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;
using Platform::Math::Vector3;

void IsTreasureExisted::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void IsTreasureExisted::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("MemorizeTreasureTo", MemorizeTreasureTo);
}

TaskStatus IsTreasureExisted::OnUpdate() {
    Platform::Core::GameObject* treasure = nullptr;
    if (auto* environment = GameEnvironment::Instance()) {
        for (auto* pickable : environment->Pickables()) {
            // The runtime type of the item data decides: the cast yields null for other kinds and
            // for a pickable without data, so both are passed over. The first match in list order
            // wins, not the nearest.
            if (pickable && std::dynamic_pointer_cast<const MasterData::TreasureMasterData>(pickable->ItemMasterData())) {
                treasure = pickable->gameObject();
                break;
            }
        }
    }
    // Written on failure too, with a null object, so a treasure remembered by an earlier tick does
    // not linger after it is gone.
    if (MemorizeTreasureTo.IsBound()) MemorizeTreasureTo.SetValue(Platform::BehaviorTree::ObjectValue(treasure));
    return treasure ? TaskStatus::Success : TaskStatus::Failure;
}

void IsTreasureExisted::OnReset() { MemorizeTreasureTo = {}; }

}  // namespace Orvik::Battle
