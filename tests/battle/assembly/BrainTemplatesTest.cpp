/*
 * These tests check brain templates from the JSON on disk to the finished character part. The
 * fixture-based tests use the shipped assets: addresses found in the master data are looked up in
 * the brain index, loaded as settings, built through the template registry and instantiated, and
 * the copy is compared with the settings. The parser tests need no engine and feed text straight
 * to Parse and ParseIndex, checking accepted values, defaults and the wording of refusals. The
 * fixture-based tests rely on tasks, asset settings and templates being registered in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/behaviortree/SharedVariable.h"
#include "platform/behaviortree/TreeAsset.h"
#include "platform/behaviortree/TreeComponent.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "src/battle/assembly/BrainTemplates.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"
#include "src/network/StageAsset.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::BrainTemplates;
using Network::StageAssetException;
using Platform::BehaviorTree::VariableKind;
using nlohmann::json;

// A file that is missing or malformed makes json::parse throw, which fails the calling test
// instead of yielding an empty record.
json BrainTemplatesRead(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Every brain address the master data names (characters, mobs, immortal killers).
std::set<std::string> BrainAddressesOfMasterData() {
    // The set merges brains shared by several records and makes the unspecified order of
    // directory_iterator irrelevant. Records without a brainTemplateAsset are skipped, while one
    // that isn't a string throws.
    const auto root = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets/MasterData";
    std::set<std::string> brains;
    for (const char* folder : {"Character", "Mob", "ImmortalKiller"})
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            auto record = BrainTemplatesRead(entry.path());
            if (record.contains("brainTemplateAsset")) brains.insert(record["brainTemplateAsset"].get<std::string>());
        }
    return brains;
}

// The shipped catalog and brain index, with the battle's tasks known to the tree reader.
class BrainTemplatesTest : public EngineFixture {
protected:
    // The tree tasks and the assets root are put in place before the brain templates are
    // registered, so both are ready when a builder loads its tree.
    void SetUp() override {
        EngineFixture::SetUp();
        Battle::BehaviorTreeTasks::Register();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = Platform::Resources::Resources::Root();
        Platform::Assets::Addressables::Configure(settings);
        BrainTemplates::Register();
    }
    // Templates are unregistered while the engine fixture is still up. Configuring with default
    // settings at the end keeps the shipped assets root from leaking into later tests.
    void TearDown() override {
        BrainTemplates::Unregister();
        EngineFixture::TearDown();
        Platform::Assets::Addressables::Configure({});
    }
};

// What the brain writes into every tree; a tree without one of them would refuse the write.
const std::map<std::string, VariableKind> kBrainTemplatesWrittenVariables = {{"Self", VariableKind::Object},
                                                                            {"ApproachingCandidate", VariableKind::Object},
                                                                            {"ApproachingTarget", VariableKind::Object},
                                                                            {"EaseOrCaution", VariableKind::Float},
                                                                            {"AttackReach", VariableKind::Float}};

TEST_F(BrainTemplatesTest, EveryBrainTheMasterDataNamesBuildsWithItsSettingsAndTree) {
    const auto brains = BrainAddressesOfMasterData();
    // Counts distinct addresses, and also keeps the loop below from passing on an empty set.
    // Master data that names a new brain, or drops the last use of one, needs this number changed.
    ASSERT_EQ(brains.size(), 7u);
    const auto folder = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets/Brains";
    std::map<std::string, std::string> files;
    for (const auto& entry : BrainTemplates::Entries()) files[entry.address] = entry.file;
    for (const auto& address : brains) {
        SCOPED_TRACE(address);
        // Checked before files[address] is read, because operator[] would insert an empty file
        // name for an unknown address.
        ASSERT_TRUE(files.count(address)) << "not in the brain index";
        // The expected values are read directly from the file, independently of the template that
        // the registry builds for the same address.
        const auto settings = BrainTemplates::Load((folder / files[address]).string());
        auto builder = Platform::Assets::TemplateRegistry::Find(address);
        ASSERT_TRUE(builder) << "no template";
        auto made = builder();
        // What an instance keeps is what the character gets: the copy must carry the authored values.
        auto* instance = Platform::Core::Instantiate(made.get());
        auto* brain = instance->GetComponent<Battle::CharacterBrain>();
        ASSERT_NE(brain, nullptr);
        EXPECT_FLOAT_EQ(brain->mood.EaseOrCaution, settings.mood);
        EXPECT_FLOAT_EQ(brain->moodOnAttackedScore.Caution, settings.moodOnAttackedScore.Caution);
        EXPECT_FLOAT_EQ(brain->moodOnTargetNotFoundScore.Ease, settings.moodOnTargetNotFoundScore.Ease);
        EXPECT_FLOAT_EQ(brain->moodOnTargetFoundScore.Caution, settings.moodOnTargetFoundScore.Caution);
        EXPECT_FLOAT_EQ(brain->alertRange, settings.alertRange);
        EXPECT_FLOAT_EQ(brain->searchIntervalSeconds, settings.searchIntervalSeconds);
        auto* tree = instance->GetComponent<Platform::BehaviorTree::TreeComponent>();
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->Asset(), nullptr);
        // The brain must point at the tree on its own instance. A reference still aimed at the
        // template's tree would make copies share one tree.
        EXPECT_EQ(brain->BehaviorTree(), tree);
        for (const auto& [name, kind] : kBrainTemplatesWrittenVariables) {
            const auto* value = tree->GetVariable(name);
            ASSERT_NE(value, nullptr) << name;
            // The position of the value's active alternative is read as a VariableKind, so the
            // enum's order has to match the order of the variant's alternatives.
            EXPECT_EQ(static_cast<VariableKind>(value->index()), kind) << name;
        }
    }
}

TEST_F(BrainTemplatesTest, TheIndexListsEachBrainOnceAndBothTreesAreUsed) {
    std::set<std::string> addresses;
    // insert reports false in second when the address was already present, so each repeated
    // address fails under its own name.
    for (const auto& entry : BrainTemplates::Entries()) EXPECT_TRUE(addresses.insert(entry.address).second) << entry.address;
    std::set<std::string> trees;
    // Several brains may share a tree; the set reduces the list to the distinct trees before
    // comparing.
    for (const auto& tree : BrainTemplates::TreeAddresses()) trees.insert(tree);
    EXPECT_EQ(trees, (std::set<std::string>{"Assets/Orvik/AI/MobTree", "Assets/Orvik/AI/SurvivorBotTree"}));
}

// A brain whose tree does not load is not made at all.
TEST_F(BrainTemplatesTest, ABrainWhoseTreeDoesNotLoadIsNotBuilt) {
    // The name is filled in and the other settings keep their defaults, so the unknown tree
    // address is what makes Build throw. The type of the exception is left open.
    BrainTemplates::Settings settings;
    settings.name = "Lost";
    settings.behaviorTree = "Assets/Orvik/AI/NoSuchTree";
    EXPECT_ANY_THROW(BrainTemplates::Build(settings));
}

// One refused input: the text to parse and a fragment that the error message must contain. The
// name also becomes part of the test's name, so it has to be unique and made of characters
// GoogleTest accepts there.
struct BrainTemplatesBadFile {
    const char* name;
    std::string text;
    const char* mentions;
};

// GoogleTest finds this by argument lookup and prints the short name in place of a dump of the
// row, whose text can be 20000 characters and more.
void PrintTo(const BrainTemplatesBadFile& row, std::ostream* out) { *out << row.name; }

class BrainTemplatesParseTest : public ::testing::TestWithParam<BrainTemplatesBadFile> {};

// Wraps the required members around extra, which must be empty or start with a comma. For example,
// `, "mood": 1.5` gives a complete object with mood after behaviorTree.
std::string BrainTemplatesFile(const std::string& extra) {
    return R"({"$type": "BrainTemplate", "name": "B", "behaviorTree": "Assets/T")" + extra + "}";
}

TEST(BrainTemplatesParse, AFullFileReadsEveryMember) {
    const auto settings = BrainTemplates::Parse(
        BrainTemplatesFile(R"(, "mood": 0.25, "moodOnAttackedScore": {"ease": 0.1, "caution": 0.2},
            "moodOnTargetNotFoundScore": {"ease": 0.3}, "moodOnTargetFoundScore": {"caution": 0.4},
            "alertRange": 12, "searchIntervalSeconds": 1.5)"),
        "full.json");
    EXPECT_EQ(settings.name, "B");
    EXPECT_EQ(settings.behaviorTree, "Assets/T");
    EXPECT_FLOAT_EQ(settings.mood, 0.25f);
    EXPECT_FLOAT_EQ(settings.moodOnAttackedScore.Ease, 0.1f);
    EXPECT_FLOAT_EQ(settings.moodOnAttackedScore.Caution, 0.2f);
    EXPECT_FLOAT_EQ(settings.moodOnTargetNotFoundScore.Ease, 0.3f);
    // A score given with one side leaves the other at zero: this object has just ease.
    EXPECT_FLOAT_EQ(settings.moodOnTargetNotFoundScore.Caution, 0.0f);
    EXPECT_FLOAT_EQ(settings.moodOnTargetFoundScore.Caution, 0.4f);
    EXPECT_FLOAT_EQ(settings.alertRange, 12.0f);
    EXPECT_FLOAT_EQ(settings.searchIntervalSeconds, 1.5f);
    // Left out, the brain's own defaults stand.
    const auto bare = BrainTemplates::Parse(BrainTemplatesFile(""), "bare.json");
    EXPECT_FLOAT_EQ(bare.alertRange, 30.0f);
    EXPECT_FLOAT_EQ(bare.searchIntervalSeconds, 0.5f);
}

TEST_P(BrainTemplatesParseTest, IsRefusedNamingTheProblem) {
    const auto& row = GetParam();
    try {
        BrainTemplates::Parse(row.text, "brain.json");
        // FAIL returns from the test and does not throw, so the handler below can't swallow it. An
        // exception of another type leaves the try block and GoogleTest reports it as a failure.
        FAIL() << "accepted";
    } catch (const StageAssetException& e) {
        const std::string message = e.what();
        // The message has to name both the file and the problem, so that an author can find the
        // faulty asset.
        EXPECT_NE(message.find("brain.json"), std::string::npos) << message;
        EXPECT_NE(message.find(row.mentions), std::string::npos) << message;
    }
}

// Rows built with BrainTemplatesFile start from a valid file, so the added member causes the
// refusal. Two rows also fix the order of checks: TooLarge adds an unknown member yet must be
// refused for its size, and TooDeep gives mood a wrong type yet must be refused for its depth. The
// lambda names each test after its row instead of its number.
INSTANTIATE_TEST_SUITE_P(
    Files, BrainTemplatesParseTest,
    ::testing::Values(
        BrainTemplatesBadFile{"NotJson", "{", "not JSON"},
        BrainTemplatesBadFile{"WrongType", R"({"$type": "BodyTemplate", "name": "B", "behaviorTree": "T"})", "$type"},
        BrainTemplatesBadFile{"NoTree", R"({"$type": "BrainTemplate", "name": "B"})", "no behaviorTree"},
        BrainTemplatesBadFile{"EmptyTree", R"({"$type": "BrainTemplate", "name": "B", "behaviorTree": ""})", "behaviorTree"},
        BrainTemplatesBadFile{"UnknownMember", BrainTemplatesFile(R"(, "speed": 3)"), "unknown member \"speed\""},
        BrainTemplatesBadFile{"MoodAboveOne", BrainTemplatesFile(R"(, "mood": 1.5)"), "mood"},
        BrainTemplatesBadFile{"NegativeScore", BrainTemplatesFile(R"(, "moodOnAttackedScore": {"caution": -1})"),
                              "moodOnAttackedScore.caution"},
        BrainTemplatesBadFile{"UnknownScoreMember", BrainTemplatesFile(R"(, "moodOnTargetFoundScore": {"fear": 1})"),
                              "unknown member \"fear\""},
        BrainTemplatesBadFile{"HugeAlertRange", BrainTemplatesFile(R"(, "alertRange": 1e9)"), "alertRange"},
        BrainTemplatesBadFile{"StringInterval", BrainTemplatesFile(R"(, "searchIntervalSeconds": "1")"), "not a number"},
        BrainTemplatesBadFile{"TooDeep", BrainTemplatesFile(R"(, "mood": [[[[[[[[[[1]]]]]]]]]])"), "deeper"},
        BrainTemplatesBadFile{"TooLarge", BrainTemplatesFile(", \"name2\": \"" + std::string(20000, 'x') + "\""), "larger"}),
    [](const ::testing::TestParamInfo<BrainTemplatesBadFile>& info) { return std::string(info.param.name); });

TEST(BrainTemplatesParse, TheIndexRefusesAFileOutsideItsFolderAndATwiceListedAddress) {
    const std::string head = R"({"$type": "BrainTemplateIndex", "templates": [)";
    EXPECT_THROW(BrainTemplates::ParseIndex(head + R"({"address": "A", "file": "../Secret.json"}]})", "index.json"),
                 StageAssetException);
    // The two files differ, so the repeated address alone is the reason for refusal.
    EXPECT_THROW(BrainTemplates::ParseIndex(head + R"({"address": "A", "file": "a.json"}, {"address": "A", "file": "b.json"}]})",
                                            "index.json"),
                 StageAssetException);
    // A subfolder is allowed, since the path stays below the index's folder; the ".." entry above
    // leaves it.
    EXPECT_EQ(BrainTemplates::ParseIndex(head + R"({"address": "A", "file": "Mobs/a.json"}]})", "index.json").size(), 1u);
}

}  // namespace
}  // namespace Orvik::Testing
