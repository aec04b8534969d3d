#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/world/AutoUnlocker.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/sound/VoiceId.h"
#include "tests/match/TaskScoringFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;
using EndUnlocking = Network::OrvikGameTaskServer::EndUnlocking;
using Heal = Network::OrvikGameTaskServer::Heal;

// A shipped medical-kit record.
constexpr const char* TaskServerKit = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";

// A tower with one terminal, ten units of progress to open.
struct TaskServerTower {
    Battle::LockDeviceBehaviour* device = nullptr;
    Battle::LockDeviceTerminal* terminal = nullptr;

    static TaskServerTower Make() {
        auto* root = Platform::Core::GameObject::Create("TaskServerTower");
        TaskServerTower tower{root->AddComponent<Battle::LockDeviceBehaviour>(), nullptr};
        tower.device->maxProgress = 10.0f;
        tower.terminal = Platform::Core::GameObject::Create("TaskServerTerminal", root->transform())->AddComponent<Battle::LockDeviceTerminal>();
        tower.terminal->lockDeviceBehaviour = tower.device;
        return tower;
    }
};

class TaskServerTest : public TaskScoringFixture {
protected:
    void WatchEnds() {
        subscriptions.Add(tasks->OnEndUnlocking().Subscribe([this](const EndUnlocking& ended) { ends.push_back(ended); }));
    }
    // One end so far: the whole tower unlocked for `peer`'s player, counted once.
    void ExpectOneWholeUnlockFor(const MatchPeer& peer) {
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].player, HostPlayerOf(peer));
        EXPECT_TRUE(ends[0].unlocked);
        EXPECT_NEAR(ends[0].amount, 100.0f, 1e-3f);
        EXPECT_EQ(Recorder(peer).UnlockCount.Value(), 1);
    }
    void WatchHeals() {
        subscriptions.Add(tasks->OnHeal().Subscribe([this](const Heal& heal) { heals.push_back(heal); }));
    }
    static void SitAt(Battle::NetworkCharacter* character, const TaskServerTower& tower) {
        character->CharacterBehaviour()->Sensor()->SetContextualActionTarget(tower.terminal);
        character->CharacterBehaviour()->StartUnlocking(tower.device);
    }
    std::shared_ptr<const MasterData::MedicalKitMasterData> Kit() {
        MasterData::InGameItemMasterDataRepository repository;
        return std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Await(repository.Get(TaskServerKit)));
    }

    std::vector<EndUnlocking> ends;
    std::vector<Heal> heals;
};

// The device's progress is shared out: each unlocker is credited with what it added, both ends say
// the device is open, and the shares add up to the whole device and no more.
TEST_F(TaskServerTest, TwoUnlockersOnOneDeviceShareItsWholeProgress) {
    auto first = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto second = Spawn(&peers[2], InGameCharacterRole::Survivor);
    StartModules();
    WatchEnds();
    auto firstVoices = Voices(first[0], {Sound::VoiceId::Unlocked});
    auto secondVoices = Voices(second[0], {Sound::VoiceId::Unlocked});
    auto tower = TaskServerTower::Make();

    SitAt(first[0], tower);
    RunFrames(60);
    SitAt(second[0], tower);
    ASSERT_TRUE(RunUntil([&] { return tower.device->Unlocked(); }, 2000));
    // Working on past the end adds nothing.
    RunFrames(30);
    first[0]->CharacterBehaviour()->EndUnlocking(tower.device);
    second[0]->CharacterBehaviour()->EndUnlocking(tower.device);

    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].player, HostPlayerOf(peers[1]));
    EXPECT_EQ(ends[1].player, HostPlayerOf(peers[2]));
    for (const auto& ended : ends) {
        EXPECT_TRUE(ended.unlocked);
        EXPECT_GT(ended.amount, 0.0f);
    }
    EXPECT_GT(ends[0].amount, ends[1].amount);
    EXPECT_LE(ends[0].amount + ends[1].amount, 100.0f + 1e-3f);
    EXPECT_GE(ends[0].amount + ends[1].amount, 100.0f - 1e-3f);
    EXPECT_FLOAT_EQ(Recorder(peers[1]).UnlockAmount.Value(), ends[0].amount);
    EXPECT_FLOAT_EQ(Recorder(peers[2]).UnlockAmount.Value(), ends[1].amount);
    EXPECT_EQ(Recorder(peers[1]).UnlockCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[2]).UnlockCount.Value(), 1);
    // Only the unlocker whose step opened the device says so.
    auto unlockedVoices = std::count(firstVoices->begin(), firstVoices->end(), Sound::VoiceId::Unlocked) +
                          std::count(secondVoices->begin(), secondVoices->end(), Sound::VoiceId::Unlocked);
    EXPECT_EQ(unlockedVoices, 1);
}

