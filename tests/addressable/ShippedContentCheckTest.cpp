#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "apps/orvik/ClientRegistrations.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/network/StageObjectBuilders.h"
#include "tests/addressable/ShippedContentCheck.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik {
namespace {

namespace fs = std::filesystem;
using Testing::ContentMiss;
using Testing::KnownContentMiss;
using Testing::ShippedContentCheck;

const fs::path kShippedAssets = fs::path(ORVIK_SOURCE_DIR) / "assets";

constexpr const char* A = ShippedContentCheck::Address;
constexpr const char* T = ShippedContentCheck::Template;
constexpr const char* S = ShippedContentCheck::Scene;
constexpr const char* M = ShippedContentCheck::MarkerKind;

// What the shipped content names and the client does not have yet, with who brings it. A line goes
// when its content lands: the check fails on a known miss that resolves.
const std::vector<KnownContentMiss> kKnownMisses = {
    // Stage markers.
    {M, "Weather", "no part describes the weather marker of Stages/Rain.json: it stays a marker"},
    // Screens of subsystems not built yet.
    {S, "Assets/Orvik/Scenes/Shop.scene", "subsystem 16: shop"},
    {A, "Assets/Orvik/Gacha/Banners/Portable", "subsystem 15: gacha banners"},
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

std::string Lines(const std::vector<ContentMiss>& misses) {
    std::vector<std::string> lines;
    for (const auto& miss : misses) lines.push_back(miss.kind + " \"" + miss.name + "\" (" + miss.where + ")");
    return Lines(lines);
}

bool Has(const std::vector<ContentMiss>& misses, const std::string& kind, const std::string& name) {
    return std::any_of(misses.begin(), misses.end(), [&](const ContentMiss& m) { return m.kind == kind && m.name == name; });
}

// An engine with what the client registers at start; registered once per process, as the client does.
class ShippedContentCheckTest : public Testing::EngineFixture {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            Client::ClientRegistrations::Register();
            return true;
        }();
        (void)registered;
    }

    std::vector<ContentMiss> Check(const fs::path& root) { return ShippedContentCheck(root).Run(); }

    // The shipped assets copied into a temporary folder, to break one thing in.
    fs::path CopyOfAssets() {
        fs::copy(kShippedAssets, copy.path(), fs::copy_options::recursive);
        return copy.path();
    }

    static nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(std::ifstream(path)); }
    static void WriteJson(const fs::path& path, const nlohmann::json& value) { std::ofstream(path) << value.dump(2); }

    Testing::TempDir copy;
};

TEST_F(ShippedContentCheckTest, EverythingTheShippedContentNamesResolvesButTheKnownMisses) {
    auto problems = ShippedContentCheck::Compare(Check(kShippedAssets), kKnownMisses);
    EXPECT_TRUE(problems.empty()) << problems.size() << " differences from the known misses:" << Lines(problems);
}

// Each row drops one catalog entry from a copy of the assets; the check names it.
TEST_F(ShippedContentCheckTest, ADroppedCatalogEntryIsNamed) {
    struct Case {
        const char* address;
        const char* kind;
    };
    const Case cases[] = {
        // App's dialogs and context, and the matchmaking screen.
        {"Assets/Orvik/UI/NotificationDialog.prefab", T},
        {"Assets/Orvik/UI/ConfirmationDialog.prefab", T},
        {"Assets/Orvik/RemoteAssetReadyContext.prefab", T},
        {"Assets/Orvik/UI/MatchMaking/BattleMatchMakingUI.prefab", T},
        {"MasterData/Skill/FirstAid.asset", A},             // a record a character names
        {"Assets/Orvik/Characters/Aoi/Body", T},            // a template master data names
        {"Assets/Orvik/Characters/Aoi/Icon", A},            // a sprite master data names
        {"Assets/Orvik/Animation/Survivor.controller", A},  // the controller the override controllers name
        {"Assets/Orvik/Network/OrvikServer.prefab", T},     // the network object's server, loaded by reference
    };
    auto root = CopyOfAssets();
    auto shipped = ReadJson(root / "AddressableCatalog.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        auto catalog = shipped;
        auto& assets = catalog["assets"];
        auto before = assets.size();
        assets.erase(std::remove_if(assets.begin(), assets.end(), [&](const auto& a) { return a["address"] == c.address; }),
                     assets.end());
        ASSERT_EQ(assets.size(), before - 1);
        // The catalog refuses dependencies on an entry it lacks: they go with it.
        for (auto& asset : assets)
            if (auto deps = asset.find("dependencies"); deps != asset.end())
                deps->erase(std::remove(deps->begin(), deps->end(), c.address), deps->end());
        WriteJson(root / "AddressableCatalog.json", catalog);

        auto misses = Check(root);
        EXPECT_TRUE(Has(misses, c.kind, c.address)) << Lines(misses);
        EXPECT_FALSE(ShippedContentCheck::Compare(misses, kKnownMisses).empty());
    }
}

