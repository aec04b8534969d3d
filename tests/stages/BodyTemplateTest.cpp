/*
 * Checks the shipped body templates against the master data that names them, and the template
 * parser against broken documents. BodyAddressesOfMasterData gathers the addresses with their
 * expected kinds; the fixture registers the templates, and the tests build them by address,
 * instantiate them and inspect the components. Builders for a kind are global, so the two tests
 * that set them take them out again. The refusal tests do without the engine: they change one
 * valid document in one place and look for a fragment of the error's text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/physics/SphereCollider.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/network/BodyTemplateAsset.h"
#include "src/network/BodyTemplates.h"
#include "src/network/CharacterBodyTemplate.h"
#include "platform/navigation/NavMesh.h"
#include "src/network/StageColliders.h"
#include "src/network/StageNavigation.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Network::BodyKind;
using Network::BodyTemplateAsset;
using Network::StageAssetException;
using nlohmann::json;

// A missing, empty or malformed file makes the parse throw, which fails the calling test instead
// of passing on an empty record.
json BodyRead(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Every body address the master data names, with the kind of body it must be.
std::map<std::string, BodyKind> BodyAddressesOfMasterData() {
    // Characters are read first because a skin holds just the address of its character, and its
    // role is looked up from there. The role "Killer" gives a killer body, every other role a
    // survivor. Records that share a body fall into one entry, whose kind is set by the last one
    // read.
    const auto root = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets";
    std::map<std::string, BodyKind> bodies;
    std::map<std::string, std::string> characterRoles;  // character asset address to role
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Character")) {
        auto record = BodyRead(entry.path());
        // The key is rebuilt from the file name to equal the address a skin holds: a file A.json
        // becomes "MasterData/Character/A.json".
        characterRoles["MasterData/Character/" + entry.path().filename().string()] = record["role"];
        bodies[record["bodyTemplateAsset"]] = record["role"] == "Killer" ? BodyKind::Killer : BodyKind::Survivor;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Skin")) {
        auto record = BodyRead(entry.path());
        // A skin whose character has no file makes at() throw, so a dangling reference fails the
        // test and is not counted as a survivor.
        const auto& role = characterRoles.at(record["characterMasterData"]);
        bodies[record["bodyTemplateAsset"]] = role == "Killer" ? BodyKind::Killer : BodyKind::Survivor;
        // The member is optional. Reading it without asking first would insert a null, and turning
        // that into an address throws.
        if (record.contains("immortalKillerBodyTemplateAsset")) bodies[record["immortalKillerBodyTemplateAsset"]] = BodyKind::ImmortalKiller;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/ImmortalKiller"))
        bodies[BodyRead(entry.path())["bodyTemplateAsset"]] = BodyKind::ImmortalKiller;
    for (const auto& entry : std::filesystem::directory_iterator(root / "MasterData/Mob")) {
        // WalkingMob stands for both mob kinds in this map, so users of the map must accept
        // FloatingMob for it as well.
        auto record = BodyRead(entry.path());
        // Mobs walk or float; either is a mob body.
        bodies[record["bodyTemplateAsset"]] = BodyKind::WalkingMob;
    }
    return bodies;
}

class BodyTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Animator controllers load from the shipped catalog.
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = Platform::Resources::Resources::Root();
        Platform::Assets::Addressables::Configure(settings);
        // The tests find their builders through this registration. The agent types are needed too,
        // as the first test looks up the agent type name of each body among the navigation
        // settings.
        Network::BodyTemplates::Register();
        Network::StageNavigation::RegisterAgentTypes();
    }
    void TearDown() override {
        Network::BodyTemplates::Unregister();
        EngineFixture::TearDown();
        // Back to default settings, so that the assets root set above does not carry over into
        // later tests.
        Platform::Assets::Addressables::Configure({});
    }
};

TEST_F(BodyTemplateTest, EveryBodyTheMasterDataNamesBuildsAtItsAddress) {
    auto bodies = BodyAddressesOfMasterData();
    // Keeps the loop from passing on next to nothing if the master data folders were almost empty.
    ASSERT_GE(bodies.size(), 10u);
    const int hitLayer = Network::StageLayer("Character Hit");
    for (const auto& [address, kind] : bodies) {
        SCOPED_TRACE(address);
        auto builder = Platform::Assets::TemplateRegistry::Find(address);
        ASSERT_TRUE(builder) << "no template";
        auto body = builder();
        // The checks run on a copy of the template, so they also show that anchors, bones and
        // materials survive instantiation. The template is owned by body, which therefore has to
        // live until the copy is made.
        auto* instance = Platform::Core::Instantiate(body.get());
        auto* description = instance->GetComponent<Network::CharacterBodyTemplate>();
        ASSERT_NE(description, nullptr);
        if (kind == BodyKind::WalkingMob)
            EXPECT_TRUE(description->kind == BodyKind::WalkingMob || description->kind == BodyKind::FloatingMob);
        else
            EXPECT_EQ(description->kind, kind);
        for (const auto& anchor : Network::BodyAnchorNames()) EXPECT_NE(description->Anchor(anchor), nullptr) << anchor;
        // A capsule's height includes its two round ends, so it cannot be less than twice the
        // radius: a radius of 0.3 needs a height of at least 0.6.
        EXPECT_GE(description->controllerHeight, 2 * description->controllerRadius);
        // A body's agent type is one the navigation knows, or it would silently fall back to the first.
        bool knownAgentType = false;
        // Settings are counted by index, but their name is reached through the agent type id. One
        // match is enough to set the flag, and with no settings registered it stays false.
        for (int i = 0; i < Platform::Navigation::NavMesh::GetSettingsCount(); ++i)
            knownAgentType |= Platform::Navigation::NavMesh::GetSettingsNameFromID(
                                  Platform::Navigation::NavMesh::GetSettingsByIndex(i).agentTypeID) == description->navMeshAgentTypeName;
        EXPECT_TRUE(knownAgentType) << description->navMeshAgentTypeName;
        // The animator plays its controller over the skeleton; the skinned body follows that skeleton.
        auto animators = instance->GetComponentsInChildren<Platform::Animation::Animator>();
        ASSERT_EQ(animators.size(), 1u);
        EXPECT_NE(animators[0]->runtimeAnimatorController, nullptr);
        EXPECT_TRUE(animators[0]->transform()->IsChildOf(description->Anchor("meshRoot")));
        auto renderers = instance->GetComponentsInChildren<Platform::Render::SkinnedMeshRenderer>();
        ASSERT_EQ(renderers.size(), 1u);
        EXPECT_FALSE(renderers[0]->sharedMaterials().empty());
        ASSERT_NE(renderers[0]->rootBone(), nullptr);
        // The eye has to hang below the skeleton's root bone, or it would stay behind when an
        // animation moves the head.
        EXPECT_TRUE(description->Anchor("eye")->IsChildOf(renderers[0]->rootBone()));
        // The head carries a hit point on the hit layer.
        auto* head = description->Anchor("eye")->parent();
        EXPECT_EQ(head->gameObject()->name(), "Head");
        EXPECT_EQ(head->gameObject()->layer(), hitLayer);
        EXPECT_NE(head->gameObject()->GetComponent<Platform::Physics::SphereCollider>(), nullptr);
    }
}

TEST_F(BodyTemplateTest, TheIndexListsNoBodyTwiceAndEveryFileReads) {
    std::set<std::string> addresses;
    const auto folder = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets/Bodies";
    for (const auto& entry : Network::BodyTemplates::Entries()) {
        // The second member of insert's result is false when the address was there already, which
        // is how a duplicate shows.
        EXPECT_TRUE(addresses.insert(entry.address).second) << entry.address;
        // Load throws on a file it refuses, so an index entry is read here even if no master data
        // names it.
        EXPECT_NO_THROW(BodyTemplateAsset::Load((folder / entry.file).string())) << entry.file;
    }
    // Comparing sizes is enough together with the test above: it finds a template for every named
    // address, so with none missing an equal count leaves no room for an extra one.
    EXPECT_EQ(addresses.size(), BodyAddressesOfMasterData().size()) << "a template nothing names";
}

TEST_F(BodyTemplateTest, TheBuilderOfABodysKindCompletesItsTemplate) {
    std::vector<std::string> built;
    // The builder leaves two traces, the asset's name in the list and a renderer on the root, so
    // the test can tell both that it ran and on which body.
    Network::BodyTemplates::SetKindBuilder(BodyKind::ImmortalKiller, [&](Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
        built.push_back(asset.name);
        root.AddComponent<Platform::Render::MeshRenderer>();
    });
    auto immortal = Platform::Assets::TemplateRegistry::Find("Assets/Orvik/Characters/Gouka/Body")();
    // Built while the immortal builder is still set, so the renderer missing from it shows that
    // builders are picked by kind.
    auto survivor = Platform::Assets::TemplateRegistry::Find("Assets/Orvik/Characters/Aoi/Body")();
    // An empty function removes the builder. This must happen before the test ends, because the
    // lambda refers to the local list.
    Network::BodyTemplates::SetKindBuilder(BodyKind::ImmortalKiller, {});
    EXPECT_EQ(built, std::vector<std::string>{"GoukaBody"});
    EXPECT_NE(immortal->GetComponent<Platform::Render::MeshRenderer>(), nullptr);
    EXPECT_EQ(survivor->GetComponent<Platform::Render::MeshRenderer>(), nullptr);
}

// With the battle side's builders, every shipped body is made with the body of its kind, pointing at
// the anchors of its own copy (not of the template), with its agent type and fields of view of its own.
TEST_F(BodyTemplateTest, TheBattleSidesBuildersGiveEveryShippedBodyTheBodyOfItsKind) {
    // Ties the builders to a scope, so that they are uninstalled even when a failed assertion
    // leaves the test early. Holding it by unique_ptr lets the test uninstall them before its end
    // and look at the result.
    struct Installed {
        Installed() { Battle::BodyKindBuilders::Install(); }
        ~Installed() { Battle::BodyKindBuilders::Uninstall(); }
    };
    auto installed = std::make_unique<Installed>();
    // A dynamic_cast also accepts derived classes, so these ask for the class or a descendant of
    // it. Looking up a kind that is not listed throws and fails the test.
    const std::map<BodyKind, std::function<bool(Battle::AbstractCharacterBody*)>> isOfKind = {
        {BodyKind::Survivor, [](auto* b) { return dynamic_cast<Battle::SurvivorCharacterBody*>(b) != nullptr; }},
        {BodyKind::Killer, [](auto* b) { return dynamic_cast<Battle::KillerCharacterBody*>(b) != nullptr; }},
        {BodyKind::WalkingMob, [](auto* b) { return dynamic_cast<Battle::MobRunnerCharacterBody*>(b) != nullptr; }},
        {BodyKind::FloatingMob, [](auto* b) { return dynamic_cast<Battle::MobFloaterCharacterBody*>(b) != nullptr; }},
        {BodyKind::ImmortalKiller, [](auto* b) { return dynamic_cast<Battle::ImmortalKillerCharacterBody*>(b) != nullptr; }},
    };
    std::set<BodyKind> kindsSeen;
    // The kind from the master data is not used in this loop, since it says WalkingMob for
    // floating mobs too; the kind in the template's description chooses the check.
    for (const auto& [address, kind] : BodyAddressesOfMasterData()) {
        SCOPED_TRACE(address);
        auto body = Platform::Assets::TemplateRegistry::Find(address)();
        auto* first = Platform::Core::Instantiate(body.get());
        // The second copy of the same template is there for comparison with the first, to find
        // objects that the two would share.
        auto* second = Platform::Core::Instantiate(body.get());
        auto* description = first->GetComponent<Network::CharacterBodyTemplate>();
        auto* made = first->GetComponent<Battle::AbstractCharacterBody>();
        ASSERT_NE(made, nullptr);
        kindsSeen.insert(description->kind);
        EXPECT_TRUE(isOfKind.at(description->kind)(made));
        // Body and description come from the same copy. Equality alone would also hold if both
        // still pointed into the template, which is why the eye's place under this copy is checked
        // further down.
        EXPECT_EQ(made->Eye(), description->Anchor("eye"));
        EXPECT_EQ(made->MeshRoot(), description->Anchor("meshRoot"));
        EXPECT_EQ(made->weaponRoot.get(), description->Anchor("weaponRoot"));
        EXPECT_EQ(made->CameraFollowTargetTransform(), description->Anchor("cameraFollowTarget"));
        EXPECT_EQ(made->CameraLookAtTargetTransform(), description->Anchor("cameraLookAtTarget"));
        EXPECT_EQ(made->WeaponSoundPivot(), description->Anchor("weaponSoundPivot"));
        EXPECT_TRUE(made->Eye()->IsChildOf(first->transform())) << "an anchor of the template, not of this body";
        EXPECT_EQ(made->NavMeshAgentTypeName(), description->navMeshAgentTypeName);
        if (description->kind == BodyKind::WalkingMob) {
            // The walking mob plays through its own copy of the front, over its own animator.
            auto* front = dynamic_cast<Battle::PossessionableCharacterAnimationController*>(made->CharacterAnimationController());
            ASSERT_NE(front, nullptr);
            EXPECT_TRUE(front->transform()->IsChildOf(first->transform()));
            ASSERT_NE(front->normal, nullptr);
            EXPECT_EQ(front->normal->animator, first->GetComponentInChildren<Platform::Animation::Animator>());
        }
        auto* other = second->GetComponent<Battle::AbstractCharacterBody>();
        // Pairs the same field of view of the two copies. Equal pointers would mean that a change
        // made for one body also changes the other.
        for (auto [mine, theirs] : {std::pair{made->EyeFieldOfView(), other->EyeFieldOfView()},
                                    std::pair{made->TargetDetectionFieldOfView(), other->TargetDetectionFieldOfView()},
                                    std::pair{made->EarFieldOfView(), other->EarFieldOfView()}}) {
            ASSERT_NE(mine, nullptr);
            EXPECT_NE(mine, theirs) << "a field of view shared between bodies";
        }
    }
    // Kinds outside the map have already failed at the lookup, so equal sizes mean that all five
    // kinds were built.
    EXPECT_EQ(kindsSeen.size(), isOfKind.size()) << "a kind the shipped bodies do not cover";
    // From here on templates must come out plain again: the one built next has no battle body.
    installed.reset();
    auto bare = Platform::Assets::TemplateRegistry::Find("Assets/Orvik/Characters/Aoi/Body")();
    EXPECT_EQ(bare->GetComponent<Battle::AbstractCharacterBody>(), nullptr);
}

// A valid document that each refusal test gets as its own copy. Bones are named by their path,
// such as "Root/Head", and the cases below rely on these names. In such lists nlohmann makes an
// object of pairs that begin with text and an array of everything else, hence the extra braces
// around a single bone or collider.
json BodyMinimal() {
    return {{"$type", "BodyTemplate"},
            {"name", "TestBody"},
            {"kind", "Survivor"},
            {"navMeshAgentTypeName", "Humanoid"},
            {"controller", {{"radius", 0.3}, {"height", 1.7}}},
            {"animator", {{"bone", "Root"}, {"controller", "Assets/Orvik/Animation/Survivor.controller"}}},
            {"bones", {{{"name", "Root"}, {"children", {{{"name", "Head"}, {"position", {0, 1.6, 0}}}}}}}},
            {"anchors",
             {{"eye", "Root/Head"},
              {"meshRoot", "Root"},
              {"weaponRoot", "Root"},
              {"cameraFollowTarget", "Root"},
              {"cameraLookAtTarget", "Root/Head"},
              {"weaponSoundPivot", "Root"}}},
            {"colliders", {{{"bone", "Root/Head"}, {"shape", "Sphere"}, {"radius", 0.12}}}}};
}

// One way to break the document. The name becomes part of the test's name, so it must be unique
// and hold no spaces or punctuation; the message is a fragment that the error has to contain.
struct BodyBadCase {
    const char* name;
    std::function<void(json&)> change;
    const char* message;
};

class BodyRefusalTest : public ::testing::TestWithParam<BodyBadCase> {};

TEST_P(BodyRefusalTest, IsRefusedWithAClearError) {
    auto doc = BodyMinimal();
    // Parsing the unchanged document first proves that a refusal further down is due to the
    // change.
    EXPECT_NO_THROW(BodyTemplateAsset::Parse(doc.dump(), "body.json"));
    GetParam().change(doc);
    try {
        BodyTemplateAsset::Parse(doc.dump(), "body.json");
        // Reached when the parser let the document through. An exception of another type is not
        // caught below and fails the test as well, so only a StageAssetException counts as a
        // refusal.
        FAIL() << "accepted";
    } catch (const StageAssetException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Several cases expect the same fragment, such as "is no bone", so the case name tells which
// reference was broken. TooLarge fills the name alone with MaxBytes characters, and the rest of
// the document then takes it over the limit.
INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyRefusalTest,
    ::testing::Values(BodyBadCase{"TypeNotText", [](json& d) { d["$type"] = 7; }, "$type"},
                      BodyBadCase{"UnknownKind", [](json& d) { d["kind"] = "Ghost"; }, "unknown kind"},
                      BodyBadCase{"AnchorOnNoBone", [](json& d) { d["anchors"]["eye"] = "Root/Eye"; }, "is no bone"},
                      BodyBadCase{"MissingAnchor", [](json& d) { d["anchors"].erase("weaponRoot"); }, "no weaponRoot"},
                      BodyBadCase{"AnimatorOnNoBone", [](json& d) { d["animator"]["bone"] = "Root/Model"; }, "is no bone"},
                      BodyBadCase{"ColliderOnNoBone", [](json& d) { d["colliders"][0]["bone"] = "Tail"; }, "is no bone"},
                      BodyBadCase{"MeshHitCollider",
                                  [](json& d) {
                                      // Three points and one triangle over them form a complete
                                      // mesh, so that the shape itself is left as the reason to
                                      // refuse it.
                                      d["colliders"][0] = {{"bone", "Root"}, {"shape", "Mesh"}, {"vertices", {0, 0, 0, 1, 0, 0, 0, 1, 0}},
                                                           {"triangles", {0, 1, 2}}};
                                  },
                                  "primitives"},
                      BodyBadCase{"ControllerFlatterThanWide", [](json& d) { d["controller"] = {{"radius", 1.0}, {"height", 1.5}}; }, "lower"},
                      BodyBadCase{"ControllerOutOfRange", [](json& d) { d["controller"]["radius"] = 50; }, "out of range"},
                      BodyBadCase{"BonesTooDeep",
                                  [](json& d) {
                                      // Built from the inside out: each pass wraps the chain so
                                      // far in a new parent. MaxBoneDepth + 1 wraps around the
                                      // leaf give MaxBoneDepth + 2 levels, which is too deep
                                      // whether the top bone counts as 0 or as 1.
                                      json bone = {{"name", "Leaf"}};
                                      for (int i = 0; i < Network::BodyTemplateLimits::MaxBoneDepth + 1; ++i)
                                          bone = {{"name", "B" + std::to_string(i)}, {"children", {bone}}};
                                      // Added beside "Root" and not in its place, so the paths
                                      // used by anchors, animator and collider still lead to
                                      // bones.
                                      d["bones"].push_back(bone);
                                  },
                                  "bones nest deeper"},
                      BodyBadCase{"TooLarge", [](json& d) { d["name"] = std::string(Network::BodyTemplateLimits::MaxBytes, 'x'); }, "larger than"},
                      BodyBadCase{"BadColor",
                                  [](json& d) {
                                      d["renderers"] = {{{"bone", "Root"},
                                                         {"materials", {{{"name", "A"}, {"shader", "S"}, {"color", {1, 1, 1, 7}}}}}}};
                                  },
                                  "out of range"},
                      BodyBadCase{"PartsUnknownMember", [](json& d) { d["parts"] = {{"tail", true}}; }, "tail"},
                      BodyBadCase{"PartsUnknownClothing", [](json& d) { d["parts"] = {{"soundBody", "Silk"}}; }, "unknown clothing"},
                      BodyBadCase{"PartsEffectScaleOutOfRange", [](json& d) { d["parts"] = {{"effectScale", 50}}; }, "out of range"},
                      BodyBadCase{"PartsEffectCenterOnNoBone", [](json& d) { d["parts"] = {{"effectCenter", "Root/Chest"}}; }, "is no bone"},
                      // The face is drawn on a skinned mesh: a bone without one, or with a plain mesh, has no face.
                      BodyBadCase{"PartsFaceWithoutRenderer", [](json& d) { d["parts"] = {{"face", "Root/Head"}}; }, "no skinned renderer"},
                      BodyBadCase{"PartsFaceOnPlainMesh",
                                  [](json& d) {
                                      // The head now has a renderer, but a plain one, which sets
                                      // this case apart from the previous one, where it has none.
                                      d["renderers"] = {{{"bone", "Root/Head"}, {"materials", {{{"name", "A"}, {"shader", "S"}}}}}};
                                      d["parts"] = {{"face", "Root/Head"}};
                                  },
                                  "no skinned renderer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