// An auto unlocker works a device for its owner: the end counts for the owner's player, and no
// voice is asked for since no character did the work.
TEST_F(TaskServerTest, AnAutoUnlockerUnlocksForItsOwnersPlayer) {
    auto owner = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto ownerVoices = Voices(owner[0], {Sound::VoiceId::Unlocked});
    auto* environment = Platform::Core::GameObject::Create("TaskServerEnvironment")->AddComponent<Battle::GameEnvironment>();
    StartModules();
    WatchEnds();
    auto tower = TaskServerTower::Make();
    auto* autoUnlocker = Platform::Core::GameObject::Create("TaskServerAutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
    autoUnlocker->Initialize(owner[0]->CharacterBehaviour(), tower.terminal, 20.0f);

    environment->NotifyAutoUnlockerSpawned(autoUnlocker);
    ASSERT_TRUE(RunUntil([&] { return tower.device->Unlocked(); }, 600));
    environment->NotifyAutoUnlockerDespawned(autoUnlocker);

    ExpectOneWholeUnlockFor(peers[1]);
    EXPECT_TRUE(ownerVoices->empty());
}

// Two auto unlockers of one owner stopped a quarter of the way up a 120-unit tower: each end counts
// for the owner, and the owner's amount is the quarter in percent, with no unlock counted.
TEST_F(TaskServerTest, AnOwnersAutoUnlockersAddTheirSharesToItsAmount) {
    auto owner = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto* environment = Platform::Core::GameObject::Create("TaskServerEnvironment")->AddComponent<Battle::GameEnvironment>();
    StartModules();
    WatchEnds();
    auto tower = TaskServerTower::Make();
    tower.device->maxProgress = 120.0f;
    std::vector<Battle::AutoUnlocker*> unlockers;
    for (const char* name : {"TaskServerAutoUnlockerA", "TaskServerAutoUnlockerB"}) {
        auto* unlocker = Platform::Core::GameObject::Create(name)->AddComponent<Battle::AutoUnlocker>();
        unlocker->Initialize(owner[0]->CharacterBehaviour(), tower.terminal, 6.0f);
        environment->NotifyAutoUnlockerSpawned(unlocker);
        unlockers.push_back(unlocker);
    }
    ASSERT_TRUE(RunUntil([&] { return tower.device->Progress() >= 30.0f - 1e-3f; }, 2000));
    for (auto* unlocker : unlockers) environment->NotifyAutoUnlockerDespawned(unlocker);

    ASSERT_EQ(ends.size(), 2u);
    const float whole = tower.device->Progress() * 100.0f / 120.0f;
    EXPECT_NEAR(ends[0].amount + ends[1].amount, whole, 1e-2f);
    EXPECT_NEAR(Recorder(peers[1]).UnlockAmount.Value(), whole, 1e-2f);
    EXPECT_EQ(Recorder(peers[1]).UnlockCount.Value(), 0);
    EXPECT_FALSE(tower.device->Unlocked());
}

// An auto unlocker outlives its owner's character: it works on, its owner is no longer asked
// for, and its share still counts for the owner's player.
TEST_F(TaskServerTest, AnAutoUnlockerWhoseOwnerWentCountsForTheOwnersPlayer) {
    auto owner = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto* environment = Platform::Core::GameObject::Create("TaskServerEnvironment")->AddComponent<Battle::GameEnvironment>();
    StartModules();
    WatchEnds();
    auto tower = TaskServerTower::Make();
    auto* autoUnlocker = Platform::Core::GameObject::Create("TaskServerAutoUnlocker")->AddComponent<Battle::AutoUnlocker>();
    autoUnlocker->Initialize(owner[0]->CharacterBehaviour(), tower.terminal, 20.0f);
    environment->NotifyAutoUnlockerSpawned(autoUnlocker);
    RunFrames(3);

    peers[0].network->Runner()->Despawn(owner[0]->Object());
    RunFrames(3);
    EXPECT_EQ(autoUnlocker->Owner(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return tower.device->Unlocked(); }, 600));
    environment->NotifyAutoUnlockerDespawned(autoUnlocker);

    ExpectOneWholeUnlockFor(peers[1]);
}

