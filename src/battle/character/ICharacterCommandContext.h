#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterStateType.h"

namespace Orvik::MasterData {
class AbstractInGameItemMasterData;
class WeaponMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class InGameCharacterInput;
class InGameWeaponItem;
class InGameMedicalKitItem;

// What the composition's held model is.
enum class HeldModelKind { None, Weapon, DefaultWeapon, MedicalKit };

struct HeldModel {
    HeldModelKind Kind = HeldModelKind::None;
    // The weapon item's master data (Weapon only).
    std::shared_ptr<const MasterData::WeaponMasterData> WeaponMasterData;
    // The weapon item's id (the kit's, where the character knows it); empty for the default weapon.
    std::string ItemId;
};

// One item of the inventory, by kind; both empty for none or an item of another kind.
struct InventoryItemLookup {
    std::shared_ptr<InGameWeaponItem> Weapon;
    std::shared_ptr<InGameMedicalKitItem> MedicalKit;
};

// A character near the trigger's origin, with what aim assistance filters it by.
struct AimAssistCandidate {
    Platform::Math::Vector3 Position;
    bool SameContext = false;  // the trigger's character AreSameContext with it
    bool DeadOrDying = false;
    bool Killer = false;
    bool Stealth = false;
    bool Enemy = false;  // an enemy of the trigger's character
    bool Self = false;   // the trigger's character itself
};

// The character as its queued commands see it. The character implements it; the composition's,
// body's, weapon's, inventory's and stage world's parts are asked through it.
class ICharacterCommandContext {
public:
    virtual ~ICharacterCommandContext() = default;

    // Records the composition's held model as the current weapon and item: a load whose job the
    // composition dropped for a newer one still leaves the triggers carrying the held weapon's id.
    // With nothing held the record stays as it was. A kit load names its own kit, which the held
    // model cannot tell apart from the one held before.
    void RecordHeldModel(const std::string& loadedKitItemId = {});

    // ---- the character ----
    // Cancelled when the character goes; commands that wait stop with it.
    virtual Platform::Async::CancellationToken CommandCancellation() const = 0;
    virtual bool ControlEnabled() const = 0;
    virtual InGameCharacterInput& CurrentInput() const = 0;
    virtual Platform::Math::Vector3 CommandPosition() const = 0;
    virtual bool Attacking() const = 0;
    virtual void SetAttacking(bool value) = 0;
    // The id of the current weapon's master data, empty without one.
    virtual std::string CurrentWeaponId() const = 0;
    virtual void SetCurrentWeaponMasterData(std::shared_ptr<const MasterData::WeaponMasterData> weapon) = 0;
    virtual void SetCurrentItemId(const std::string& value) = 0;
    virtual void SetSkillAttackWeaponMasterId(const std::string& id) = 0;
    virtual void SetState(CharacterStateType stateType) = 0;
    // Enqueuing operations, called by the item change.
    virtual void LoadDefaultWeapon() = 0;
    virtual void LoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) = 0;
    virtual void LoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) = 0;
    // The skill component's skill for the id invoked; false when it holds none.
    virtual bool InvokeSkill(const std::string& skillMasterId) = 0;

    // ---- the inventory ----
    virtual bool HasInventory() const = 0;
    virtual InventoryItemLookup FindInventoryItem(const std::string& itemId) const = 0;

    // ---- the composition ----
    virtual Platform::Async::Task<> CompositionLoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) = 0;
    virtual Platform::Async::Task<> CompositionLoadDefaultWeapon() = 0;
    virtual Platform::Async::Task<> CompositionLoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) = 0;
    virtual HeldModel CompositionHeldModel() const = 0;
    virtual std::shared_ptr<const MasterData::WeaponMasterData> DefaultWeaponMasterData() const = 0;

    // ---- the held weapon ----
    virtual bool HasWeapon() const = 0;
    virtual bool WeaponAiming() const = 0;
    virtual bool WeaponIsMedicalKit() const = 0;
    virtual float WeaponReach() const = 0;
    virtual void WeaponTrigger(const Platform::Math::Vector3& direction) = 0;
    virtual void WeaponReleaseTrigger() = 0;
    virtual void WeaponReplicateTrigger(const Platform::Math::Vector3& position, const Platform::Math::Vector3& forward,
                                        bool isTriggered, std::int32_t chainIndex) = 0;

    // ---- the body; each call does nothing when the body lacks that capability ----
    virtual void BodyMelee(std::int32_t chainIndex) = 0;
    virtual void BodyMeleeEnd() = 0;
    virtual void BodyShot() = 0;
    virtual void BodySkill() = 0;
    virtual void BodyEnableAimIK() = 0;
    virtual void BodyDisableAimIK() = 0;
    virtual bool BodyReadyToTriggerWeapon() const = 0;
    // Whether the body has an aim solver that turns it before it is ready to trigger.
    virtual bool BodyHasAimSolver() const = 0;
    virtual Platform::Math::Vector3 BodyTargetForward() const = 0;

    // ---- the stage world and master data ----
    // The characters whose squared distance to `origin` is at most radius², in the world's order.
    virtual std::vector<AimAssistCandidate> FindCharacters(const Platform::Math::Vector3& origin, float radius) const = 0;
    // Fails with the master data's lookup error for an unknown id.
    virtual Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> GetItemMasterData(
        const std::string& id) = 0;
    // A new weapon item with a fresh id, use count 1 and maximum use count 1; a null record gives an
    // item without master data.
    virtual std::shared_ptr<InGameWeaponItem> CreateNewWeapon(std::shared_ptr<const MasterData::WeaponMasterData> record) = 0;
};

}  // namespace Orvik::Battle
