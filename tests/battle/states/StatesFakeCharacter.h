/*
 * Supplies a scriptable character for tests of the battle states, commands and logic. It
 * implements the three context interfaces those parts talk to and owns a real state machine built
 * on itself, so a state change runs the real states against recorded calls. Tests write the plain
 * fields that the getters return and read the counters and lists that the other overrides fill.
 * Body animations and weapon loads are coroutines that take game time or frames, which lets a test
 * interrupt them. A shared life marker tells handles and running body sequences whether the fake
 * still exists.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "src/battle/character/ICharacterLogicContext.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Testing {

// Weapon and kit items stand for themselves only by identity here: the commands pass them through.
template <class Item>
std::shared_ptr<Item> StatesItemHandle() {
    // The handle shares ownership of a small int but points at it as if it were an Item. Each live
    // handle therefore has its own address, and the last one frees the int, not an Item. The
    // pointer may be compared and passed on but must never be dereferenced.
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<Item>(owner, reinterpret_cast<Item*>(owner.get()));
}

// A character with a recording body, weapon, composition, inventory and stage world around it.
class StatesFakeCharacter : public Battle::ICharacterStateContext,
                            public Battle::ICharacterCommandContext,
                            public Battle::ICharacterLogicContext {
public:
    using Vector3 = Platform::Math::Vector3;
    using Role = MasterData::InGameCharacterRole;
    using Kind = Battle::ContextualTargetKind;

    // The machine is the last public field, so the input and the recorders that it can reach
    // through the context exist by the time it is built.
    StatesFakeCharacter() : input(nullptr), machine(std::make_unique<Battle::CharacterBehaviourStateMachine>(*this)) {}
    // Cancelling first lets work that waits on the command token end while the machine and the
    // recorders are still there. The machine then goes explicitly, before any other field.
    ~StatesFakeCharacter() override {
        destroyed.Cancel();
        machine.reset();
    }

    // ---- shared ----
    bool ControlEnabled() const override { return controlEnabled; }
    Battle::InGameCharacterInput& CurrentInput() const override { return input; }
    // The request is noted before the machine acts on it, because entering a state can ask for
    // another one. A character entering Default with no hit points gives Default, then Dying, in
    // that order.
    void SetState(Battle::CharacterStateType stateType) override {
        stateRequests.push_back(stateType);
        machine->SetState(*this, stateType);
    }
    bool Attacking() const override { return isAttacking; }
    void SetAttacking(bool value) override { isAttacking = value; }
    bool HasWeapon() const override { return hasWeapon; }

    // ---- state context ----
    Battle::IContextualActionTarget* ContextualActionTarget() const override { return nullptr; }
    Kind ContextualTargetKindOf(const Battle::IContextualActionTarget*) const override { return targetKind; }
    bool IsUnlockRestricted() const override { return unlockRestricted; }
    Role StateRole() const override { return role; }
    // The jump button is read from the input handed in, so movedJump shows what the state let
    // through, and only for the latest move.
    void Move(const Battle::InGameCharacterInput& moved, float) override {
        ++moves;
        movedJump = moved.Buttons.JumpPressed();
    }
    void DoNotMove(const Battle::InGameCharacterInput&, float) override { ++stills; }
    void StopAI() override { ++aiStops; }
    Battle::CharacterMovement Movement() const override { return movement; }
    void SetMovement(Battle::CharacterMovement value) override { movement = value; }
    std::int32_t ActualHp() const override { return actualHp; }
    bool IsAimingRequired() const override { return aimingRequired; }
    bool IsAttackRestricted() const override { return attackRestricted; }
    void UpdateFocus() override { ++focusUpdates; }
    float CurrentFocusTime() const override { return focusTime; }
    void StandUpAndRun() override { ++standUps; }
    void TriggerPossession() override { ++possessions; }
    // False is recorded as well, so a test can tell a weapon that was fed no trigger from one that
    // was not called.
    void WeaponInput(bool trigger) override { weaponInputs.push_back(trigger); }
    std::optional<Battle::AttachedWeaponItemInfo> AttachedWeaponItem() const override { return attachedItem; }
    void SetVirtualPadLayout() override { ++padLayouts; }
    bool AutoFireEnabled() const override { return autoFireEnabled; }
    float AutoFireFocusTime() const override { return autoFireFocusTime; }
    void ShowBody() override { ++bodyShows; }
    void BodyDying() override { ++bodyDyings; }
    bool BodyIsCurrentActionEnd() const override { return actionEnd; }
    bool BodyIsIKEnabled() const override { return ikEnabled; }
    bool BodyIsReadyFireRotaion() const override { return readyFireRotation; }
    // The result tells the state whether this kind of body can get up. A refused call is not
    // counted, so getUps counts only the accepted ones.
    bool BodyGetUp() override {
        if (!survivorBody) return false;
        ++getUps;
        return true;
    }
    bool BodyResetKillerTransformationAnimation() override {
        if (!killerBody) return false;
        ++killerResets;
        return true;
    }
    // An empty result means the body has no such animation, and nothing is recorded then. The
    // token is kept so that a test can check later whether the release was cancelled.
    BodySequence BodyPlayImmortalKillerReleaseAnimation(Platform::Async::CancellationToken token) override {
        if (!immortalKillerBody) return std::nullopt;
        releaseToken = token;
        ++releases;
        return BodyRun("ImmortalKillerRelease", token);
    }
    Battle::CharacterStateTarget StatePossessionTarget() const override {
        if (!possessionTarget) return {};
        // The handle captures a weak reference to the target's life next to the raw pointer and
        // checks it on every lookup. Once the target fake is destroyed the lookup gives null
        // instead of the old pointer. Without a target the handle is a default one.
        std::weak_ptr<int> targetLife = possessionTarget->life;
        auto* target = possessionTarget;
        return Battle::CharacterStateTarget([targetLife, target]() -> Battle::ICharacterStateContext* {
            return targetLife.expired() ? nullptr : target;
        });
    }
    Vector3 StatePosition() const override { return position; }
    // Moves the one position that the state, command and logic contexts all report, so a teleport
    // is visible to each of them at once.
    void Teleport(const Vector3& pos) override {
        position = pos;
        teleports.push_back(pos);
    }
    Battle::PossessionTimer* StatePossessionTimer() const override { return &possessionTimer; }
    // controlSuspended is the present condition, while suspends counts the requests and is not
    // lowered by ResumeControl.
    void SuspendControl() override {
        controlSuspended = true;
        ++suspends;
    }
    void ResumeControl() override { controlSuspended = false; }
    bool StateDespawnOnReleasePossession() const override { return despawnOnReleasePossession; }
    std::optional<std::string> MimicWeaponItemId() const override { return mimicWeaponItem; }
    void SetOffensive() override { ++offensives; }
    void ChangeCurrentItem(const std::string& value) override { changedItems.push_back(value); }
    BodySequence BodyPlayPossessionAnimation(Battle::ICharacterStateContext& target,
                                             Platform::Async::CancellationToken token) override {
        if (!killerBody) return std::nullopt;
        // Stored as an address for comparison only; the fake never calls the target through it.
        possessionAnimationTarget = &target;
        return BodyRun("Possession", token);
    }
    BodySequence BodyResetPossessionAnimation(Platform::Async::CancellationToken token) override {
        if (!killerBody) return std::nullopt;
        return BodyRun("ResetPossession", token);
    }
    BodySequence BodyPlayKillerTransformationAnimation(Platform::Async::CancellationToken token) override {
        if (!killerBody) return std::nullopt;
        return BodyRun("KillerTransformation", token);
    }
    BodySequence BodyPlayImmortalKillerTransformationAnimation(Platform::Async::CancellationToken token) override {
        if (!immortalKillerBody) return std::nullopt;
        return BodyRun("ImmortalKillerTransformation", token);
    }
    bool BodyIsSurvivor() const override { return survivorBody; }
    BodySequence BodyPlayMimicPossessionAnimation(Platform::Async::CancellationToken token) override {
        if (!survivorBody) return std::nullopt;
        return BodyRun("MimicPossession", token);
    }
    BodySequence BodyPlayReleasePossessionAnimation(Platform::Async::CancellationToken token) override {
        if (!survivorBody) return std::nullopt;
        return BodyRun("SurvivorReleasePossession", token);
    }
    // The flag chooses the recorded name, so both directions can be told apart in bodySequences.
    BodySequence BodySetOffensive(bool value, Platform::Async::CancellationToken token) override {
        if (!survivorBody) return std::nullopt;
        return BodyRun(value ? "SetOffensive" : "ResetOffensive", token);
    }
    // Does nothing for a body that cannot be stunned, as in BodyStun, which keeps stuns and
    // stunEnds comparable.
    void BodyStunEnd() override {
        if (stunBody) ++stunEnds;
    }
    // Hands out the test's own subject, so OnNext on receiveHealing reaches the state that
    // subscribed.
    Platform::Reactive::Observable<Platform::Reactive::Unit> StateOnReceiveHealing() const override {
        return receiveHealing;
    }
    // Like the stage, the spectator view follows the two events.
    void StartWatcher() override {
        // The flag can also be set by a test directly; only real calls leave an entry in
        // watcherCalls.
        watcherActive = true;
        watcherCalls.push_back("start");
    }
    void StopWatcher() override {
        watcherActive = false;
        watcherCalls.push_back("stop");
    }
    bool CharacterWatcherActive() const override { return watcherActive; }
    void HideBody() override { ++bodyHides; }
    void BodyStun() override {
        if (stunBody) ++stuns;
    }
    void SetDyingVirtualPadLayout() override { hud.push_back("DyingLayout"); }
    // Only the Dying mode gets a name of its own. Any other mode is recorded as "Movement other".
    void InputViewSetMovement(Battle::CharacterMovement value) override {
        hud.push_back(value == Battle::CharacterMovement::Dying ? "Movement Dying" : "Movement other");
    }
    void ShowInputView() override { hud.push_back("Show"); }
    void HideInputView() override { hud.push_back("Hide"); }
    // Joins button and value into one entry, so switching off the contextual button gives
    // "Contextual off". Other buttons are not told apart.
    void EnableInputButton(Battle::ButtonActionType actionType, bool value) override {
        hud.push_back(std::string(actionType == Battle::ButtonActionType::Contextual ? "Contextual" : "Button") +
                      (value ? " on" : " off"));
    }
    void DeselectInventoryItem() override { hud.push_back("Deselect"); }

    // ---- command context ----
    Platform::Async::CancellationToken CommandCancellation() const override { return destroyed.Token(); }
    Vector3 CommandPosition() const override { return position; }
    std::string CurrentWeaponId() const override { return currentWeaponId; }
    void SetCurrentWeaponMasterData(std::shared_ptr<const MasterData::WeaponMasterData> weapon) override {
        currentWeapon = std::move(weapon);
    }
    void SetCurrentItemId(const std::string& value) override { currentItemId = value; }
    void SetSkillAttackWeaponMasterId(const std::string& id) override { skillAttackWeaponMasterId = id; }
    // This and the next two loads only note the request and its item. No model changes here; the
    // Composition methods further down do the loading.
    void LoadDefaultWeapon() override { enqueued.push_back("LoadDefaultWeapon"); }
    void LoadWeapon(std::shared_ptr<Battle::InGameWeaponItem> item) override {
        enqueued.push_back("LoadWeapon");
        enqueuedWeapon = std::move(item);
    }
    void LoadMedicalKit(std::shared_ptr<Battle::InGameMedicalKitItem> item) override {
        enqueued.push_back("LoadMedicalKit");
        enqueuedKit = std::move(item);
    }
    bool InvokeSkill(const std::string& id) override {
        // Tests list the known skills in advance, and the mapped number counts the uses. Without
        // this check the increment below would add any unknown id to the map and report success.
        if (!skills.contains(id)) return false;
        ++skills[id];
        return true;
    }
    bool HasInventory() const override { return hasInventory; }
    // An unknown id gives a default lookup instead of an error.
    Battle::InventoryItemLookup FindInventoryItem(const std::string& id) const override {
        auto found = inventory.find(id);
        return found == inventory.end() ? Battle::InventoryItemLookup{} : found->second;
    }
    // Loads finish after `loadFrames` frames; a load asked for while another waits drops the
    // waiting one, which still completes once the queue is idle.
    Platform::Async::Task<> CompositionLoadWeapon(std::shared_ptr<Battle::InGameWeaponItem> item) override {
        // The item is only an address, so its record and id come from the side maps. An item that
        // was never registered gets a null record and an empty id.
        Battle::HeldModel model{Battle::HeldModelKind::Weapon, weaponRecords[item.get()], weaponIds[item.get()]};
        return Load(model);
    }
    Platform::Async::Task<> CompositionLoadDefaultWeapon() override {
        return Load(Battle::HeldModel{Battle::HeldModelKind::DefaultWeapon, nullptr, ""});
    }
    Platform::Async::Task<> CompositionLoadMedicalKit(std::shared_ptr<Battle::InGameMedicalKitItem>) override {
        // Like the character, the held model does not name the kit.
        return Load(Battle::HeldModel{Battle::HeldModelKind::MedicalKit, nullptr, currentItemId});
    }
    Battle::HeldModel CompositionHeldModel() const override { return held; }
    std::shared_ptr<const MasterData::WeaponMasterData> DefaultWeaponMasterData() const override { return defaultWeapon; }
    bool WeaponAiming() const override { return weaponAiming; }
    bool WeaponIsMedicalKit() const override { return weaponIsMedicalKit; }
    float WeaponReach() const override { return reach; }
    void WeaponTrigger(const Vector3& direction) override { triggers.push_back(direction); }
    void WeaponReleaseTrigger() override { ++releaseTriggers; }
    // Stores the id of the model held at this moment, so the list shows which weapon was in hand
    // when each trigger arrived.
    void WeaponReplicateTrigger(const Vector3&, const Vector3&, bool, std::int32_t chainIndex) override {
        replicatedTriggers.push_back({held.ItemId, chainIndex});
    }
    void BodyMelee(std::int32_t chainIndex) override { melees.push_back(chainIndex); }
    void BodyMeleeEnd() override { ++meleeEnds; }
    void BodyShot() override { ++shots; }
    void BodySkill() override { ++bodySkills; }
    // Writes the same flag that tests set by hand and that the states read through
    // BodyIsIKEnabled.
    void BodyEnableAimIK() override { ikEnabled = true; }
    void BodyDisableAimIK() override { ikEnabled = false; }
    bool BodyReadyToTriggerWeapon() const override { return readyToTrigger; }
    bool BodyHasAimSolver() const override { return hasAimSolver; }
    Vector3 BodyTargetForward() const override { return targetForward; }
    // Compares squared lengths and includes the border: with a radius of 2, a candidate exactly 2
    // away gives 4 <= 4 and is found. Results keep the order of world and are not sorted by
    // distance.
    std::vector<Battle::AimAssistCandidate> FindCharacters(const Vector3& origin, float radius) const override {
        std::vector<Battle::AimAssistCandidate> found;
        for (const auto& c : world)
            if ((c.Position - origin).sqrMagnitude() <= radius * radius) found.push_back(c);
        return found;
    }
    Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> GetItemMasterData(
        const std::string& id) override {
        // Counted before the search, so failed lookups are included.
        ++lookups;
        auto found = masterData.find(id);
        // An unknown id yields a failed task, so the caller meets the error when it awaits and not
        // in the call itself.
        if (found == masterData.end())
            return Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>>::FromException(
                std::make_exception_ptr(std::out_of_range("no record " + id)));
        // A found record comes back as an already completed task and needs no frame to pass.
        Platform::Async::TaskCompletionSource<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> done;
        done.TrySetResult(found->second);
        return done.GetTask();
    }
    // Registers the new item like WeaponItem does, under a numbered id: the first is "new-1", the
    // second "new-2". The composition can then load it and the held model will show that id.
    std::shared_ptr<Battle::InGameWeaponItem> CreateNewWeapon(
        std::shared_ptr<const MasterData::WeaponMasterData> record) override {
        auto item = StatesItemHandle<Battle::InGameWeaponItem>();
        weaponRecords[item.get()] = record;
        weaponIds[item.get()] = "new-" + std::to_string(++createdWeapons);
        return item;
    }

    // ---- logic context ----
    bool IsInitialized() const override { return initialized; }
    Battle::CharacterBehaviourStateMachine& LogicStateMachine() override { return *machine; }
    bool HasInput() const override { return hasInput; }
    // Lowers hasInput, so a stored input counts as used once and is not applied again until a test
    // raises the flag. The input field itself is left alone.
    void ApplyStoredInput() override {
        hasInput = false;
        ++appliedInputs;
    }
    void SensorFixedUpdate() override { ++sensorSteps; }
    // Goes into a field of its own and does not touch the buttons in input.
    void SetContextualPressed(bool value) override { contextualPressed = value; }
    float NoiseLevel() const override { return noise; }
    void SetNoiseLevel(float value) override { noise = value; }
    float MovementSpeedScale() override { return speedScale; }
    void SetLogicVelocity(const Vector3& value) override { velocity = value; }
    Vector3 LogicPosition() const override { return position; }
    Platform::Math::Quaternion LogicRotation() const override { return rotation; }
    bool NavMeshAgentEnabled() const override { return agentEnabled; }
    bool NavMeshAgentOnNavMesh() const override { return agentOnMesh; }
    Vector3 NavMeshAgentVelocity() const override { return agentVelocity; }
    Vector3 CharacterControllerVelocity() const override { return controllerVelocity; }
    bool HasBody() const override { return hasBody; }
    bool BodyInExclusiveAction() const override { return exclusiveAction; }
    void BodyUpdateFromNavMeshAgent(float) override { ++agentSteps; }
    void BodySetMovementSpeedScale(float scale) override { bodySpeedScale = scale; }

    // Registers a weapon item of the inventory (or only of the composition) with its record and id.
    std::shared_ptr<Battle::InGameWeaponItem> WeaponItem(const std::string& id,
                                                         std::shared_ptr<const MasterData::WeaponMasterData> record) {
        // Only the two side maps are filled. A test that wants FindInventoryItem to find the item
        // has to add it to inventory itself.
        auto item = StatesItemHandle<Battle::InGameWeaponItem>();
        weaponRecords[item.get()] = std::move(record);
        weaponIds[item.get()] = id;
        return item;
    }
    std::shared_ptr<Battle::InGameMedicalKitItem> KitItem(const std::string& id) {
        // Unlike weapons, kits are real objects here.
        return std::make_shared<Battle::InGameMedicalKitItem>(id, nullptr, 1);
    }

    // The state machine's current state type.
    Battle::CharacterStateType StateType() const { return machine->CurrentStateType(); }

    // ---- what the fake is set to ----
    bool controlEnabled = false;
    Role role = Role::Survivor;
    Kind targetKind = Kind::None;
    bool unlockRestricted = false;
    Battle::CharacterMovement movement = Battle::CharacterMovement::Walk;
    std::int32_t actualHp = 100;
    bool isAttacking = false;
    bool aimingRequired = false;
    bool attackRestricted = false;
    float focusTime = 0.0f;
    bool hasWeapon = true;
    // Empty by default, which the states see as having no item to aim or fire with.
    std::optional<Battle::AttachedWeaponItemInfo> attachedItem;
    bool autoFireEnabled = false;
    // Auto fire needs a focus time above this value; a focus time of exactly 0.5 is not enough.
    float autoFireFocusTime = 0.5f;
    bool actionEnd = false;
    bool ikEnabled = false;
    bool readyFireRotation = false;
    bool survivorBody = false;
    bool killerBody = false;
    bool immortalKillerBody = false;
    bool stunBody = false;
    // Each body sequence lasts this long in game time; a cancelled one fails with the
    // cancellation unless `sequencesEndQuietly`, as the killer body's do.
    float sequenceSeconds = 1.0f;
    bool sequencesEndQuietly = false;
    // Not owned. StatePossessionTarget wraps it in a handle that notices when the target is gone.
    StatesFakeCharacter* possessionTarget = nullptr;
    bool despawnOnReleasePossession = false;
    std::optional<std::string> mimicWeaponItem;
    Vector3 position;
    Platform::Math::Quaternion rotation{0.0f, 0.0f, 0.0f, 1.0f};
    std::string currentWeaponId;
    bool hasInventory = true;
    std::map<std::string, Battle::InventoryItemLookup> inventory;
    std::map<std::string, int> skills;
    // Read when a load starts, so changing it does not affect loads already waiting.
    int loadFrames = 2;
    // An empty record rather than null, so code that falls back to the default weapon has
    // something to read.
    std::shared_ptr<const MasterData::WeaponMasterData> defaultWeapon = std::make_shared<MasterData::WeaponMasterData>();
    bool weaponAiming = false;
    bool weaponIsMedicalKit = false;
    float reach = 2.0f;
    bool readyToTrigger = false;
    bool hasAimSolver = true;
    Vector3 targetForward{0.0f, 0.0f, 1.0f};
    std::vector<Battle::AimAssistCandidate> world;
    std::map<std::string, std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> masterData;
    bool initialized = true;
    bool hasInput = false;
    float noise = 0.0f;
    float speedScale = 1.0f;
    bool agentEnabled = false;
    bool agentOnMesh = false;
    Vector3 agentVelocity;
    Vector3 controllerVelocity;
    bool hasBody = true;
    bool exclusiveAction = false;

    // ---- what the fake saw ----
    mutable Battle::InGameCharacterInput input;
    std::vector<Battle::CharacterStateType> stateRequests;
    int moves = 0, stills = 0, aiStops = 0, focusUpdates = 0, standUps = 0, possessions = 0, padLayouts = 0;
    bool movedJump = false;
    std::vector<bool> weaponInputs;
    int bodyShows = 0, bodyDyings = 0, getUps = 0, killerResets = 0, releases = 0;
    Platform::Async::CancellationToken releaseToken;
    // Body sequences as they started, and as they ended ("<name> done" or "<name> cancelled").
    std::vector<std::string> bodySequences;
    std::vector<std::string> bodySequenceEnds;
    Battle::ICharacterStateContext* possessionAnimationTarget = nullptr;
    std::vector<Vector3> teleports;
    bool controlSuspended = false;
    int suspends = 0, offensives = 0, stunEnds = 0, stuns = 0, bodyHides = 0;
    bool watcherActive = false;
    std::vector<std::string> watcherCalls;
    // What the input and inventory views were told, in order.
    std::vector<std::string> hud;
    Platform::Reactive::Subject<Platform::Reactive::Unit> receiveHealing;
    std::vector<std::string> changedItems;
    mutable Battle::PossessionTimer possessionTimer;
    // Ends with the fake, so that handles to it report it gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::shared_ptr<const MasterData::WeaponMasterData> currentWeapon;
    // A starting text that shows whether the setter was called at all.
    std::string currentItemId = "unset";
    std::string skillAttackWeaponMasterId = "unset";
    std::vector<std::string> enqueued;
    std::shared_ptr<Battle::InGameWeaponItem> enqueuedWeapon;
    std::shared_ptr<Battle::InGameMedicalKitItem> enqueuedKit;
    Battle::HeldModel held;
    // The two differ when a load was replaced while waiting: it counts as started but is never
    // attached.
    int loadsStarted = 0, loadsAttached = 0;
    std::vector<Vector3> triggers;
    int releaseTriggers = 0;
    std::vector<std::pair<std::string, int>> replicatedTriggers;
    std::vector<int> melees;
    int meleeEnds = 0, shots = 0, bodySkills = 0, lookups = 0, createdWeapons = 0;
    int appliedInputs = 0, sensorSteps = 0, agentSteps = 0;
    bool contextualPressed = false;
    Vector3 velocity;
    float bodySpeedScale = 0.0f;

    // Keyed by address because weapon handles carry no data. The maps do not keep the items alive,
    // and registering an item overwrites what was stored under the same address.
    std::map<const void*, std::shared_ptr<const MasterData::WeaponMasterData>> weaponRecords;
    std::map<const void*, std::string> weaponIds;
    Platform::Async::CancellationTokenSource destroyed;
    std::unique_ptr<Battle::CharacterBehaviourStateMachine> machine;

private:
    // The arguments are taken by value because the coroutine goes on after the caller has
    // returned. The start is recorded before the first wait, so a sequence cancelled at once still
    // appears in bodySequences.
    Platform::Async::Task<> BodyRun(std::string name, Platform::Async::CancellationToken token) {
        bodySequences.push_back(name);
        // What is needed after the wait is copied into locals, since the fake may be destroyed in
        // the meantime. The quiet flag is thus fixed at the start of a sequence, and changing it
        // later affects only new ones.
        auto* ends = &bodySequenceEnds;
        const bool quiet = sequencesEndQuietly;
        // The life marker is declared after the list of ends and so is destroyed before it. A
        // marker that has not expired therefore means the list can still be written.
        auto alive = std::weak_ptr<int>(life);
        try {
            co_await Platform::Async::Delay(sequenceSeconds, token);
        } catch (const Platform::Async::OperationCanceledException&) {
            if (!alive.expired()) ends->push_back(name + " cancelled");
            // Rethrowing makes the awaiting state see the cancellation. A quiet sequence ends like
            // a finished one, and only its "cancelled" entry shows the difference.
            if (!quiet) throw;
            co_return;
        }
        if (!alive.expired()) ends->push_back(name + " done");
    }

    // A one-slot queue: a newer load replaces the waiting one; every load's task ends when idle.
    Platform::Async::Task<> Load(Battle::HeldModel model) {
        ++loadsStarted;
        // Each load takes the next number, and only the load that still has the highest one after
        // its wait is attached. With A as 1 and B as 2 started before A is due, A finds 1 against
        // 2 and waits. B attaches and sets attachedGeneration to 2, and A then completes too: two
        // started, one attached.
        const int generation = ++loadGeneration;
        co_await Platform::Async::DelayFrame(loadFrames);
        // A load that was replaced must not touch the held model, or an older weapon could end up
        // in hand.
        if (generation == loadGeneration) {
            held = model;
            ++loadsAttached;
            // Releases the replaced loads, which check each frame whether the newest number has
            // been attached. A further load started meanwhile raises that number and keeps them
            // waiting.
            attachedGeneration = generation;
        } else {
            while (attachedGeneration != loadGeneration) co_await Platform::Async::NextFrame();
        }
    }
    // The number of the newest load asked for. The queue is idle when attachedGeneration equals
    // it, as at the start, when both are 0.
    int loadGeneration = 0;
    int attachedGeneration = 0;
};

}  // namespace Orvik::Testing