// Every ended unlocking is published, whoever it was and however far it got.
TEST_F(TaskServerTest, EveryEndedUnlockingIsPublishedWithWhatItAdded) {
    struct Case {
        const char* name;
        bool withPlayer;
        bool atTerminal;
        bool expectAmount;
    };
    const std::vector<Case> cases = {
        {"stopped before the device opened", true, true, true},
        {"its target was no terminal", true, false, false},
        {"no player controls the character", false, true, true},
    };
    auto withPlayer = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto withoutPlayer = Spawn(nullptr, InGameCharacterRole::Survivor);
    StartModules();
    WatchEnds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        auto tower = TaskServerTower::Make();
        auto* character = (c.withPlayer ? withPlayer : withoutPlayer)[0]->CharacterBehaviour();
        character->Sensor()->SetContextualActionTarget(c.atTerminal ? static_cast<Battle::IContextualActionTarget*>(tower.terminal)
                                                                    : nullptr);
        character->StartUnlocking(tower.device);
        RunFrames(30);
        character->EndUnlocking(tower.device);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].player, c.withPlayer ? HostPlayerOf(peers[1]) : nullptr);
        EXPECT_FALSE(ends[0].unlocked);
        EXPECT_FALSE(tower.device->Unlocked());
        if (c.expectAmount) {
            EXPECT_GT(ends[0].amount, 0.0f);
            EXPECT_LT(ends[0].amount, 100.0f);
        } else {
            EXPECT_EQ(ends[0].amount, 0.0f);
        }
    }
    // Nothing opened: only the contributed share counts, and only for the player who has one.
    EXPECT_EQ(Recorder(peers[1]).UnlockCount.Value(), 0);
    EXPECT_GT(Recorder(peers[1]).UnlockAmount.Value(), 0.0f);
    EXPECT_EQ(Recorder(peers[2]).UnlockAmount.Value(), 0.0f);
}