// Each row takes one registration away for a run of the check on the shipped assets.
TEST_F(ShippedContentCheckTest, AMissingRegistrationIsNamed) {
    using Platform::Assets::TemplateRegistry;
    using Platform::Scenes::SceneRegistry;
    using Network::StageObjectBuilders;
    struct Case {
        const char* what;
        const char* name;
        const char* kind;
    };
    const Case cases[] = {
        {"template", "Assets/Orvik/Characters/Aoi/Body", ShippedContentCheck::CatalogAsset},  // named by master data
        {"template", "Assets/Orvik/UI/ConfirmationDialog.prefab", ShippedContentCheck::CatalogAsset},
        {"template", "Assets/Orvik/Stages/Objects/Rock", A},  // a stage places it; no catalog entry
        {"scene", "Assets/Orvik/Scenes/BattleTop.scene", S},
        {"scene", "Assets/Orvik/Scenes/HomeBackGround.scene", ShippedContentCheck::CatalogAsset},
        {"marker", "SpawnPoint", M},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string what = c.what;
        auto templateBuilder = TemplateRegistry::Find(c.name);
        auto sceneBuilder = SceneRegistry::Find(c.name);
        auto buildIndex = SceneRegistry::BuildIndexOf(c.name);
        auto markerBuilder = StageObjectBuilders::Find(c.name);
        if (what == "template") {
            ASSERT_TRUE(templateBuilder);
            TemplateRegistry::Unregister(c.name);
        } else if (what == "scene") {
            ASSERT_TRUE(sceneBuilder);
            SceneRegistry::Unregister(c.name);
        } else {
            ASSERT_TRUE(markerBuilder);
            StageObjectBuilders::Unregister(c.name);
        }

        std::vector<ContentMiss> misses;
        {
            // Back for the next row whatever the check does.
            struct Restore {
                std::function<void()> restore;
                ~Restore() { restore(); }
            } restore{[&] {
                if (what == "template") TemplateRegistry::Register(c.name, templateBuilder);
                if (what == "scene") SceneRegistry::Register(c.name, sceneBuilder, buildIndex);
                if (what == "marker") StageObjectBuilders::Register(c.name, markerBuilder);
            }};
            misses = Check(kShippedAssets);
        }
        EXPECT_TRUE(Has(misses, c.kind, c.name)) << Lines(misses);
        EXPECT_FALSE(ShippedContentCheck::Compare(misses, kKnownMisses).empty());
    }
}

// A sound record naming a cue: the shipped sheet has it, or the check names sheet and cue.
TEST_F(ShippedContentCheckTest, ACueTheSheetLacksIsNamed) {
    auto root = CopyOfAssets();
    const auto record = root / "MasterData" / "Sound" / "SE_OnibiDance.asset";
    auto sound = ReadJson(record);
    sound["acbAssetReference"] = "Assets/Orvik/Sound/CueSheets/BGM";
    const std::string sheetCue = "Assets/Orvik/Sound/CueSheets/BGM BGM_Title";
    const std::string missingCue = "Assets/Orvik/Sound/CueSheets/BGM BGM_Missing";

    sound["cueName"] = "BGM_Title";
    WriteJson(record, sound);
    auto misses = Check(root);
    EXPECT_FALSE(Has(misses, ShippedContentCheck::Cue, sheetCue)) << Lines(misses);

    sound["cueName"] = "BGM_Missing";
    WriteJson(record, sound);
    misses = Check(root);
    EXPECT_TRUE(Has(misses, ShippedContentCheck::Cue, missingCue)) << Lines(misses);
}

// A stage variation whose files place no tower is named; the shipped variations all have towers.
TEST_F(ShippedContentCheckTest, AStageVariationWithoutATowerIsNamed) {
    const std::string towerless = "Assets/Orvik/Scenes/Stages/RainAlone";
    EXPECT_FALSE(Has(Check(kShippedAssets), ShippedContentCheck::Stage, towerless));
    auto root = CopyOfAssets();
    auto index = ReadJson(root / "Stages" / "StageScenes.json");
    index["scenes"].push_back({{"address", towerless}, {"assets", {"Rain.json"}}});
    WriteJson(root / "Stages" / "StageScenes.json", index);
    auto misses = Check(root);
    EXPECT_TRUE(Has(misses, ShippedContentCheck::Stage, towerless)) << Lines(misses);
    for (const auto& shipped : {"Assets/Orvik/Scenes/Stages/AbandonedVillage", "Assets/Orvik/Scenes/Stages/AbandonedVillage_Rain",
                                "Assets/Orvik/Scenes/Stages/OldSchool"})
        EXPECT_FALSE(Has(misses, ShippedContentCheck::Stage, shipped)) << shipped;
}

// The list of known misses only shrinks: one that resolves is a difference, as is a new miss.
TEST(ShippedContentCompareTest, NewMissesAndResolvedKnownMissesAreDifferences) {
    const std::vector<KnownContentMiss> known = {{A, "Assets/Known", "issue 1"}, {M, "Resolved", "issue 2"}};
    const std::vector<ContentMiss> misses = {{A, "Assets/Known", "a.json"}, {A, "Assets/New", "b.json x"}};

    auto problems = ShippedContentCheck::Compare(misses, known);

    ASSERT_EQ(problems.size(), 2u) << Lines(problems);
    EXPECT_NE(problems[0].find("Assets/New"), std::string::npos);
    EXPECT_NE(problems[0].find("b.json x"), std::string::npos);
    EXPECT_NE(problems[1].find("Resolved"), std::string::npos);
    EXPECT_NE(problems[1].find("issue 2"), std::string::npos);
    EXPECT_TRUE(ShippedContentCheck::Compare({{A, "Assets/Known", ""}}, {{A, "Assets/Known", "issue 1"}}).empty());
}

}  // namespace
}  // namespace Orvik
