/*
 * Runs networked characters on a host and two clients inside one process, so that a test can act
 * on one peer and read the outcome on the others. SetUp writes the skill records and the asset
 * catalog to temporary folders and registers the templates before it starts the session, because
 * spawning looks templates up by address. Spawn makes a character on the host and prepares each
 * peer's copy; the helpers that take a peer index then find a copy by its network id. Invocations
 * are counted per copy of a skill, which needs GiveSkill first and CountInvocations after it.
 * Index 0 is the host throughout.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterState.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/OnHitEffect.h"
#include "src/battle/world/StageTargetKinds.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/settings/GameSetting.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Battle {

// The character's skill holder, which only its initialisation sets otherwise.
class CharacterBehaviourTestAccess {
public:
    // The component is added when the character has none yet, so a second call returns the same
    // holder and skills given earlier stay in it.
    static CharacterBehaviourSkill* GiveSkillHolder(CharacterBehaviour& character) {
        if (!character.skill) character.skill = character.gameObject()->AddComponent<CharacterBehaviourSkill>();
        return character.skill;
    }
};

}  // namespace Orvik::Battle

namespace Orvik::Testing {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;

// A network character that keeps the names of the host-to-all calls whose bodies run on its peer.
class FlowsProbe : public NetworkCharacter {
public:
    FlowsProbe() = default;
    // A copied probe takes over the base part and starts with an empty list, so calls recorded by
    // its original are not counted twice.
    FlowsProbe(const FlowsProbe& other) : NetworkCharacter(other) {}
    std::vector<std::string> relayed;
    bool HoldRemoteCall(const Platform::Realtime::RpcBase& call, std::function<void()>& run) override {
        // The name is noted before the base class decides about the call, so a call that the base
        // holds back is counted as well. The base's answer is passed on unchanged, which keeps the
        // recording from altering the behaviour under test.
        if (call.Targets() == Platform::Realtime::RpcTargets::All) relayed.push_back(call.Name());
        return NetworkCharacter::HoldRemoteCall(call, run);
    }
    // The list is not cleared, so this is a total since the probe was made: after "A", "B", "A"
    // the count of "A" is 2. Tests that hit several times compare with a running sum.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& call : relayed) n += call == name;
        return n;
    }
};

// A state of the contextual and skill kinds that does nothing but say what it is.
class FlowsPlainState : public Battle::ICharacterState {
public:
    explicit FlowsPlainState(CharacterStateType type) : type_(type) {}
    CharacterStateType Type() const override { return type_; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return false; }
    void Start() override {}
    void End() override {}
    // The state does not ask to be left, so it lasts until the test or the code under test sets
    // another one.
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}

private:
    CharacterStateType type_;
};

// A host and two clients on the in-process transport, with a survivor and a killer template
// (each with its body) whose copies every peer makes, and two skill records.
class FlowsFixture : public RealtimeFixture {
protected:
    static constexpr const char* SurvivorAddress = "Test/Flows/Survivor.prefab";
    static constexpr const char* KillerAddress = "Test/Flows/Killer.prefab";
    // Each id is both the key in the skill index and a part of its record's file name. SetUp
    // writes records for both, but a character holds a skill only once GiveSkill has added it.
    static constexpr const char* SkillId = "c0000000-0000-4000-8000-0000000000a1";
    static constexpr const char* OtherSkillId = "c0000000-0000-4000-8000-0000000000a2";
    // The recovery effect sits 2 above its parent's origin; the hit effect has a child per surface
    // ("Surface1" for surface 1) and lives 0.5 s.
    static constexpr const char* RecoveryEffectAddress = "Test/Flows/Recovery.prefab";
    // The game setting and the catalog must name the same guid: the setting refers to the effect
    // by it, and the catalog leads from it to the template's address.
    static constexpr const char* RecoveryEffectGuid = "0000000000000000000000000000f1a1";
    static constexpr const char* HitEffectAddress = "Test/Flows/Hit.prefab";
    static constexpr const char* HitEffectGuid = "0000000000000000000000000000f1a2";

    void SetUp() override {
        RealtimeFixture::SetUp();
        MasterData::MasterDataAssetSource::UseFilesUnder(files.path());
        WriteSkill(SkillId);
        WriteSkill(OtherSkillId);
        Battle::StageTargetKinds::Install();
        // The raw string stops inside the opening quote of the value and the last piece closes it,
        // which gives {"recoveryEffect": "<guid>"}.
        GameSetting::SetInstance(GameSetting::FromJson(std::string(R"({"recoveryEffect": ")") + RecoveryEffectGuid + "\"}", "GameSetting"));
        WriteCatalog();
        Register<Battle::SurvivorCharacterBody>(SurvivorAddress, Battle::InGameCharacterRole::Survivor);
        Register<Battle::KillerCharacterBody>(KillerAddress, Battle::InGameCharacterRole::Killer);
        // The 2 is the number of clients, so peers holds three entries: the host at 0 and the
        // clients at 1 and 2. Tests that loop to 3 or expect three counts depend on it.
        peers = StartSession("room-1", 2);
    }
    // Undoes what SetUp changed for the whole process, which would otherwise carry over into the
    // next test. The peers are dropped first, so that none of them outlasts the base fixture's own
    // teardown.
    void TearDown() override {
        peers.clear();
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(SurvivorAddress);
        Platform::Assets::TemplateRegistry::Unregister(KillerAddress);
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::Addressables::Configure({});
        for (const char* address : {RecoveryEffectAddress, HitEffectAddress}) Platform::Assets::TemplateRegistry::Unregister(address);
        Battle::StageTargetKinds::Uninstall();
        GameSetting::SetInstance(nullptr);
    }

    Platform::Realtime::PlayerRef PlayerOf(int peer) const { return peers[peer].runner->LocalPlayer(); }

    // Spawns on `host`, waits until every peer of `on` has its copy and starts every copy in
    // Default with full hit points; the host's copy is returned.
    NetworkCharacter* Spawn(const char* address, std::optional<Platform::Realtime::PlayerRef> authority = {}) {
        return SpawnIn(peers, address, authority);
    }
    // Takes the session as an argument so that a test can also spawn in a second one. The host
    // must be the first entry, since it does the spawning.
    NetworkCharacter* SpawnIn(std::vector<Peer>& on, const char* address,
                              std::optional<Platform::Realtime::PlayerRef> authority = {}) {
        // Find returns a factory and the trailing call builds a fresh template with it, so the
        // address must be registered by then. The local keeps the template until the copies are
        // made.
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = on[0].runner->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                           Platform::Math::Vector3(1, 0, 1), Platform::Math::Quaternion::identity(),
                                           authority);
        auto id = object->Id();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. A timeout is thus reported without ending the function
        // here.
        EXPECT_TRUE(RunUntil([&] {
            for (auto& peer : on)
                if (!peer.runner->FindObject(id)) return false;
            return true;
        }));
        for (auto& peer : on) {
            auto* copy = peer.runner->FindObject(id)->GetComponent<NetworkCharacter>();
            copy->StartCharacter();
            auto* behaviour = copy->CharacterBehaviour();
            behaviour->SetMaxHp(100);
            behaviour->SetActualHp(100);
            // The builders ignore both of their arguments, so a test can enter Healing, for
            // example, without any target. The type is captured by value because a builder runs
            // after the loop variable has gone.
            for (auto type : {CharacterStateType::Healing, CharacterStateType::Unboxing, CharacterStateType::ActiveSkillTimeline,
                              CharacterStateType::ApproachTerminal, CharacterStateType::ApproachTerminalAndInvokeActiveSkill,
                              CharacterStateType::SelfHealing, CharacterStateType::Unlocking})
                behaviour->StateMachine()->SetStateBuilder(type, [type](Battle::ICharacterStateContext&, Battle::IContextualActionTarget*) {
                    return std::make_unique<FlowsPlainState>(type);
                });
            behaviour->SetState(CharacterStateType::Default);
            // Nobody awaits the queue's task; it goes on while the test steps through frames.
            behaviour->StartCommandQueue().Forget();
        }
        // A few frames let the copies and their queues get going before the test acts on them.
        RunFrames(6);
        return object->GetComponent<NetworkCharacter>();
    }
    // Only the network id of the argument is used, so any peer's copy may be passed. The result is
    // null when that peer has no such object.
    NetworkCharacter* At(int peer, const NetworkCharacter* character) const {
        auto* object = peers[peer].runner->FindObject(character->Object()->Id());
        return object ? object->GetComponent<NetworkCharacter>() : nullptr;
    }
    CharacterBehaviour* BehaviourAt(int peer, const NetworkCharacter* character) const {
        auto* copy = At(peer, character);
        return copy ? copy->CharacterBehaviour() : nullptr;
    }
    // Null when the peer has no copy or the copy is not a probe. Register puts a probe on both
    // character templates, so callers here use the result unchecked.
    FlowsProbe* ProbeAt(int peer, const NetworkCharacter* character) const {
        return dynamic_cast<FlowsProbe*>(At(peer, character));
    }

    // Gives every peer's copy the skill of that record, set up by `setUp`; the host's skill is
    // returned.
    std::shared_ptr<Battle::InGameSkill> GiveSkill(NetworkCharacter* character, const char* id,
                                                   const std::function<void(Battle::InGameSkill&)>& setUp) {
        MasterData::SkillMasterDataRepository repository;
        // The record is read once and shared by the copies, while each peer gets an InGameSkill of
        // its own, bound to its own behaviour. Changes made by setUp and the counts therefore stay
        // separate per peer.
        auto record = Await(repository.Get(id));
        std::shared_ptr<Battle::InGameSkill> hostSkill;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            auto* behaviour = BehaviourAt(static_cast<int>(i), character);
            auto skill = std::make_shared<Battle::InGameSkill>(behaviour, record, 1);
            // The set-up comes before the skill is added, so the holder gets it with its final
            // settings.
            setUp(*skill);
            Battle::CharacterBehaviourTestAccess::GiveSkillHolder(*behaviour)->Add(skill);
            if (i == 0) hostSkill = skill;
        }
        return hostSkill;
    }
    // How often each peer's copy of the skill fired, in peer order.
    std::vector<int> InvokedCounts(NetworkCharacter* character, const char* id) {
        // The character must have a skill holder on every peer, so GiveSkill comes first. A result
        // of {1, 1, 1} means that the host's copy and both clients' copies fired once each.
        std::vector<int> counts;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            std::shared_ptr<Battle::InGameSkill> skill;
            BehaviourAt(static_cast<int>(i), character)->Skill()->TryGet(id, skill);
            // A copy without the skill yields -1, apart from 0 for one that is held but has not
            // fired. Looking up a skill that was not counted yet enters it with 0, so without
            // CountInvocations a firing goes unnoticed.
            counts.push_back(skill ? invoked_[skill.get()] : -1);
        }
        return counts;
    }
    // Starts counting the invocations of every peer's copy of the skill.
    void CountInvocations(NetworkCharacter* character, const char* id) {
        // Call it once per skill, after GiveSkill: a second call would subscribe again and count
        // each firing twice.
        for (std::size_t i = 0; i < peers.size(); ++i) {
            std::shared_ptr<Battle::InGameSkill> skill;
            BehaviourAt(static_cast<int>(i), character)->Skill()->TryGet(id, skill);
            // The raw pointer serves as the key. A shared pointer in the callback would let the
            // skill's own event hold the skill.
            auto* raw = skill.get();
            keep_.push_back(skill->OnInvoked().Subscribe([this, raw](Platform::Reactive::Unit) { ++invoked_[raw]; }));
        }
    }

    std::vector<Peer> peers;
    // Root of the skill records and their index. The asset catalog has a folder of its own,
    // because master data and Addressables are each given a separate root.
    TempDir files;
    TempDir assets;

private:
    // Registers the effect templates under their addresses and writes the catalog that leads from
    // guid to address. Both halves are needed before an effect can be loaded by its guid.
    void WriteCatalog() {
        Platform::Assets::TemplateRegistry::Register(RecoveryEffectAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("RecoveryEffect");
            root->transform()->SetLocalPosition(Platform::Math::Vector3(0, 2, 0));
            return root;
        });
        Platform::Assets::TemplateRegistry::Register(HitEffectAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("HitEffect");
            auto* effect = root->AddComponent<Battle::OnHitEffect>();
            effect->lifetime = 0.5f;
            auto* child = Platform::Core::GameObject::Create("Surface1", root->transform());
            // The child starts inactive, so a test that finds it active knows that the effect has
            // played this surface.
            child->SetActive(false);
            effect->effects[static_cast<Battle::OnHitEffectType>(1)] = child;
            return root;
        });
        nlohmann::json catalog = {{"catalogId", "FlowsTest"},
                                  {"assets",
                                   {{{"address", RecoveryEffectAddress}, {"guid", RecoveryEffectGuid}, {"type", "GameObject"}},
                                    {{"address", HitEffectAddress}, {"guid", HitEffectGuid}, {"type", "GameObject"}}}}};
        // The stream is a temporary that closes at the end of the statement, so the catalog is
        // complete on disk before Configure is given its folder.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
    }

    // Writes one record and then the whole index again, from all skills written so far. The first
    // call leaves an index of one entry and the second replaces it with one of two.
    void WriteSkill(const char* id) {
        const auto root = std::filesystem::path(files.path());
        const std::string record = std::string("MasterData/Test/Skill-") + id + ".asset";
        std::filesystem::create_directories((root / record).parent_path());
        std::ofstream(root / record) << nlohmann::json{{"$type", "SkillMasterData"}, {"id", id}, {"skillType", "UniqueActiveSkill"}}.dump();
        skillIndex_[id] = record;
        nlohmann::json keys = nlohmann::json::array();
        nlohmann::json values = nlohmann::json::array();
        // Keys and values are parallel lists: the entry at one position of keys belongs to the
        // same position of values, so both must grow in the same step.
        for (const auto& [key, address] : skillIndex_) {
            keys.push_back(key);
            values.push_back(address);
        }
        std::filesystem::create_directories(root / "MasterData/Repository");
        std::ofstream(root / "MasterData/Repository/SkillMasterDataRepositoryIndex.asset")
            << nlohmann::json{{"$type", "SkillMasterDataRepositoryIndex"}, {"map", {{"keys", keys}, {"values", values}}}}.dump();
    }

    // The factory builds a new character each time it is called. It keeps the address as a bare
    // pointer, so the string must outlive the registration, as the fixture's constants do.
    template <class Body>
    static void Register(const char* address, Battle::InGameCharacterRole role) {
        Platform::Assets::TemplateRegistry::Register(address, [address, role] {
            auto root = Platform::Core::GameObject::CreateTemplate("Character");
            // The network object carries the address under which its own template is registered,
            // which ties a spawned character to the template it came from.
            root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(address);
            auto* behaviour = root->AddComponent<Battle::CharacterBehaviour>();
            behaviour->CharacterRole = role;
            root->AddComponent<Battle::CharacterInGameVoiceController>();
            root->AddComponent<FlowsProbe>()->characterBehaviour = behaviour;
            // The body's object name matters: the healing test expects "SurvivorBody" in the log
            // line for both the healer and the healed.
            Platform::Core::GameObject::Create(role == Battle::InGameCharacterRole::Killer ? "KillerBody" : "SurvivorBody",
                                               root->transform())
                ->AddComponent<Body>();
            return root;
        });
    }

    std::map<std::string, std::string> skillIndex_;
    // Keyed by the address of the copy, so the same skill id is counted apart for each peer and
    // each character.
    std::map<const Battle::InGameSkill*, int> invoked_;
    // Keeps the counting subscriptions as long as the fixture. Their callbacks write to invoked_,
    // which is declared earlier and therefore destroyed later.
    std::vector<Platform::Reactive::DisposablePtr> keep_;
};

}  // namespace Orvik::Testing