// A completed heal: a dying target is revived, else the healer's kit in hand heals (itself by the
// self amount); the heal always ends the healer's action, counts for the healed player and voices
// only between two characters.
TEST_F(TaskServerTest, ACompletedHealRevivesOrUsesTheKitInHand) {
    struct Case {
        const char* name;
        bool dying;
        int kitUses;  // 0: no kit in hand
        bool self;
    };
    const std::vector<Case> cases = {
        {"a dying survivor", true, 0, false},
        {"an injured survivor without a kit", false, 0, false},
        {"an injured survivor with a last-use kit", false, 1, false},
        {"oneself with a kit", false, 2, true},
    };
    auto healer = Spawn(&peers[1], InGameCharacterRole::Survivor);
    auto wounded = Spawn(&peers[2], InGameCharacterRole::Survivor);
    auto inventories = GiveInventory(healer);
    StartModules();
    WatchHeals();
    Battle::CharacterBehaviour* healed = nullptr;
    // The healing state's end is what drops a finished heal; these characters have no such state.
    subscriptions.Add(tasks->OnHeal().Subscribe([&](const Heal&) {
        healer[0]->CharacterBehaviour()->EndHealing(healed);
    }));
    auto healerVoices = Voices(healer[0], {Sound::VoiceId::Heal, Sound::VoiceId::Healed});
    auto woundedVoices = Voices(wounded[0], {Sound::VoiceId::Heal, Sound::VoiceId::Healed});
    const auto kit = Kit();
    ASSERT_TRUE(kit);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heals.clear();
        healerVoices->clear();
        woundedVoices->clear();
        auto* from = healer[0]->CharacterBehaviour();
        auto* target = (c.self ? healer : wounded)[0]->CharacterBehaviour();
        healed = target;
        target->TakeActualDamage(60);
        const auto hpBefore = target->ActualHp();
        if (c.dying) {
            target->SetState(CharacterStateType::Dying);
            ASSERT_TRUE(target->IsDying());
        }
        std::string kitId;
        if (c.kitUses > 0) {
            inventories[0]->AddNewItem(kit, c.kitUses, c.kitUses);
            ASSERT_TRUE(RunUntil([&] { return inventories[0]->inventory.Count() == 1 && inventories[2]->inventory.Count() == 1; }));
            kitId = inventories[0]->inventory.Items()[0]->Id();
        }
        from->SetCurrentItemId(kitId);

        from->StartHealing(target);
        ASSERT_TRUE(RunUntil([&] { return !heals.empty(); }, 2000));
        RunFrames(5);

        ASSERT_EQ(heals.size(), 1u) << "a finished heal is dropped";
        EXPECT_EQ(heals[0].player, HostPlayerOf(c.self ? peers[1] : peers[2]));
        EXPECT_EQ(heals[0].targetWasDying, c.dying);
        EXPECT_EQ(heals[0].medicalKitUsed, c.kitUses > 0);
        EXPECT_FALSE(target->IsDying());
        if (c.dying) {
            EXPECT_GT(target->ActualHp(), hpBefore);
        } else if (c.kitUses > 0) {
            EXPECT_EQ(target->ActualHp(), std::min(100, hpBefore + (c.self ? kit->SelfRecoveryAmount() : kit->RecoveryAmount())));
        } else {
            EXPECT_EQ(target->ActualHp(), hpBefore);
        }
        if (c.kitUses == 1) {
            for (auto* inventory : inventories)
                EXPECT_TRUE(RunUntil([&] { return inventory->inventory.Count() == 0; })) << "the used-up kit leaves every peer";
        } else if (c.kitUses > 1) {
            auto left = std::dynamic_pointer_cast<Battle::InGameMedicalKitItem>(inventories[0]->inventory.Find(kitId));
            ASSERT_TRUE(left);
            EXPECT_EQ(left->UseCount(), c.kitUses - 1);
            inventories[0]->Remove(kitId);
            ASSERT_TRUE(RunUntil([&] { return inventories[0]->inventory.Count() == 0; }));
        }
        const bool voiced = !c.self;
        EXPECT_EQ(std::count(healerVoices->begin(), healerVoices->end(), Sound::VoiceId::Heal), voiced ? 1 : 0);
        EXPECT_EQ(std::count(woundedVoices->begin(), woundedVoices->end(), Sound::VoiceId::Healed), voiced ? 1 : 0);
        // Back to full for the next case.
        target->RecoverDamage(100);
    }
    // Heals count for the healed player, never for the healer.
    EXPECT_EQ(Recorder(peers[2]).HealCount.Value(), 3);
    EXPECT_EQ(Recorder(peers[2]).HealDyingSurvivorCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[2]).MedicalKitCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[1]).HealCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[1]).MedicalKitCount.Value(), 1);
    EXPECT_EQ(Recorder(peers[1]).HealDyingSurvivorCount.Value(), 0);
}

// Disposed, the module stops following the characters.
TEST_F(TaskServerTest, ADisposedModuleNoLongerFollowsTheCharacters) {
    auto character = Spawn(&peers[1], InGameCharacterRole::Survivor);
    StartModules();
    WatchEnds();
    tasks->Dispose();
    auto tower = TaskServerTower::Make();
    SitAt(character[0], tower);
    RunFrames(10);
    character[0]->CharacterBehaviour()->EndUnlocking(tower.device);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(tower.device->Progress(), 0.0f);
}

}  // namespace
}  // namespace Orvik::Testing
