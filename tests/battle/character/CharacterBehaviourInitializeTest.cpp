/*
 * Takes a character copied from a template through its asynchronous initialisation and checks what
 * works before, after and without it. SetUp registers brain and weapon templates, writes a catalog
 * that makes them loadable, and prepares a stage and a character that already has a body. Each
 * test fills a parameter, waits for Initialize and then looks at the character, the stage or the
 * events passed on from a weapon. Queued commands serve as a probe: a running command loop empties
 * the queue over the next frames, so counts depend on when frames run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/battle/skill/WeaponTriggerParameter.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Territory.h"
#include "src/masterdata/MobMasterData.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

// The same address is used in the template registry, in the catalog and as the brain key of a
// parameter; the three have to match for the load to find its template.
constexpr const char* kInitializeBrainAddress = "Test/InitializeBrain.prefab";
constexpr const char* kInitializeWeaponAddress = "Test/InitializeWeapon.prefab";
// Joins the weapon record to the catalog: WeaponItem writes it as weaponTemplateAsset, and the
// catalog entry with this guid leads to the weapon's address.
constexpr const char* kInitializeWeaponGuid = "00000000000000000000000000000abd";

// A melee weapon whose hits and attacks the test publishes.
class InitializeTestWeapon : public Battle::MeleeWeapon {
public:
    // Has to be spelled out, since declaring the copy constructor below removes the implicit
    // default one that AddComponent uses for the weapon template.
    InitializeTestWeapon() = default;
    // Copies the base part alone; this class has no fields of its own to carry over.
    InitializeTestWeapon(const InitializeTestWeapon& other) : MeleeWeapon(other) {}
    void PublishAttack(const Battle::AttackParameter& parameter) { onAttack.OnNext(parameter); }
    void PublishHit(const Battle::HitParameter& parameter) { onHit.OnNext(parameter); }
    void PublishTrigger(const Battle::WeaponTriggerParameter& parameter) { onTrigger.OnNext(parameter); }
};

// A character made from a template, as the network spawns one, with its composition set in the
// template and a survivor body already held; a brain template to load.
class CharacterBehaviourInitializeTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        // The callback builds a new template object on every call, so nothing is kept between
        // loads by the test itself.
        Platform::Assets::TemplateRegistry::Register(kInitializeBrainAddress, [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<Battle::CharacterBrain>();
            return root;
        });
        Platform::Assets::TemplateRegistry::Register(kInitializeWeaponAddress, [] {
            auto root = GameObject::CreateTemplate("Weapon");
            root->AddComponent<InitializeTestWeapon>();
            return root;
        });
        nlohmann::json catalog = {
            {"catalogId", "InitializeTest"},
            {"assets",
             {{{"address", kInitializeBrainAddress}, {"guid", "00000000000000000000000000000abc"}, {"type", "GameObject"}},
              {{"address", kInitializeWeaponAddress}, {"guid", kInitializeWeaponGuid}, {"type", "GameObject"}}}}};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Configure is pointed at the directory.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);

        // The stage exists before the character is initialised, because joining it is part of what
        // Initialize does.
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        characterTemplate = GameObject::CreateTemplate("Character");
        auto* behaviour = characterTemplate->AddComponent<CharacterBehaviour>();
        // The parts are attached to the template before it is copied. The first test checks that
        // the copy's composition refers to the copy and not to the template's own character.
        behaviour->composition = characterTemplate->AddComponent<Battle::CharacterComposition>();
        behaviour->characterEye = characterTemplate->AddComponent<Battle::CharacterEye>();
        auto* copy = Platform::Core::Instantiate(characterTemplate.get());
        character = copy->GetComponent<CharacterBehaviour>();
        // The body is a child of the copied character and is handed over before Initialize, so
        // tests can use it while the character is still uninitialised.
        auto* body = GameObject::Create("Body", copy->transform())->AddComponent<Battle::SurvivorCharacterBody>();
        character->Composition()->SetBody(body);
    }
    // The registry, the master data folder and the Addressables settings are shared by the whole
    // process, so they are reset here to keep one test from leaking into the next. The base class
    // comes last.
    void TearDown() override {
        Platform::Assets::TemplateRegistry::Unregister(kInitializeBrainAddress);
        Platform::Assets::TemplateRegistry::Unregister(kInitializeWeaponAddress);
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::Addressables::Configure({});
        CharacterBehaviourFixture::TearDown();
    }

    // Makes a weapon item by way of a real record file. For the id "Sword" it writes
    // Weapons/Sword.asset under the records directory, loads that into a WeaponMasterData and
    // builds the item from it. The id must be usable as a file name.
    std::shared_ptr<Battle::InGameWeaponItem> WeaponItem(const std::string& id) {
        nlohmann::json record = {{"$type", "WeaponMasterData"}, {"id", id}, {"displayName", id},
                                 {"weaponTemplateAsset", kInitializeWeaponGuid}};
        auto file = std::filesystem::path(records.path()) / ("Weapons/" + id + ".asset");
        std::filesystem::create_directories(file.parent_path());
        // Written through a temporary stream, so the record is complete on disk before the loader
        // opens it.
        std::ofstream(file) << record.dump();
        MasterData::MasterDataAssetSource source(records.path());
        auto weapon = std::make_shared<MasterData::WeaponMasterData>();
        // The record is filled in by the load, so the item must not be created before this wait is
        // over.
        Await(MasterData::MasterDataLoader::Load(source, "Weapons/" + id + ".asset", "WeaponMasterData", *weapon));
        return Battle::InGameItemFactory::CreateNewWeapon(weapon, 1, 1);
    }

    // Both directories belong to the fixture, since the catalog and the records in them are read
    // again while a test runs.
    TempDir assets;
    TempDir records;
    std::shared_ptr<GameObject> characterTemplate;
    Battle::GameEnvironment* environment = nullptr;
    CharacterBehaviour* character = nullptr;
};

TEST_F(CharacterBehaviourInitializeTest, InitializationTakesTheRecordLoadsTheBrainAndJoinsTheStage) {
    ASSERT_EQ(character->Composition()->CharacterBehaviour(), character) << "the composition knows its character";
    Battle::CharacterInitializationParameter parameter;
    parameter.Role = InGameCharacterRole::Survivor;
    parameter.MaxHp = 50;
    parameter.AttackDamageScale = 1.5f;
    parameter.StunTime = 3;
    parameter.PossessedMessage = "poem";
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    // Subscribed before Initialize to catch the first change. The expected list holds a single 50,
    // so setting the maximum and the actual value shows up as one event.
    auto actualChanges = Record(character->OnActualHpChanged());

    Await(character->Initialize(parameter));

    EXPECT_TRUE(character->IsInitialized());
    EXPECT_EQ(character->MaxHp(), 50);
    EXPECT_EQ(character->ActualHp(), 50);
    EXPECT_EQ(character->GhostHp(), 50);
    EXPECT_EQ(*actualChanges, (std::vector<std::int32_t>{50}));
    // The parameter's scale arrives as a correction within the fixture's limits of 0 to 10, so 1.5
    // is kept unchanged.
    EXPECT_FLOAT_EQ(character->AttackDamageParameterCorrection().Scale(), 1.5f);
    EXPECT_FLOAT_EQ(character->PossessedDamageRatio, 1.0f) << "kept without a value";
    EXPECT_EQ(character->PossessedMessage, "poem");
    EXPECT_FLOAT_EQ(character->StunTime, 3);
    ASSERT_NE(character->Brain(), nullptr);
    EXPECT_FALSE(character->Brain()->Thinking()) << "the brain is stopped once loaded";
    EXPECT_NE(character->Skill(), nullptr);
    EXPECT_FALSE(character->ControlEnabled());
    EXPECT_EQ(environment->characters(), (std::vector<CharacterBehaviour*>{character}));

    // The command loop runs from now on.
    character->StopAttackMotion();
    // Two frames are enough for the loop to take the queued command. The failed load at the end of
    // the file makes the same calls and keeps its command.
    RunFrames(2);
    EXPECT_EQ(character->QueuedCommandCount(), 0u);

    // The refusal comes back through the awaited result as an exception, which Failure hands over
    // for checking.
    auto failure = Failure(character->Initialize(parameter));
    EXPECT_TRUE(failure != nullptr) << "a second initialisation";

    Platform::Core::Object::Destroy(character->gameObject());
    // The character is gone from the stage's list after the next frame, so the check waits for
    // one.
    RunFrames(1);
    EXPECT_TRUE(environment->characters().empty()) << "a destroyed character leaves the stage";
}

// A killer playing with a divine beast hands its record to the territories flagged for it, and
// every character gets its HUD trackers.
TEST_F(CharacterBehaviourInitializeTest, AKillerHandsItsDivineBeastToFlaggedTerritoriesAndGetsItsTrackers) {
    auto own = std::make_shared<MasterData::MobMasterData>();
    auto beast = std::make_shared<MasterData::MobMasterData>();
    // Both territories start with the same record, and the flag is the difference between them
    // that decides which one is overridden.
    auto* flagged = GameObject::Create("Flagged")->AddComponent<Battle::Territory>();
    flagged->isOverrideDivineBeast = true;
    flagged->mobMasterData = own;
    auto* plain = GameObject::Create("Plain")->AddComponent<Battle::Territory>();
    plain->mobMasterData = own;
    // Started after the two territories exist and before the killer initialises; the result is not
    // awaited.
    environment->Build().Forget();

    Battle::CharacterInitializationParameter parameter;
    parameter.Role = InGameCharacterRole::Killer;
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    parameter.DivineMasterData = beast;
    Await(character->Initialize(parameter));

    // These compare shared pointers, so the flagged territory must hold the very record that was
    // passed in, not an equal copy.
    EXPECT_EQ(flagged->mobMasterData, beast);
    EXPECT_EQ(plain->mobMasterData, own);
    ASSERT_NE(character->CharacterTrackable, nullptr);
    EXPECT_EQ(character->CharacterTrackable->TrackerType(), Battle::TrackerType::Killer);
    // As a child of the character, the tracker moves along with it.
    EXPECT_EQ(character->CharacterTrackable->transform()->parent(), character->transform());
}

TEST_F(CharacterBehaviourInitializeTest, ReplicatedPoseReachesTheBodyOnlyOnceInitialised) {
    auto* body = dynamic_cast<Battle::SurvivorCharacterBody*>(character->Body());
    ASSERT_NE(body, nullptr);
    // Values sent this early are lost, not stored for later, which is why the same two calls are
    // repeated after Initialize.
    character->ReplicateGrounded(true);
    character->ReplicateVelocity({1, 0, 2});
    EXPECT_FALSE(body->Grounded) << "dropped before initialisation";
    EXPECT_EQ(body->Velocity, Platform::Math::Vector3());
    Battle::CharacterInitializationParameter parameter;
    // A brain key is all this test sets; the role and the maximum hit points keep their defaults.
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    Await(character->Initialize(parameter));
    character->ReplicateGrounded(true);
    character->ReplicateVelocity({1, 0, 2});
    EXPECT_TRUE(body->Grounded);
    EXPECT_EQ(body->Velocity, Platform::Math::Vector3(1, 0, 2));
}

TEST_F(CharacterBehaviourInitializeTest, TheWeaponsEventsReachTheCharacterWithItsAttackCorrection) {
    Battle::CharacterInitializationParameter parameter;
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    parameter.AttackDamageScale = 1.5f;
    Await(character->Initialize(parameter));
    // The weapon arrives after initialisation, and its events still have to find their way to the
    // character's streams.
    Await(character->Composition()->LoadWeapon(WeaponItem("Sword")));
    auto* weapon = dynamic_cast<InitializeTestWeapon*>(character->Weapon());
    ASSERT_NE(weapon, nullptr);
    auto attacks = Record(character->OnAttack());
    auto hits = Record(character->OnHit());
    auto triggers = Record(character->OnWeaponTriggered());

    // The character is its own target here, just to have a receiver to compare; no damage is dealt
    // by the event as such. 1.5 * 7 = 10.5 is rounded down to 10.
    weapon->PublishAttack(Battle::AttackParameter({character}, 7));
    ASSERT_EQ(attacks->size(), 1u);
    EXPECT_EQ(attacks->back().Damage, 10) << "floor(1.5 x 7)";
    EXPECT_EQ(attacks->back().Targets, (std::vector<Battle::IDamageReceiver*>{character}));
    weapon->PublishHit(Battle::HitParameter{});
    EXPECT_EQ(hits->size(), 1u);
    weapon->PublishTrigger(Battle::WeaponTriggerParameter{});
    EXPECT_EQ(triggers->size(), 1u);
    // Read before another frame runs, because the command loop would have emptied the queue by
    // then.
    EXPECT_EQ(character->QueuedCommandCount(), 1u) << "the attack motion is queued";
}

TEST_F(CharacterBehaviourInitializeTest, AimingAfterTheCameraFollowsTheInputAndTheBehindLook) {
    Battle::CharacterInitializationParameter parameter;
    parameter.BrainAssetRuntimeKey = kInitializeBrainAddress;
    Await(character->Initialize(parameter));
    auto* eye = character->characterEye;
    ASSERT_NE(eye, nullptr);
    character->AfterOverriddenCameraUpdate();
    EXPECT_EQ(character->QueuedCommandCount(), 0u) << "nothing without a weapon";

    Await(character->Composition()->LoadWeapon(WeaponItem("Gun")));
    // Lets the command loop clear anything still queued, so the counts below start from 0.
    RunFrames(2);
    character->transform()->SetPosition({2, 0, 3});
    // Set to something other than Default first; otherwise the reset by the next call could not be
    // seen.
    eye->CurrentFocus.FocusTargetType = Battle::FocusTargetType::Character;
    character->AfterOverriddenCameraUpdate();  // neither aiming nor required: unfocused
    EXPECT_EQ(eye->CurrentFocus.FocusTargetType, Battle::FocusTargetType::Default);
    // The character stands at (2, 0, 3), and one unit forward along z gives (2, 0, 4).
    EXPECT_EQ(eye->CurrentFocus.Position, Platform::Math::Vector3(2, 0, 4)) << "the object ahead by one";

    auto& input = character->CurrentInput();
    input.Aiming = true;
    input.Buttons.SetAttackPressed(true);
    character->SetControlEnabled(true);
    // Aiming, attack and control are all on at this point, so looking behind is the one thing that
    // holds the aim back.
    input.Buttons.SetBehindLookPressed(true);
    character->AfterOverriddenCameraUpdate();
    EXPECT_EQ(character->QueuedCommandCount(), 0u) << "looking behind: no aim";
    // Nothing else changes between the two calls, so the new command is due to the behind look
    // being released.
    input.Buttons.SetBehindLookPressed(false);
    character->AfterOverriddenCameraUpdate();
    EXPECT_EQ(character->QueuedCommandCount(), 1u) << "the attack button asks for the aim solver";
}

TEST_F(CharacterBehaviourInitializeTest, NoContextualActionWhileJumping) {
    auto* body = dynamic_cast<Battle::SurvivorCharacterBody*>(character->Body());
    ASSERT_NE(body, nullptr);
    auto actions = Record(character->OnContextualAction());
    // The flag is written straight into the ability, so no real jump has to be simulated.
    body->jumpAbility.Jumping = true;
    EXPECT_TRUE(character->IsJumping());
    character->DoContextualAction();
    EXPECT_TRUE(actions->empty());
    body->jumpAbility.Jumping = false;
    // Just one action is recorded after this call: the one asked for during the jump was dropped,
    // not delayed until landing.
    character->DoContextualAction();
    EXPECT_EQ(actions->size(), 1u);
}

// A brain the catalog does not hold is left out; the character still initialises without one.
TEST_F(CharacterBehaviourInitializeTest, AMissingBrainIsLeftOut) {
    Battle::CharacterInitializationParameter parameter;
    parameter.MaxHp = 10;
    // This address is absent from the catalog, which counts as having no brain. An address that
    // exists but leads to the wrong kind of object is an error, as the next test shows.
    parameter.BrainAssetRuntimeKey = "Test/NoSuchBrain.prefab";
    EXPECT_FALSE(Failure(character->Initialize(parameter)));
    EXPECT_TRUE(character->IsInitialized());
    EXPECT_EQ(character->Brain(), nullptr);
}

TEST_F(CharacterBehaviourInitializeTest, AFailedLoadLeavesTheCharacterUninitialised) {
    Battle::CharacterInitializationParameter parameter;
    parameter.MaxHp = 10;
    // An object that is no brain fails the load.
    parameter.BrainAssetRuntimeKey = kInitializeWeaponAddress;
    // The address is valid, but the template behind it carries a weapon and no CharacterBrain.
    auto failure = Failure(character->Initialize(parameter));
    EXPECT_TRUE(failure != nullptr);
    EXPECT_FALSE(character->IsInitialized());
    // Joining the stage does not happen when the load fails, so no half-prepared character is
    // listed there.
    EXPECT_TRUE(environment->characters().empty());
    // The command is accepted into the queue even now, but it stays there, which shows that the
    // loop starts only with a successful initialisation.
    character->StopAttackMotion();
    RunFrames(2);
    EXPECT_EQ(character->QueuedCommandCount(), 1u) << "no command loop";
}

}  // namespace
}  // namespace Orvik::Testing
