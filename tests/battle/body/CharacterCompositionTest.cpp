/*
 * Drives the loading of a character's weapon, brain, voice player and medical kit, and checks what
 * is held, replaced, left out or destroyed. The fixture registers a builder for each prefab
 * address, writes a catalog that ties addresses to GUIDs, and writes master data records as JSON
 * files, so items come through the loaders. A test makes an item from such a record, starts a
 * load, and then awaits it or steps frames to act while it is under way. A static counter tells
 * which weapon templates were instantiated and is cleared before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/battle/skill/MeleeWeapon.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/sound/VoicePlayer.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {
namespace {

using Platform::Assets::AssetReference;
using Role = MasterData::InGameCharacterRole;

// A held weapon whose hits a test can raise, and which counts the models made of each template.
std::string CompositionBaseName(const std::string& name) { return name.substr(0, name.find('(')); }

class CompositionTestWeapon : public Battle::MeleeWeapon {
public:
    CompositionTestWeapon() = default;
    CompositionTestWeapon(const CompositionTestWeapon& other) : MeleeWeapon(other) {}
    // One map serves all weapon instances and outlives a single test, hence the clear in SetUp.
    // Reading a name that was never counted inserts it with 0, so a check for "not made" needs no
    // lookup first.
    static std::map<std::string, int>& Made() {
        static std::map<std::string, int> made;
        return made;
    }
    // Raises the weapon's hit event directly, without a swing or a collision. The receiver may be
    // null, which stands for a hit that reached nobody who can take damage.
    void Hit(Battle::IDamageReceiver* receiver) {
        Battle::HitParameter hit;
        hit.Receiver = receiver;
        onHit.OnNext(hit);
    }

protected:
    void Awake() override {
        MeleeWeapon::Awake();
        // Counted under the name up to the first bracket, so that an instance called "A(Clone)"
        // adds to "A". A name without a bracket is used whole, because find then returns npos and
        // substr keeps everything.
        ++Made()[CompositionBaseName(gameObject()->name())];
    }
};

class CharacterCompositionTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        CompositionTestWeapon::Made().clear();
        weaponA = Template("Test/Weapons/A.prefab", [] { return WeaponTemplate("A"); });
        weaponB = Template("Test/Weapons/B.prefab", [] { return WeaponTemplate("B"); });
        weaponC = Template("Test/Weapons/C.prefab", [] { return WeaponTemplate("C"); });
        scope = Template("Test/Weapons/Scope.prefab", [] {
            auto root = GameObject::CreateTemplate("Scope");
            root->AddComponent<Battle::AimScope>();
            return root;
        });
        brain = Template("Test/Brain.prefab", [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<Battle::CharacterBrain>();
            return root;
        });
        voice = Template("Test/Voice.prefab", [] {
            auto root = GameObject::CreateTemplate("Voice");
            root->AddComponent<Sound::VoicePlayer>();
            return root;
        });
        kit = Template("Test/Weapons/Kit.prefab", [] {
            auto root = GameObject::CreateTemplate("Kit");
            root->AddComponent<Battle::MedicalKit>();
            return root;
        });
        c = MakeSurvivor({0, 0.1f, 0});
        c.driver->moving = false;
    }
    // The stage is torn down before the templates and the catalog it was loading from. The
    // registry, Addressables and the master data source are set through static calls and would
    // carry this test's settings into the next one if they were not reset here.
    void TearDown() override {
        BodyStageFixture::TearDown();
        for (const auto& [address, guid] : templates) Platform::Assets::TemplateRegistry::Unregister(address);
        Platform::Assets::Addressables::Configure({});
        MasterData::MasterDataAssetSource::UseFilesUnder("");
    }

    static std::shared_ptr<GameObject> WeaponTemplate(const std::string& name) {
        auto root = GameObject::CreateTemplate(name);
        root->AddComponent<CompositionTestWeapon>();
        return root;
    }

    // Registers the builder under the address and returns a reference by GUID. The catalog is
    // rewritten in full with all the templates so far and Addressables is configured again, so
    // each new template is known as soon as this returns.
    AssetReference Template(const std::string& address, Platform::Assets::TemplateRegistry::Builder builder) {
        char guid[33];
        // The GUID is the running number as 32 hex digits, so the first template gets 31 zeros and
        // a 1, and the seventh ends in 7. The buffer holds those 32 digits and the terminator.
        std::snprintf(guid, sizeof guid, "%032zx", templates.size() + 1);
        templates.emplace_back(address, guid);
        Platform::Assets::TemplateRegistry::Register(address, std::move(builder));
        nlohmann::json catalog = {{"catalogId", "CompositionTest"}, {"assets", nlohmann::json::array()}};
        for (const auto& [a, g] : templates) catalog["assets"].push_back({{"address", a}, {"guid", g}, {"type", "GameObject"}});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Configure is given the directory.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
        return AssetReference(guid);
    }

    // Writes a record to disk and reads it back through the loader, so the asset references are
    // resolved as they are for real data. The id names the file as well, so a second weapon with
    // the same id in one test overwrites the first record.
    std::shared_ptr<const MasterData::WeaponMasterData> Weapon(const std::string& id, const AssetReference& model,
                                                               const AssetReference& overlay = {}) {
        nlohmann::json record = {{"$type", "WeaponMasterData"}, {"id", id}, {"displayName", id},
                                 {"weaponTemplateAsset", model.AssetGUID()}, {"scopeUITemplateAsset", overlay.AssetGUID()}};
        auto file = std::filesystem::path(records.path()) / ("Weapons/" + id + ".asset");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << record.dump();
        MasterData::MasterDataAssetSource source(records.path());
        auto weapon = std::make_shared<MasterData::WeaponMasterData>();
        Await(MasterData::MasterDataLoader::Load(source, "Weapons/" + id + ".asset", "WeaponMasterData", *weapon));
        return weapon;
    }

    // Works as Weapon does, but with a fixed id and file name, so each call within a test
    // overwrites the same record.
    std::shared_ptr<Battle::InGameMedicalKitItem> Kit(const AssetReference& model) {
        nlohmann::json record = {{"$type", "MedicalKitMasterData"}, {"id", "kit"}, {"displayName", "kit"},
                                 {"medicalTemplateAsset", model.AssetGUID()}};
        auto file = std::filesystem::path(records.path()) / "Kits/kit.asset";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << record.dump();
        MasterData::MasterDataAssetSource source(records.path());
        auto master = std::make_shared<MasterData::MedicalKitMasterData>();
        Await(MasterData::MasterDataLoader::Load(source, "Kits/kit.asset", "MedicalKitMasterData", *master));
        return Battle::InGameItemFactory::CreateNewMedicalKit(master, 1, 1);
    }

    std::shared_ptr<Battle::InGameWeaponItem> Item(const std::string& id, const AssetReference& model,
                                                   const AssetReference& overlay = {}) {
        return Battle::InGameItemFactory::CreateNewWeapon(Weapon(id, model, overlay), 1, 1);
    }

    std::string HeldName() const {
        auto* weapon = c.composition->Weapon();
        // An empty hand gives "(none)" and not a null dereference, so a failed comparison prints
        // something readable.
        return weapon ? CompositionBaseName(weapon->gameObject()->name()) : "(none)";
    }

    // Two separate roots: one holds the Addressables catalog, the other the master data records.
    TempDir assets, records;
    // Address and GUID of each registered template. The size numbers the next GUID, the whole list
    // goes into the catalog, and TearDown uses it to unregister.
    std::vector<std::pair<std::string, std::string>> templates;
    AssetReference weaponA, weaponB, weaponC, scope, brain, voice, kit;
    BodyTestCharacter c;
};

TEST_F(CharacterCompositionTest, QuickLoadsEndOnTheLastAndTheHeldModelCarriesItsOwnItem) {
    auto a = Item("a", weaponA), b = Item("b", weaponB), third = Item("c", weaponC);
    int changes = 0;
    c.composition->OnWeaponChanged().Subscribe([&](auto) { ++changes; });
    // Three loads with no tick between them: the running one is none yet, so only the last runs.
    auto first = c.composition->LoadWeapon(a);
    auto second = c.composition->LoadWeapon(b);
    auto last = c.composition->LoadWeapon(third);
    Await(last);
    // A load that was dropped still has to complete, or a caller awaiting it would wait forever.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(HeldName(), "C");
    EXPECT_EQ(c.composition->Weapon()->AttachedWeaponItem(), third) << "the held model's item, not a dropped load's";
    EXPECT_EQ(CompositionTestWeapon::Made()["A"], 0);
    EXPECT_EQ(CompositionTestWeapon::Made()["B"], 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(CharacterCompositionTest, ARunningLoadFinishesAndTheNextReplacesIt) {
    auto a = Item("a", weaponA), b = Item("b", weaponB);
    auto first = c.composition->LoadWeapon(a);
    c.composition->OnWeaponChanged().Subscribe([&](auto) {});
    // Let the first job start: the queue runs it on its next tick.
    ASSERT_TRUE(RunUntil([&] { return CompositionTestWeapon::Made()["A"] > 0; }, 60));
    auto second = c.composition->LoadWeapon(b);
    Platform::Core::Ref<Battle::AbstractWeapon> firstModel;
    // The condition also watches for A being held, because its model can only be caught between
    // its own attachment and the arrival of B.
    ASSERT_TRUE(RunUntil([&] {
        if (!firstModel && HeldName() == "A") firstModel = c.composition->Weapon();
        return second.IsCompleted();
    }, 120));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(CompositionTestWeapon::Made()["A"], 1);
    // The polls may miss the time in which A is held. The reference is then empty and the count of
    // B has to carry the check.
    EXPECT_TRUE(static_cast<bool>(firstModel) || CompositionTestWeapon::Made()["B"] == 1);
    EXPECT_EQ(HeldName(), "B");
    EXPECT_EQ(c.composition->Weapon()->AttachedWeaponItem(), b);
    RunFrames(1);
    EXPECT_FALSE(firstModel) << "the first model was destroyed";
}

TEST_F(CharacterCompositionTest, DestroyingTheCharacterMidLoadAttachesNothing) {
    auto a = Item("a", weaponA);
    int changes = 0;
    c.composition->OnWeaponChanged().Subscribe([&](auto) { ++changes; });
    auto load = c.composition->LoadWeapon(a);
    // A Ref turns false once its object is destroyed, so it can be tested after the character is
    // gone, when a raw pointer could not.
    Platform::Core::Ref<GameObject> body = c.body->gameObject();
    // One frame lets the queue take up the job, so that the destruction below hits a load already
    // started and not one still waiting.
    RunFrames(1);
    Platform::Core::Object::Destroy(c.object);
    RunFrames(10);
    EXPECT_EQ(changes, 0) << "nothing attached";
    EXPECT_FALSE(body);
    // The load ends even though its character is gone; an awaiting caller is released without
    // anything having been attached.
    EXPECT_TRUE(load.IsCompleted());
}

TEST_F(CharacterCompositionTest, AReplacedBrainIsDestroyedAndItsThinkingCarriesOver) {
    Await(c.composition->LoadBrain(brain.GetRuntimeKey()));
    auto* first = c.composition->Brain();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Thinking()) << "the first brain does not start by itself";
    first->StartThinking();
    // Thinking does not have to change within the call to StartThinking, so the state is polled
    // for up to 30 frames.
    ASSERT_TRUE(RunUntil([&] { return first->Thinking(); }, 30));
    Platform::Core::Ref<GameObject> old = first->gameObject();
    // The raw pointer is used only as the key for the tracking query in the callback below, while
    // the object still exists. The Ref is what later tells that it was freed.
    auto* oldObject = first->gameObject();
    auto replace = c.composition->LoadBrain(brain.GetRuntimeKey());
    // Still within the frame of the replacement, before the object is freed: the loader has let go
    // of its handle, so the content layer no longer tracks the old brain.
    bool stillTracked = true;
    // ReleaseInstance answers whether the instance was still tracked, so false is the wanted
    // result. Since the flag starts as true, the check also fails if this callback never runs.
    replace.OnCompleted([&] { stillTracked = Platform::Assets::Addressables::ReleaseInstance(oldObject); });
    Await(replace);
    EXPECT_FALSE(stillTracked) << "destroyed through the loader";
    auto* second = c.composition->Brain();
    ASSERT_NE(second, first);
    RunFrames(2);
    EXPECT_FALSE(old) << "the old brain is gone";
    EXPECT_TRUE(RunUntil([&] { return second->Thinking(); }, 30));
    EXPECT_EQ(second->Character(), c.character);

    // The opposite state has to carry over as well, so the second brain is fully stopped before it
    // is replaced in turn.
    second->StopThinking();
    ASSERT_TRUE(RunUntil([&] { return !second->Thinking(); }, 30));
    Await(c.composition->LoadBrain(brain.GetRuntimeKey()));
    RunFrames(5);
    EXPECT_FALSE(c.composition->Brain()->Thinking()) << "a stopped brain's successor stays stopped";
}

TEST_F(CharacterCompositionTest, AVoicePlayerNeedsABody) {
    auto bare = GameObject::Create("Bare")->AddComponent<Battle::CharacterComposition>();
    auto failure = Failure(bare->LoadVoicePlayer(voice));
    ASSERT_TRUE(failure);
    try {
        // The failure arrives as a stored exception, and rethrowing it is the way to get at its
        // message.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Load Body first"), std::string::npos);
    }
    Await(c.composition->LoadVoicePlayer(voice));
    ASSERT_NE(c.composition->VoicePlayer(), nullptr);
    EXPECT_EQ(c.composition->VoicePlayer()->transform()->parent(), c.object->transform()) << "not a child of the eye";
}

// Brains and voice players the catalog does not hold leave the character without that part, said
// once each, instead of failing the character's whole load; a brain already held stays.
TEST_F(CharacterCompositionTest, ABrainOrVoicePlayerThatCannotBeMadeIsLeftOutWithAWarning) {
    std::vector<std::string> warnings;
    // Keeps only warnings that carry this component's tag, so that messages from other parts of
    // the engine do not disturb the count.
    const int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        if (entry.type == Platform::Core::LogType::Warning && entry.message.find("[CharacterComposition]") != std::string::npos)
            warnings.push_back(entry.message);
    });
    EXPECT_FALSE(Failure(c.composition->LoadBrain(Platform::Assets::RuntimeKey("Test/Missing/Brain"))));
    EXPECT_EQ(c.composition->Brain(), nullptr);
    EXPECT_FALSE(Failure(c.composition->LoadVoicePlayer(AssetReference("Test/Missing/Voice"))));
    EXPECT_EQ(c.composition->VoicePlayer(), nullptr);

    Await(c.composition->LoadBrain(brain.GetRuntimeKey()));
    auto* held = c.composition->Brain();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(Failure(c.composition->LoadBrain(Platform::Assets::RuntimeKey("Test/Missing/Brain"))));
    EXPECT_EQ(c.composition->Brain(), held);
    // The sink writes into the local vector, so it has to be removed before that vector goes away.
    Platform::Core::Debug::RemoveSink(sink);
    // One warning for each failed load: the missing brain, the missing voice player, and the
    // missing brain again while another is held. The successful load between them adds none.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("brain Test/Missing/Brain"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("voice player Test/Missing/Voice"), std::string::npos) << warnings[1];
}

TEST_F(CharacterCompositionTest, HitsOnTheKillerAreNotToldOnward) {
    Await(c.composition->LoadWeapon(Item("a", weaponA)));
    auto* weapon = dynamic_cast<CompositionTestWeapon*>(c.composition->Weapon());
    ASSERT_NE(weapon, nullptr);
    int hits = 0;
    c.composition->OnHit().Subscribe([&](const Battle::HitParameter&) { ++hits; });
    auto killer = MakeSurvivor({5, 0.1f, 0}, Role::Killer);
    auto immortal = MakeSurvivor({8, 0.1f, 0}, Role::ImmortalKiller);
    auto survivor = MakeSurvivor({11, 0.1f, 0}, Role::Survivor);
    weapon->Hit(killer.character);
    EXPECT_EQ(hits, 0);
    weapon->Hit(immortal.character);
    weapon->Hit(survivor.character);
    weapon->Hit(nullptr);
    // Only the Killer's hit is held back. The ImmortalKiller, the Survivor and the hit without a
    // receiver are passed on, which makes three.
    EXPECT_EQ(hits, 3);
}

TEST_F(CharacterCompositionTest, OnlyTheLocallyControlledCharacterHoldsAScopeOverlay) {
    Await(c.composition->LoadWeapon(Item("a", weaponA, scope)));
    EXPECT_FALSE(c.composition->HasScopeUI());
    c.composition->SetAiming(true);  // nothing to show

    // Control is enabled before the load that is expected to bring an overlay; the load above had
    // the same scope reference but no local control and brought none.
    c.character->SetControlEnabled(true);
    Await(c.composition->LoadWeapon(Item("b", weaponB, scope)));
    ASSERT_TRUE(c.composition->HasScopeUI());
    c.composition->SetAiming(false);
    EXPECT_FALSE(c.composition->ScopeUI()->gameObject()->activeSelf());
    Await(c.composition->LoadWeapon(Item("c", weaponC)));
    EXPECT_FALSE(c.composition->HasScopeUI()) << "no overlay reference, no overlay";
}

TEST_F(CharacterCompositionTest, WithoutADefaultWeaponTheHeldModelGoesAtOnce) {
    Await(c.composition->LoadWeapon(Item("a", weaponA)));
    ASSERT_NE(c.composition->Weapon(), nullptr);
    auto unload = c.composition->LoadDefaultWeapon();
    // No frame runs between the call and these checks: without a default weapon there is nothing
    // to load, so the task comes back completed and the hand is already empty.
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_EQ(c.composition->Weapon(), nullptr);

    c.composition->SetDefaultWeapon(Weapon("default", weaponB));
    // With an empty hand, setting the default weapon is enough to get it loaded. There is no task
    // to await here, so the test polls for the model.
    ASSERT_TRUE(RunUntil([&] { return c.composition->Weapon() != nullptr; }, 60));
    EXPECT_EQ(HeldName(), "B");
    EXPECT_EQ(c.composition->Weapon()->AttachedWeaponItem(), c.composition->DefaultWeapon());
}

}  // namespace
}  // namespace Orvik::Testing

namespace Orvik::Testing {
namespace {

TEST_F(CharacterCompositionTest, AHeldMedicalKitCarriesTheDefaultWeaponItemAndOverlay) {
    c.character->SetControlEnabled(true);
    c.composition->SetDefaultWeapon(Weapon("default", weaponA, scope));
    ASSERT_TRUE(RunUntil([&] { return c.composition->Weapon() != nullptr; }, 60));
    // The kit sits in the same slot as a weapon but brings neither a weapon item nor an overlay in
    // its record. Both come from the default weapon, which is why that one is set and loaded
    // first.
    Await(c.composition->LoadMedicalKit(Kit(kit)));
    ASSERT_NE(dynamic_cast<Battle::MedicalKit*>(c.composition->Weapon()), nullptr);
    EXPECT_EQ(c.composition->Weapon()->AttachedWeaponItem(), c.composition->DefaultWeapon());
    EXPECT_TRUE(c.composition->HasScopeUI()) << "the default weapon's overlay";
}

}  // namespace
}  // namespace Orvik::Testing
