/*
 * Checks the battle rules that OrvikGameLogicServer applies on the host, such as damage caps,
 * falls and their timers, stun, escape, sensing and the game's result. The fixture opens a room
 * with a host and two clients, spawns a killer and two survivors, registers them with the
 * situation and only then starts the rules module. A test sets HP or publishes an event on the
 * host's characters, runs a few frames, and reads the state, HP, voice requests or log lines that
 * follow. Weapons and the stage rule are written to small record files and read back through the
 * master data loader, so each test can choose its own numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/NetworkInventory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/battle/world/HealSkillEffectApplier.h"
#include "src/battle/world/InGameSituation.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/network/BattleSession.h"
#include "src/network/BodyTemplates.h"
#include "src/network/IServerComponent.h"
#include "src/network/NetworkCharacterSpawner.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkState.h"
#include "src/network/OrvikServer.h"
#include "src/network/NetworkSession.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/settings/GameSetting.h"
#include "src/sound/VoiceId.h"
#include "src/sound/VoicePlayer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::CharacterStateType;
using Battle::NetworkCharacter;
using Network::OrvikGameLogicServer;
using Platform::Math::Quaternion;
using Sound::VoiceId;

// Both addresses exist for these tests only: SetUp registers a template under each and adds it to
// the catalog, and TearDown unregisters it.
constexpr const char* LogicVoiceAddress = "Test/LogicVoice.prefab";
constexpr const char* LogicSwordAddress = "Test/LogicSword.prefab";

// A sword of one motion whose hit window stands 4 ahead of the weapon; it does not lunge.
std::shared_ptr<Platform::Core::GameObject> LogicSwordTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("LogicSword");
    Battle::AttackMotion motion;
    motion.motionDist = 0.0f;
    motion.motionPeriod = 0.5f;
    motion.offset = {0.0f, 0.0f, 4.0f};
    root->AddComponent<Battle::MeleeWeapon>()->motions = {motion};
    return root;
}
// Shipped master data: a killer, its immortal form, a survivor and a mob.
constexpr const char* LogicOnibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
constexpr const char* LogicGouka = "2cb74b6f-c012-4a1f-b04f-5fe83601687d";
constexpr const char* LogicAoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* LogicWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// Carries no lines of its own; Voices sets an entry for each id that it wants to hear about.
std::shared_ptr<Platform::Core::GameObject> LogicVoiceTemplate() {
    auto root = Platform::Core::GameObject::CreateTemplate("LogicVoice");
    root->AddComponent<Sound::VoicePlayer>();
    return root;
}

// The skin id is left as constructed, as no test here depends on a particular skin.
CharacterWithSkin LogicPair(const char* character) { return CharacterWithSkin(CharacterId(character), CharacterSkinId()); }

// Writes down the characters the server tells its modules about.
class LogicProbeModule : public Network::IServerComponent {
public:
    Platform::Async::Task<> OnStart(Network::OrvikServer&) override { co_return; }
    void FixedUpdate() override {}
    void OnCharacterAdd(Network::AbstractNetworkCharacter*) override {}
    void OnCharacterRemove(Network::AbstractNetworkCharacter* character) override { removed.push_back(character); }
    void Dispose() override {}
    // Kept for comparing addresses only. A character in this list may already be destroyed, so the
    // pointers must not be followed.
    std::vector<Network::AbstractNetworkCharacter*> removed;
};

// A host (the killer's player) and two survivor clients with real characters, a situation without
// towers, and the rules module started on the host after the characters were registered.
class LogicRulesTest : public NetworkFixture {
protected:
    // The order carries the setup: templates before the base fixture, settings before the rules
    // can read them, characters before the situation that registers them, and the rules module
    // last.
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(LogicVoiceAddress, LogicVoiceTemplate);
        Platform::Assets::TemplateRegistry::Register(LogicSwordAddress, LogicSwordTemplate);
        NetworkFixture::SetUp();
        AddCatalogAsset(LogicVoiceAddress, "GameObject");
        AddCatalogAsset(LogicSwordAddress, "GameObject");
        // Short dying times keep the tests quick: 3 seconds for a survivor and 2 for a mob. The
        // dead state is on, so a survivor left down disappears when its time ends. One test swaps
        // in an empty immortal power table to make a rule fail.
        GameSetting::SetInstance(GameSetting::FromJson(
            R"({"survivorDyingTimeInSeconds": 3, "mobDyingTimeInSeconds": 2, "enableSurvivorDeadState": true,
                "immortalPower": {"immortalPowerTable": [{"key": 0, "value": 10}, {"key": 1, "value": 20}, {"key": 2, "value": 30}]}})",
            "GameSetting"));
        AddShippedBodyAssets();
        peers = StartRoom("room-logic", 2);
        server = Server(peers);
        // Lets the characters stand close together without pushing one another. The setting is
        // global, so TearDown puts it back.
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character, Platform::Core::LayerMask::Character, true);
        auto* floor = Platform::Core::GameObject::Create("LogicFloor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
        // characters are spawned.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({200, 1, 200});
        // The environment and the session are made only when there is none, because rules and
        // tests both reach them through Instance().
        if (!Battle::GameEnvironment::Instance())
            Platform::Core::GameObject::Create("LogicEnvironment")->AddComponent<Battle::GameEnvironment>();
        if (!Network::BattleSession::Instance())
            Platform::Core::GameObject::Create("LogicHub")->AddComponent<Network::BattleSession>();
        situation = Platform::Core::GameObject::Create("LogicSituation")->AddComponent<Battle::InGameSituation>();
        spawner = std::make_unique<Network::NetworkCharacterSpawner>(server, situation);
        spawnPoint = Platform::Core::GameObject::Create("LogicSpawnPoint")->transform();

        // The killer belongs to the host's own player and each survivor to one of the two clients.
        killer = SpawnPlayer(LogicOnibi, peers[0], {-3, 0, -3});
        survivor = SpawnPlayer(LogicAoi, peers[1], {0, 0, 0});
        ally = SpawnPlayer(LogicAoi, peers[2], {3, 0, 0});
        situation->RegisterKiller(killer->CharacterBehaviour());
        situation->RegisterSurvivor(survivor->CharacterBehaviour());
        situation->RegisterSurvivor(ally->CharacterBehaviour());
        // The rule asks for zero towers, which is why the escape test can count on an open exit
        // from the start.
        situation->SetRule(Rule());

        // Added after the spawning, so that its messages are not counted, and before the rules
        // module, so that its start line is caught. Everything but plain log entries lands in
        // `problems`.
        errorSink = Platform::Core::Debug::AddSink([this](const Platform::Core::LogEntry& entry) {
            if (entry.type != Platform::Core::LogType::Log) problems.push_back(entry.message);
            else logLines.push_back(entry.message);
        });
        probe = std::make_shared<LogicProbeModule>();
        Await(server->AddServerComponentInstance(probe));
        logic = std::make_shared<OrvikGameLogicServer>();
        logic->situation = situation;
        // The list is built anew on each call from Refs, and a Ref tests false once its character
        // is gone. A survivor that has died drops out of the list instead of leaving a dangling
        // pointer.
        logic->mainCharacters = [mains = std::vector<Platform::Core::Ref<NetworkCharacter>>{killer, survivor, ally}] {
            std::vector<NetworkCharacter*> live;
            for (const auto& main : mains)
                if (main) live.push_back(main.get());
            return live;
        };
        Await(server->AddServerComponentInstance(logic));
    }
    void TearDown() override {
        // The sink captures this fixture, so it is removed before anything else is taken down.
        Platform::Core::Debug::RemoveSink(errorSink);
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character, Platform::Core::LayerMask::Character, false);
        // The spawner was built on the server and the situation, so it goes before the base
        // fixture ends the network.
        spawner.reset();
        GameSetting::SetInstance(nullptr);
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(LogicVoiceAddress);
        Platform::Assets::TemplateRegistry::Unregister(LogicSwordAddress);
    }

    NetworkCharacter* SpawnPlayer(const char* character, const MatchPeer& peer, Platform::Math::Vector3 at) {
        // One transform serves for each spawn, so a spawn has to be awaited before the next one
        // moves the point.
        spawnPoint->SetPosition(at);
        // Asked of the host's peer, because the spawner works on the server and needs the server's
        // own object for that player.
        auto* player = peers[0].PlayerOf(peer);
        auto* spawned = Await(spawner->SpawnCharacter(LogicPair(character), {}, {}, {}, {}, *spawnPoint, player), 3000);
        return dynamic_cast<NetworkCharacter*>(spawned);
    }
    NetworkCharacter* SpawnMob(Platform::Math::Vector3 at) {
        std::shared_ptr<const MasterData::MobMasterData> wanderer;
        {
            MasterData::MobMasterDataRepository repository;
            wanderer = Await(repository.Get(LogicWanderer));
        }
        Await(spawner->SpawnMob(wanderer, at, nullptr), 3000);
        // Takes the mob to be the newest of the server's characters, so nothing else may be
        // spawned at the same time.
        return dynamic_cast<NetworkCharacter*>(server->Characters().back());
    }
    // A record read as the master data reads it.
    template <class T>
    std::shared_ptr<T> Record(const char* type, const nlohmann::json& fields) {
        // Goes the long way through a file and the loader, so the record's fields are filled as
        // the loader fills them and not by the test's own assignments.
        nlohmann::json record = fields;
        record["$type"] = type;
        // The counter rises first, so no two files share a name. SetUp's rule becomes
        // StageRuleMasterData1.asset, and a test's first weapon WeaponMasterData2.asset.
        auto file = std::filesystem::path(dataDir.path()) / "Records" / (std::string(type) + std::to_string(++records) + ".asset");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the loader opens it.
        std::ofstream(file) << record.dump();
        MasterData::MasterDataAssetSource source(dataDir.path());
        auto value = std::make_shared<T>();
        // The source was given the data directory as its root, so the record is named relative to
        // it.
        const auto relative = std::filesystem::relative(file, dataDir.path()).string();
        Await(MasterData::MasterDataLoader::Load(source, relative, type, *value), 600);
        return value;
    }
    std::shared_ptr<const MasterData::StageRuleMasterData> Rule() {
        // No towers are needed for the exit, and each round of time-up damage takes 7. The test
        // for that damage counts on this value.
        return Record<MasterData::StageRuleMasterData>(
            "StageRuleMasterData",
            {{"minimumTowerCountToUnlock", 0}, {"timeLimitTimeInSeconds", 600}, {"timeUpDamage", 7}, {"timeUpDamageInterval", 3}});
    }
    std::shared_ptr<const MasterData::WeaponMasterData> Weapon(int damage, int damageToBreakable = 0) {
        // `records` is read before Record raises it, so each weapon gets an id of its own: the
        // first one in a test is logic-weapon-1.
        return Record<MasterData::WeaponMasterData>("WeaponMasterData",
                                                    {{"id", "logic-weapon-" + std::to_string(records)},
                                                     {"damage", damage},
                                                     {"damageToBreakable", damageToBreakable}});
    }
    // Arms the attacker with only that weapon and puts it in its offensive stance.
    static void Arm(NetworkCharacter* attacker, std::shared_ptr<const MasterData::WeaponMasterData> weapon) {
        // Leaves the given weapon as the only source of damage, so the cap a test expects can be
        // read off its numbers. The offensive stance is part of it, as a hit outside that stance
        // deals nothing.
        auto* behaviour = attacker->CharacterBehaviour();
        behaviour->CurrentWeapon = std::move(weapon);
        behaviour->DefaultWeapon = nullptr;
        // A test that wants a skill attack weapon has to name it after calling Arm, since the id
        // is cleared here.
        behaviour->SkillAttackWeaponMasterId.clear();
        behaviour->IsOffensive = true;
    }
    // The attack the host must have seen for a hit to count: the attacker's copy on the host swings
    // a sword whose one motion reaches about 4 beyond the weapon. Its weapon records stay as armed.
    void Swing(NetworkCharacter* attacker) {
        auto* behaviour = attacker->CharacterBehaviour();
        // The sword is loaded at the attacker's first swing and used again for the later ones.
        if (!dynamic_cast<Battle::MeleeWeapon*>(behaviour->Weapon())) {
            // Loading the sword may put its own record in place of the armed one, whose damage
            // sets the cap. Both records are therefore saved here and put back after the load.
            auto current = behaviour->CurrentWeapon;
            auto fallback = behaviour->DefaultWeapon;
            // Made when first needed and then shared by the attackers. It names no damage and
            // serves only to bring in the sword's template.
            if (!swordRecord)
                swordRecord = Record<MasterData::WeaponMasterData>(
                    "WeaponMasterData", {{"id", "logic-sword"}, {"weaponTemplateAsset", LogicSwordAddress}});
            Await(behaviour->Composition()->LoadWeapon(Battle::InGameItemFactory::CreateNewWeapon(swordRecord, 1, 1)), 600);
            behaviour->CurrentWeapon = current;
            behaviour->DefaultWeapon = fallback;
        }
        auto* sword = behaviour->Weapon();
        ASSERT_NE(sword, nullptr);
        // Swings from where the attacker stands and faces, so the position and rotation at this
        // moment decide where the hit window lies.
        sword->ReplicateTrigger(behaviour->transform()->position(), behaviour->transform()->forward(), true, 0);
    }
    void Attack(NetworkCharacter* attacker, NetworkCharacter* target, int damage) {
        // The swing comes first, because the host counts a hit only for an attack that it has
        // seen.
        Swing(attacker);
        auto* receiver = target->CharacterBehaviour();
        // The last value tells whether the proposed damage would use up the HP: against 10 HP, a
        // hit of 10 gives true and one of 9 gives false.
        attacker->onAttack.OnNext(NetworkCharacter::AttackEvent{receiver, damage, damage >= receiver->ActualHp()});
    }
    static CharacterStateType StateOf(const NetworkCharacter* character) {
        return character->CharacterBehaviour()->StateMachine()->CurrentStateType();
    }
    // Voice lines a character asks for from now on; it gets a voice for every line the rules use.
    std::shared_ptr<std::vector<VoiceId>> Voices(NetworkCharacter* character) {
        auto* behaviour = character->CharacterBehaviour();
        auto* composition = behaviour->Composition();
        // Loaded only once for each character, so a test may call Voices again in a second round.
        if (!composition->VoicePlayer()) Await(composition->LoadVoicePlayer(Platform::Assets::AssetReference(LogicVoiceAddress)), 600);
        for (auto id : {VoiceId::TakeDamage, VoiceId::DestroyEnemy, VoiceId::Dying, VoiceId::FoundDyingAlly, VoiceId::Escaped})
            composition->VoicePlayer()->Set(id, {}, {});
        behaviour->VoiceController()->Attach(*behaviour);
        // Shared by the caller and the subscription, which lasts as long as the fixture, so the
        // callback never writes to a list that is gone. Each call begins a new empty list, free of
        // lines from earlier rounds.
        auto seen = std::make_shared<std::vector<VoiceId>>();
        subscriptions.Add(character->CharacterBehaviour()->VoiceController()->OnVoiceRequest().Subscribe(
            [seen](VoiceId id) { seen->push_back(id); }));
        return seen;
    }
    static bool Has(const std::vector<VoiceId>& voices, VoiceId id) {
        return std::find(voices.begin(), voices.end(), id) != voices.end();
    }
    std::shared_ptr<std::vector<SharedModels::BattleResult>> Results() {
        // To be called before the game is decided; the list then shows how many results were
        // published as well as which.
        auto seen = std::make_shared<std::vector<SharedModels::BattleResult>>();
        subscriptions.Add(situation->OnGameSet().Subscribe([seen](SharedModels::BattleResult result) { seen->push_back(result); }));
        return seen;
    }
    // Both survivors reach zero before a frame runs, and the two frames after that leave the rules
    // time to act.
    void DownBothSurvivors() {
        survivor->CharacterBehaviour()->SetActualHp(0);
        ally->CharacterBehaviour()->SetActualHp(0);
        RunFrames(2);
    }
    bool Logged(const std::vector<std::string>& lines, const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    TempDir dataDir;
    int records = 0;
    std::shared_ptr<MasterData::WeaponMasterData> swordRecord;
    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Battle::InGameSituation* situation = nullptr;
    std::unique_ptr<Network::NetworkCharacterSpawner> spawner;
    Platform::Core::Transform* spawnPoint = nullptr;
    // The three characters are the host's copies, held as plain pointers. They are not valid after
    // a despawn, so tests that let a character die look it up again by its network id.
    NetworkCharacter* killer = nullptr;
    NetworkCharacter* survivor = nullptr;
    NetworkCharacter* ally = nullptr;
    std::shared_ptr<LogicProbeModule> probe;
    std::shared_ptr<OrvikGameLogicServer> logic;
    // Ends the callbacks together with the fixture, so tests do not have to dispose of them one by
    // one.
    Platform::Reactive::CompositeDisposable subscriptions;
    std::vector<std::string> problems;
    std::vector<std::string> logLines;
    int errorSink = 0;
};

TEST_F(LogicRulesTest, AHitToExactlyZeroDownsASurvivorAndOneHpLeftDoesNot) {
    struct Case {
        const char* name;
        int hpLeft;
        CharacterStateType state;
    };
    for (const Case& c : {Case{"one left", 1, CharacterStateType::Default}, Case{"none left", 0, CharacterStateType::Dying}}) {
        SCOPED_TRACE(c.name);
        // Each case has a survivor of its own, so the one that falls does not matter to the other
        // round.
        auto* target = c.hpLeft > 0 ? survivor : ally;
        auto* behaviour = target->CharacterBehaviour();
        behaviour->SetActualHp(10);
        // 50 is well above the 9 and 10 that are dealt, so the cap plays no part here.
        Arm(killer, Weapon(50));
        // Listens to the survivor who is not hit, since that is the one who remarks on a fallen
        // ally.
        const auto allyVoices = Voices(c.hpLeft > 0 ? ally : survivor);
        const auto targetVoices = Voices(target);
        // From 10 HP, a hit of 9 leaves one and a hit of 10 leaves none.
        Attack(killer, target, 10 - c.hpLeft);
        RunFrames(2);
        EXPECT_EQ(behaviour->ActualHp(), c.hpLeft);
        EXPECT_EQ(StateOf(target), c.state);
        EXPECT_TRUE(Has(*targetVoices, VoiceId::TakeDamage));
        EXPECT_EQ(Has(*targetVoices, VoiceId::Dying), c.hpLeft == 0);
        EXPECT_EQ(Has(*allyVoices, VoiceId::FoundDyingAlly), c.hpLeft == 0);
        EXPECT_TRUE(Logged(logLines, "AttackLog//From:"));
        // The log is not cleared between the rounds, but the number tells them apart: 9 in the
        // first and 10 in the second.
        EXPECT_TRUE(Logged(logLines, "=>aD:" + std::to_string(10 - c.hpLeft) + " /To:"));
    }
    // The situation's report of the fall adds the killer's immortal power.
    EXPECT_GT(killer->CharacterBehaviour()->ImmortalPower(), 0.0f);
}

// The client only proposes the damage; the host keeps it within what the attacker's weapons deal.
TEST_F(LogicRulesTest, TheHostCapsTheProposedDamageAtTheAttackersWeapons) {
    struct Case {
        const char* name;
        int weaponDamage;
        float correction;
        int skillWeaponDamage;  // 0: no skill attack weapon named
        int proposed;
        int applied;
        // The state decides whether the skill weapon counts, as the last two cases show: the same
        // weapon and id give 80 in the attack and 30 outside it.
        bool inSkillAttack = false;  // the host's copy of the killer in its skill attack
    };
    // What is applied is the smaller of the proposal and the cap: min(20, 30) = 20, min(1000, 30)
    // = 30, and min(1000, 30 * 2) = 60 with the correction.
    const std::vector<Case> cases = {
        {"within the weapon", 30, 1.0f, 0, 20, 20},
        {"above the weapon", 30, 1.0f, 0, 1000, 30},
        {"with the attack correction", 30, 2.0f, 0, 1000, 60},
        {"the skill attack's weapon is larger", 30, 1.0f, 80, 1000, 80, true},
        // The id stays on the character after its skill attack: it no longer raises the cap.
        {"a past skill attack's weapon no longer counts", 30, 1.0f, 80, 1000, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* behaviour = survivor->CharacterBehaviour();
        // More than the largest proposal of 1000, so the HP cannot run out and hide how much was
        // applied. It is filled up again for each case.
        behaviour->SetMaxHp(2000);
        behaviour->SetActualHp(2000);
        Arm(killer, Weapon(c.weaponDamage));
        // 77 is only the key under which the multiplier is added here and removed at the end of
        // the round, so that the doubling does not carry over into the next case.
        killer->CharacterBehaviour()->AttackDamageParameterCorrection().AddMultiplier(77, c.correction);
        if (c.skillWeaponDamage > 0) {
            auto skillWeapon = Weapon(c.skillWeaponDamage);
            // Set after Arm, which empties this id. The lookup below knows this one id and answers
            // null to others.
            killer->CharacterBehaviour()->SkillAttackWeaponMasterId = "logic-skill-weapon";
            logic->weaponLookup = [skillWeapon](const std::string& id)
                -> Platform::Async::Task<std::shared_ptr<const MasterData::WeaponMasterData>> {
                co_return id == "logic-skill-weapon" ? skillWeapon : nullptr;
            };
        }
        auto* attacker = killer->CharacterBehaviour();
        if (c.inSkillAttack) {
            // Without control the state takes up no weapon of its own: it only holds the attack.
            attacker->SetControlEnabled(false);
            attacker->SetState(CharacterStateType::SkillAttack);
            attacker->SetControlEnabled(true);
            // The case rests on this state, so it is confirmed before the hit and not assumed.
            ASSERT_EQ(StateOf(killer), CharacterStateType::SkillAttack);
        }
        const int before = behaviour->ActualHp();
        Attack(killer, survivor, c.proposed);
        RunFrames(2);
        EXPECT_EQ(before - behaviour->ActualHp(), c.applied);
        if (c.inSkillAttack) {
            attacker->SetState(CharacterStateType::Default);
            // Past the grace for the attack's last hits.
            RunFrames(60);
        }
        attacker->AttackDamageParameterCorrection().RemoveMultiplier(77);
    }
}

TEST_F(LogicRulesTest, AnAttackerOutOfItsOffensiveStanceDealsNothing) {
    Arm(killer, Weapon(30));
    // Arm switches the stance on, so it has to be switched off afterwards.
    killer->CharacterBehaviour()->IsOffensive = false;
    auto* behaviour = survivor->CharacterBehaviour();
    const int before = behaviour->ActualHp();
    // 10 is within the weapon's 30, so the stance is the only thing that keeps this hit from
    // landing.
    Attack(killer, survivor, 10);
    RunFrames(2);
    EXPECT_EQ(behaviour->ActualHp(), before);
}

TEST_F(LogicRulesTest, ASurvivorWhoDownsAMobSaysSoUnlessAThreatIsNear) {
    // The two mobs stand on either side of the survivor at the origin, each close enough to be the
    // threat when the other is brought down.
    auto* mob = SpawnMob({1, 0, 1});
    auto* other = SpawnMob({-1, 0, 1});
    struct Case {
        const char* name;
        bool otherPossessed;
        bool line;
    };
    for (const Case& c : {Case{"a possessed mob near", true, false}, Case{"only the killer near", false, true}}) {
        SCOPED_TRACE(c.name);
        // The mobs swap roles between the rounds. In the second round the bystander is the mob
        // already downed in the first and not possessed, which leaves the killer, about 4.2 away,
        // as the only one near.
        auto* target = c.otherPossessed ? mob : other;
        auto* bystander = c.otherPossessed ? other : mob;
        bystander->CharacterBehaviour()->SetPossessed(c.otherPossessed);
        // Far above the 5 HP that the target has left, so the cap does not get in the way of the
        // fall.
        Arm(survivor, Weapon(1000));
        const auto voices = Voices(survivor);
        target->CharacterBehaviour()->SetActualHp(5);
        Attack(survivor, target, 5);
        RunFrames(2);
        EXPECT_EQ(StateOf(target), CharacterStateType::Dying);
        EXPECT_EQ(Has(*voices, VoiceId::DestroyEnemy), c.line);
        // This mob is the target of the next round, and no possession should be left over from
        // this one.
        bystander->CharacterBehaviour()->SetPossessed(false);
    }
}

TEST_F(LogicRulesTest, AHarmfulObjectHurtsWithItsDamage) {
    auto* harmful = Platform::Core::GameObject::Create("LogicHarmful")->AddComponent<Battle::Harmful>();
    harmful->damage = 12;
    auto* behaviour = survivor->CharacterBehaviour();
    behaviour->SetActualHp(50);
    const auto voices = Voices(survivor);
    behaviour->Harm(harmful);
    RunFrames(2);
    // 50 - 12 = 38: the damage comes from the object itself and no weapon takes part.
    EXPECT_EQ(behaviour->ActualHp(), 38);
    EXPECT_TRUE(Has(*voices, VoiceId::TakeDamage));
}

TEST_F(LogicRulesTest, TimeUpDamageHitsOnlyTheStandingSurvivors) {
    auto* escaped = ally->CharacterBehaviour();
    escaped->SetActualHp(50);
    // Set by hand, as this test is about who is hit and not about the way out.
    escaped->SetState(CharacterStateType::Escaped);
    auto* standing = survivor->CharacterBehaviour();
    standing->SetActualHp(50);
    auto* killerBody = killer->CharacterBehaviour();
    const int killerHp = killerBody->ActualHp();
    // Called directly, which spares the test the 600 seconds of the rule's time limit.
    logic->OnTimeUpDamage();
    // The rule's time-up damage of 7 leaves 43 of 50, while the escaped ally and the killer keep
    // what they had.
    EXPECT_EQ(standing->ActualHp(), 43);
    EXPECT_EQ(escaped->ActualHp(), 50);
    EXPECT_EQ(killerBody->ActualHp(), killerHp);

    // A dying survivor is skipped; the standing one downed by the time takes the downing path.
    standing->SetActualHp(7);
    // Exactly the 7 HP that are left. No frame runs before the state is read, so the fall has to
    // happen within the call.
    logic->OnTimeUpDamage();
    EXPECT_EQ(StateOf(survivor), CharacterStateType::Dying);
    // The survivor is dying by now and the HP must stay at 0, not drop below it.
    logic->OnTimeUpDamage();
    EXPECT_EQ(standing->ActualHp(), 0);
}

TEST_F(LogicRulesTest, AMobBroughtDownDiesOnItsTimerAndLeavesEveryModuleAndPeer) {
    auto* mob = SpawnMob({2, 0, 2});
    // Taken while the mob lives, because the object cannot be asked for it later and the checks on
    // the peers go by id.
    const auto id = mob->Object()->Id();
    mob->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    EXPECT_EQ(StateOf(mob), CharacterStateType::Dying);
    // Two seconds of dying.
    RunFrames(60);
    EXPECT_EQ(StateOf(mob), CharacterStateType::Dying);
    // The host's object has to go first; the loop after this waits for each peer to follow.
    ASSERT_TRUE(RunUntil([&] { return !peers[0].network->Runner()->FindObject(id); }, 240));
    for (const auto& peer : peers)
        EXPECT_TRUE(RunUntil([&] { return !peer.network->Runner()->FindObject(id); }, 120)) << peer.name;
    const auto characters = server->Characters();
    // The pointer is used only as an address to look for, since the mob itself is gone.
    EXPECT_EQ(std::count(characters.begin(), characters.end(), static_cast<Network::AbstractNetworkCharacter*>(mob)), 0);
    // Exactly one notice: a mob removed twice would fail here as surely as one never reported.
    EXPECT_EQ(std::count(probe->removed.begin(), probe->removed.end(), static_cast<Network::AbstractNetworkCharacter*>(mob)), 1);
}

TEST_F(LogicRulesTest, AMobWhosePossessionTimeRunsOutGoesDown) {
    auto* mob = SpawnMob({2, 0, -2});
    auto* timer = mob->CharacterBehaviour()->PossessionTimer();
    ASSERT_NE(timer, nullptr);
    // Half a second, so the possession ends well inside the 120 frames allowed below.
    timer->Initialize(0.5f, {});
    timer->Start();
    EXPECT_TRUE(RunUntil([&] { return StateOf(mob) == CharacterStateType::Dying; }, 120));
    // The fall goes through the HP, and is not just a change of state.
    EXPECT_EQ(mob->CharacterBehaviour()->ActualHp(), 0);
}

TEST_F(LogicRulesTest, AnImmortalKillerAtZeroIsStunnedForItsTimeThenFull) {
    Await(spawner->SpawnImmortalKiller(LogicPair(LogicGouka), {4, 0, -4}, Quaternion::identity(), nullptr), 3000);
    // Found as the newest of the server's characters, as in SpawnMob, so it must follow the spawn
    // directly.
    auto* immortal = dynamic_cast<NetworkCharacter*>(server->Characters().back());
    ASSERT_NE(immortal, nullptr);
    auto* behaviour = immortal->CharacterBehaviour();
    // Starts from the state to which the stun has to return in the end.
    behaviour->SetState(CharacterStateType::Default);
    behaviour->StunTime = 1.0f;
    std::vector<float> announced;
    subscriptions.Add(Network::BattleSession::Instance()->OnStunImmortalKiller().Subscribe([&](float time) { announced.push_back(time); }));
    behaviour->SetActualHp(0);
    RunFrames(2);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::Stun);
    // Comparing the whole list also shows that the stun was announced once, with the character's
    // own stun time.
    EXPECT_EQ(announced, std::vector<float>{1.0f});
    // With the two frames above this makes 52, still within the one second of stun. The recovery
    // must then come within the next 30 frames.
    RunFrames(50);
    EXPECT_EQ(StateOf(immortal), CharacterStateType::Stun);
    EXPECT_TRUE(RunUntil([&] { return StateOf(immortal) == CharacterStateType::Default; }, 30));
    EXPECT_EQ(behaviour->ActualHp(), behaviour->MaxHp());
}

// With dead survivors on, a survivor raised from down must not die on the timer of its fall.
TEST_F(LogicRulesTest, ARevivedSurvivorOutlivesItsOldDyingTimer) {
    // The ids are kept because the ally will be gone by the end, and the survivor would be too if
    // the rule failed. The last checks look the objects up again by id.
    const auto allyId = ally->Object()->Id();
    const auto survivorId = survivor->Object()->Id();
    // Both fall in the same frame, so their dying times run side by side and the ally shows when
    // the survivor's old one would have ended.
    survivor->CharacterBehaviour()->SetActualHp(0);
    ally->CharacterBehaviour()->SetActualHp(0);
    // Well short of the three seconds, so both are still down when one of them is revived.
    RunFrames(60);
    ASSERT_EQ(StateOf(survivor), CharacterStateType::Dying);
    survivor->CharacterBehaviour()->RestoreDying();
    ASSERT_GE(survivor->CharacterBehaviour()->ActualHp(), 1);
    // The unrevived one dies on its three seconds; the revived one lives on.
    EXPECT_TRUE(RunUntil([&] { return !peers[0].network->Runner()->FindObject(allyId); }, 240));
    // Goes on beyond the ally's death, so a timer left over from the survivor's fall would have
    // run out by now.
    RunFrames(120);
    auto* revived = peers[0].network->Runner()->FindObject(survivorId);
    ASSERT_NE(revived, nullptr) << "the revived survivor died on its old timer";
    EXPECT_EQ(StateOf(revived->GetComponent<NetworkCharacter>()), CharacterStateType::Default);
}

TEST_F(LogicRulesTest, ASurvivorAtTheOpenExitEscapesOnlyFromDefault) {
    // Open without anyone's doing: the stage rule asks for no towers and the situation has none.
    ASSERT_TRUE(situation->ExitOpened());
    ally->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    ASSERT_EQ(StateOf(ally), CharacterStateType::Dying);
    // Both ask in the same way, so only the state they are in can make the difference.
    for (auto* character : {survivor, ally}) character->CharacterBehaviour()->Escape();
    RunFrames(2);
    EXPECT_EQ(StateOf(survivor), CharacterStateType::Escaped);
    EXPECT_EQ(StateOf(ally), CharacterStateType::Dying);
}

TEST_F(LogicRulesTest, TheStartAnnouncesTheBattleToEveryPeerAndRunsTheClock) {
    // SetUp has already started the module, so the test only looks at the result. The clients
    // learn of it over the network, which is why each peer is awaited.
    EXPECT_EQ(situation->CurrentState(), Battle::GameState::InBattle);
    for (const auto& peer : peers)
        EXPECT_TRUE(RunUntil([&] { return peer.Session()->State() == Network::OrvikNetworkState::InGame; }, 120)) << peer.name;
    EXPECT_TRUE(Logged(logLines, "OrvikGameLogicServer Started"));
}

// The last survivor out of play sets the game: a battle publishes its result, a tutorial only ends.
TEST_F(LogicRulesTest, TheGameSetPublishesTheResult) {
    const auto results = Results();
    DownBothSurvivors();
    // One result and no second one, although two survivors fell. It is the killer's perfect win,
    // as neither got away.
    EXPECT_EQ(*results, std::vector<SharedModels::BattleResult>{SharedModels::BattleResult::KillerPerfectWin});
}

TEST_F(LogicRulesTest, ATutorialsGameSetEndsTheTutorialWithoutAResult) {
    // Set after the module has started, so the rules must look at the flag when the game is
    // decided and not only at their start.
    server->IsTutorial = true;
    const auto results = Results();
    DownBothSurvivors();
    EXPECT_EQ(situation->CurrentState(), Battle::GameState::TutorialFinished);
    EXPECT_TRUE(results->empty());
}

// A stage object that only takes damage.
class LogicBreakable : public Battle::IDamageReceiver {
public:
    void TakeGhostDamage(std::int32_t) override {}
    std::int32_t TakeActualDamage(std::int32_t value) override { return value; }
    void TakeTimeUpDamage(std::int32_t) override {}
    std::int32_t ActualHp() const override { return 100; }
    void Attacked(CharacterBehaviour*) override {}
    bool IsDamageReceivable(const CharacterBehaviour*) const override { return true; }
    // There is no transform or object behind this receiver, so it suits a direct call to
    // MaxAttackDamage and not a hit in the scene.
    Platform::Core::Transform* DamageReceiverTransform() const override { return nullptr; }
    Platform::Core::GameObject* DamageReceiverObject() const override { return nullptr; }
};

TEST_F(LogicRulesTest, ABreakableIsCappedAtTheWeaponsDamageToBreakables) {
    // One weapon with two very different numbers, so the results below show which of them the kind
    // of receiver selected.
    Arm(killer, Weapon(30, 250));
    LogicBreakable breakable;
    EXPECT_EQ(logic->MaxAttackDamage(*killer->CharacterBehaviour(), breakable, nullptr), 250);
    EXPECT_EQ(logic->MaxAttackDamage(*killer->CharacterBehaviour(), *survivor->CharacterBehaviour(), nullptr), 30);
}

TEST_F(LogicRulesTest, OnlyTheKillersSensingDetectsTheSurvivors) {
    int detected = 0;
    for (auto* character : {survivor, ally})
        subscriptions.Add(character->OnDetectedBySensing().Subscribe([&](auto) { ++detected; }));
    // The survivor goes first, while the count must stay at 0. It is not reset, so the 2 at the
    // end stands for one detection of each survivor by the killer.
    survivor->onInvokeSensing.OnNext({});
    RunFrames(2);
    EXPECT_EQ(detected, 0);
    killer->onInvokeSensing.OnNext({});
    RunFrames(2);
    EXPECT_EQ(detected, 2);
}

TEST_F(LogicRulesTest, TheWorldsHealsAndDamageOverTimeReachTheHp) {
    auto* environment = Battle::GameEnvironment::Instance();
    auto* behaviour = survivor->CharacterBehaviour();
    // High enough that none of the heals below is cut off: 50 - 5 = 45, then + 3 = 48, then + 4 =
    // 52.
    behaviour->SetMaxHp(100);
    behaviour->SetActualHp(50);
    environment->DamageOverTime(behaviour, 5);
    EXPECT_EQ(behaviour->ActualHp(), 45);
    environment->HealOverTime(behaviour, 3);
    EXPECT_EQ(behaviour->ActualHp(), 48);
    auto* applier = Platform::Core::GameObject::Create("LogicHeal")->AddComponent<Battle::HealSkillEffectApplier>();
    applier->Owner = ally->CharacterBehaviour();
    applier->Target = behaviour;
    applier->HealAmount = 4;
    // The applier's heal is given when its despawn is reported, so this call stands in for the end
    // of the effect.
    environment->NotifyHealSkillEffectApplierDespawned(applier);
    EXPECT_EQ(behaviour->ActualHp(), 52);
}

// A rule's failure stays in the rule: it is logged and the stream goes on for everyone else.
TEST_F(LogicRulesTest, AFailingRuleIsLoggedAndItsPublisherGoesOn) {
    // Replaces SetUp's settings with an empty table, so the rule that adds immortal power on a
    // fall has no entry to use and fails.
    GameSetting::SetInstance(GameSetting::FromJson(R"({"immortalPower": {"immortalPowerTable": []}})", "GameSetting"));
    int laterDying = 0;
    // Subscribed after the rules, so a failure that broke the stream would keep this count at 0.
    subscriptions.Add(situation->OnDying().Subscribe([&](CharacterBehaviour*) { ++laterDying; }));
    survivor->CharacterBehaviour()->SetActualHp(0);
    RunFrames(2);
    EXPECT_EQ(StateOf(survivor), CharacterStateType::Dying);
    EXPECT_EQ(laterDying, 1);
    // The text names the rule that failed, and the logged problems are printed if it is missing.
    EXPECT_TRUE(Logged(problems, "OrvikGameLogicServer AddImmortalPower failed")) << ::testing::PrintToString(problems);

    // Leaving the play field has no rule yet: it is logged and the character plays on.
    EXPECT_NO_THROW(logic->OnOutOfPlayField(ally->CharacterBehaviour()));
    EXPECT_TRUE(Logged(problems, "left the play field"));
}

}  // namespace
}  // namespace Orvik::Testing
