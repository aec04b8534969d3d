/*
 * Replaces the character for tests of its skill states, recording what a state asks for and
 * answering from public fields. Requests do not act on the world: a move request leaves the
 * position alone, and the test places the character with SitAt. Weapon loading and animations stay
 * pending until the test completes their task sources, so a state can be held at each wait.
 * SetState passes the request on to an optional callback, through which a test can play the state
 * machine. Lists keep the order of calls, while counters and flags tell how often something
 * happened and how it stands now.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Testing {

// A character with a recording body, composition, item data and a terminal of one seat. Needs a
// running engine (the seat is a scene object, which the scene removes).
class SkillStatesFakeCharacter : public Battle::ICharacterSkillStateContext {
public:
    using Vector3 = Platform::Math::Vector3;
    // Decides which of the two body animations is available. None and Other have neither, so both
    // play calls return no task.
    enum class BodyKind { None, Survivor, ImmortalKiller, Other };

    SkillStatesFakeCharacter() : input(nullptr) {
        seatObject = Platform::Core::GameObject::Create("Seat");
        // The character begins at the origin, 4 units away, so a state starts on its way and not
        // already arrived.
        seatObject->transform()->SetPosition({4, 0, 0});
    }

    // ---- the character ----
    bool ControlEnabled() const override { return controlEnabled; }
    // True for the local player and also for a bot whose brain runs on this peer, so steering can
    // be tested apart from ControlEnabled.
    bool StateDrivenHere() const override { return controlEnabled || brainThinking; }
    Battle::InGameCharacterInput& CurrentInput() const override { return input; }
    void Move(const Battle::InGameCharacterInput& moved, float) override {
        ++moves;
        // Of the input, just the buttons of the latest call are kept. The step time is dropped.
        movedButtons = moved.Buttons.Bits;
    }
    void SetState(Battle::CharacterStateType stateType) override {
        // Recorded before the callback runs, because the callback may end the state at once and a
        // test must still find the request.
        stateRequests.push_back(stateType);
        if (onSetState) onSetState(stateType);
    }
    Vector3 StatePosition() const override { return position; }
    // Records the target without changing the position. Arrival is up to the test.
    void StateMoveToward(const Vector3& target, float) override { moveTargets.push_back(target); }
    void StateRotate(const Vector3& forward, float) override { rotations.push_back(forward); }
    std::string StateCurrentItemId() const override { return currentItemId; }
    void ChangeCurrentItem(const std::string& value) override { changedItems.push_back(value); }
    std::string StateSkillAttackWeaponMasterId() const override { return skillAttackWeaponMasterId; }
    void StateSetCurrentWeapon(const Battle::InGameWeaponItem& weaponItem) override {
        // Keeps the bare address for identity checks. It is valid as long as something else, such
        // as the lists of loaded and created weapons, holds the item.
        currentWeapons.push_back(&weaponItem);
        // The held item's id follows the weapon, so a state reading it afterwards sees the new
        // one. ChangeCurrentItem, in contrast, just records.
        currentItemId = weaponItem.Id();
    }
    void StateTriggerWeapon(bool isTriggered) override { triggers.push_back(isTriggered); }
    void StateHideWeapon() override {
        // The counter shows whether the weapon was touched at all, and the flag whether it is
        // hidden at the moment. A hide followed by a show leaves the flag as it began.
        ++weaponHides;
        weaponHidden = true;
    }
    void StateShowWeapon() override {
        ++weaponShows;
        weaponHidden = false;
    }
    void StateSetContextualActionTarget(Battle::IContextualActionTarget* target) override {
        contextualTargets.push_back(target);
    }
    Battle::ActiveSkillMotionType StateActiveSkillMotionType() const override { return motionType; }

    // ---- composition and item data ----
    Platform::Async::Task<> CompositionLoadWeapon(std::shared_ptr<Battle::InGameWeaponItem> weaponItem) override {
        loadedWeapons.push_back(weaponItem);
        // The task finishes when the test completes weaponLoad, which leaves time to look at the
        // state while it waits.
        return weaponLoad.GetTask();
    }
    Platform::Reactive::Observable<bool> CompositionOnTriggerRequest() const override { return triggerRequest; }
    Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> GetItemMasterData(
        const std::string& id) override {
        // Noted before the search, so an id that is not found appears in the list too.
        lookedUp.push_back(id);
        auto found = items.find(id);
        if (found == items.end()) throw std::out_of_range("no item " + id);
        co_return found->second;
    }
    std::shared_ptr<Battle::InGameWeaponItem> CreateNewWeapon(
        std::shared_ptr<const MasterData::WeaponMasterData> record) override {
        // The weapon comes from the real factory, so states work with a genuine item. A copy of
        // the pointer is kept for the test to compare.
        auto weapon = Battle::InGameItemFactory::CreateNewWeapon(std::move(record), 1, 1);
        createdWeapons.push_back(weapon);
        return weapon;
    }

    // ---- body ----
    bool BodyIsSurvivor() const override { return body == BodyKind::Survivor; }
    void BodyDisableAimIK() override { ++aimIKDisables; }
    std::optional<Platform::Async::Task<>> BodyPlaySurvivorActiveSkillAnimation(
        Platform::Async::CancellationToken) override {
        // No task means that this body has no such animation, which differs from a task that is
        // still pending. The counter stays unchanged in that case.
        if (body != BodyKind::Survivor) return std::nullopt;
        ++survivorAnimations;
        return animation.GetTask();
    }
    std::optional<Platform::Async::Task<>> BodyPlayImmortalKillerActiveSkillAnimation(
        Platform::Async::CancellationToken) override {
        if (body != BodyKind::ImmortalKiller) return std::nullopt;
        ++immortalAnimations;
        // Both animations share one task source, so a test completes or fails whichever was
        // started in the same way.
        return animation.GetTask();
    }

    // ---- the terminal ----
    Platform::Core::Transform* RentSeat(Battle::IContextualActionTarget* terminal) override {
        // The request is recorded even when there is no seat to give.
        rentedFrom.push_back(terminal);
        return hasSeat ? seatObject->transform() : nullptr;
    }
    void ReturnSeat(Battle::IContextualActionTarget* terminal, Platform::Core::Transform* seat) override {
        // Each call is recorded, also a repeated one or one with a null seat, so a seat returned
        // twice shows up as a second entry.
        returnedTo.push_back(terminal);
        returnedSeats.push_back(seat);
    }

    // Puts the character on the seat, or the given offset away from it.
    void SitAt(const Vector3& offset = {}) { position = seatObject->transform()->position() + offset; }
    Platform::Core::Transform* SeatTransform() const { return seatObject->transform(); }

    // By default the local player steers a survivor that can get a seat. Tests change just what
    // differs from that, before they build the state.
    bool controlEnabled = true;
    bool brainThinking = false;  // a bot's brain drives it on this peer
    // Mutable because CurrentInput is const but hands out a reference that can be written through.
    mutable Battle::InGameCharacterInput input;
    Vector3 position{0, 0, 0};
    std::string currentItemId = "held-item";
    std::string skillAttackWeaponMasterId = "skill-weapon";
    Battle::ActiveSkillMotionType motionType = Battle::ActiveSkillMotionType::AttackSkill;
    BodyKind body = BodyKind::Survivor;
    bool hasSeat = true;
    // The key matches skillAttackWeaponMasterId above. Changing one without the other makes the
    // lookup throw, which is also how a test can provoke a missing item.
    std::map<std::string, std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> items{
        {"skill-weapon", std::make_shared<MasterData::WeaponMasterData>()}};
    // A task source completes once, so one fake serves one weapon load and one animation. A second
    // run needs a new fake.
    Platform::Async::TaskCompletionSource<> weaponLoad;
    Platform::Async::TaskCompletionSource<> animation;
    Platform::Reactive::Subject<bool> triggerRequest;
    // Empty unless a test sets it, in which case requests are recorded and nothing else follows.
    std::function<void(Battle::CharacterStateType)> onSetState;

    int moves = 0;
    Battle::ButtonActionType movedButtons = Battle::ButtonActionType::None;
    std::vector<Battle::CharacterStateType> stateRequests;
    std::vector<Vector3> moveTargets;
    std::vector<Vector3> rotations;
    std::vector<std::string> changedItems;
    std::vector<const Battle::InGameWeaponItem*> currentWeapons;
    std::vector<bool> triggers;
    int weaponHides = 0;
    int weaponShows = 0;
    bool weaponHidden = false;
    std::vector<Battle::IContextualActionTarget*> contextualTargets;
    std::vector<std::shared_ptr<Battle::InGameWeaponItem>> loadedWeapons;
    std::vector<std::string> lookedUp;
    std::vector<std::shared_ptr<Battle::InGameWeaponItem>> createdWeapons;
    int aimIKDisables = 0;
    int survivorAnimations = 0;
    int immortalAnimations = 0;
    std::vector<Battle::IContextualActionTarget*> rentedFrom;
    std::vector<Battle::IContextualActionTarget*> returnedTo;
    std::vector<Platform::Core::Transform*> returnedSeats;

private:
    // Not owned: the scene removes the object. Neither the seat nor its transform may be used
    // after the engine has been torn down.
    Platform::Core::GameObject* seatObject = nullptr;
};

}  // namespace Orvik::Testing
