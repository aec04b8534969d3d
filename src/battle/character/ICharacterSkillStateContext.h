#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/InGameSkill.h"

namespace Platform::Core {
class Transform;
}
namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class WeaponMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class IContextualActionTarget;
class InGameCharacterInput;
class InGameWeaponItem;

// The character as the skill and terminal-approach states see it. The character implements it
// next to its state context; the members shared with that context and the command context are the
// same calls.
class ICharacterSkillStateContext {
public:
    virtual ~ICharacterSkillStateContext() = default;

    // ---- the character ----
    virtual bool ControlEnabled() const = 0;
    // This peer steers the character: its local player, or its brain thinking here (a bot's
    // moves are made on the host, where it thinks).
    virtual bool StateDrivenHere() const { return ControlEnabled(); }
    virtual InGameCharacterInput& CurrentInput() const = 0;
    virtual void Move(const InGameCharacterInput& input, float deltaTime) = 0;
    virtual void SetState(CharacterStateType stateType) = 0;
    virtual Platform::Math::Vector3 StatePosition() const = 0;
    // Walks toward a point with a stick pointing at it (magnitude 0.1 to 1).
    virtual void StateMoveToward(const Platform::Math::Vector3& position, float deltaTime) = 0;
    // Turns the body toward a direction without moving.
    virtual void StateRotate(const Platform::Math::Vector3& forward, float deltaTime) = 0;
    virtual std::string StateCurrentItemId() const = 0;
    // Queued: the character takes the inventory item of the id into its hands.
    virtual void ChangeCurrentItem(const std::string& value) = 0;
    // The weapon id the skill attack command left for its state.
    virtual std::string StateSkillAttackWeaponMasterId() const = 0;
    virtual void StateSetCurrentWeapon(const InGameWeaponItem& weaponItem) = 0;
    // Queues a trigger press or release.
    virtual void StateTriggerWeapon(bool isTriggered) = 0;
    virtual void StateHideWeapon() = 0;
    virtual void StateShowWeapon() = 0;
    // The sensor's contextual target, which the unlocking state reads.
    virtual void StateSetContextualActionTarget(IContextualActionTarget* target) = 0;
    // The motion of the skill component's active skill; None without one.
    virtual ActiveSkillMotionType StateActiveSkillMotionType() const = 0;

    // ---- the composition and the item data ----
    virtual Platform::Async::Task<> CompositionLoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) = 0;
    // Each trigger press (true) and release (false) the composition asks of its weapon.
    virtual Platform::Reactive::Observable<bool> CompositionOnTriggerRequest() const = 0;
    // Fails with the master data's lookup error for an unknown id.
    virtual Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> GetItemMasterData(
        const std::string& id) = 0;
    // A new weapon item with use count 1 and maximum use count 1.
    virtual std::shared_ptr<InGameWeaponItem> CreateNewWeapon(std::shared_ptr<const MasterData::WeaponMasterData> record) = 0;

    // ---- the body; the sequences answer none when the body is not of their kind ----
    virtual bool BodyIsSurvivor() const = 0;
    virtual void BodyDisableAimIK() = 0;
    virtual std::optional<Platform::Async::Task<>> BodyPlaySurvivorActiveSkillAnimation(
        Platform::Async::CancellationToken cancellation) = 0;
    virtual std::optional<Platform::Async::Task<>> BodyPlayImmortalKillerActiveSkillAnimation(
        Platform::Async::CancellationToken cancellation) = 0;

    // ---- the terminal's seats ----
    // A seat of the terminal for this character; none when the target is no terminal or has no seat.
    virtual Platform::Core::Transform* RentSeat(IContextualActionTarget* terminal) = 0;
    virtual void ReturnSeat(IContextualActionTarget* terminal, Platform::Core::Transform* seat) = 0;
};

}  // namespace Orvik::Battle
