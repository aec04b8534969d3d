/*
 * Exercises the loading of scenario files on a booted application, from the request to the asset
 * held in the file. One game object carries two managers: the engine's manager takes the request,
 * and the addressable one supplies the file object and the root put before its name. The tests
 * then pump frames until the manager's state or the file's own flag changes, or step a file's load
 * routine by hand to see its callbacks in order. The starter and view tests build their own engine
 * instead and check that the same parts are wired up there.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/ScenarioDataReader.h"
#include "platform/scenario/ScenarioEngine.h"
#include "src/characters/story/ScenarioEngineAddressableFile.h"
#include "src/characters/story/ScenarioEngineAddressableFileManager.h"
#include "src/characters/story/StoryScenarioEngineStarter.h"
#include "src/characters/story/StoryScenes.h"
#include "tests/characters/story/StoryFixture.h"

namespace Orvik::Testing {
namespace {

using Characters::ScenarioEngineAddressableFile;
using Characters::ScenarioEngineAddressableFileManager;
using Platform::Scenario::AssetFileInfo;
using Platform::Scenario::AssetFileLoadPriority;
using Platform::Scenario::AssetFileManager;
using Platform::Scenario::AssetFileType;

// The engine's file manager with the addressable one beside it, on the booted shell's catalog.
class ScenarioFileLoadingTest : public StoryFixture {
protected:
    // The base set-up has to come first, since it fills the catalog that this one adds to before
    // booting.
    void SetUp() override {
        StoryFixture::SetUp();
        // The base fixture takes scenarios, sprites and cue sheets from the shipped catalog but no
        // text assets, so the text case needs an entry of its own.
        AddCatalogAsset("Assets/Orvik/Scenarios/Files/Note", "TextAsset", "Scenarios/Files/Shrine.json");
        // A fatal failure here makes gtest skip the test body, so no test runs with the two
        // manager pointers still null.
        ASSERT_TRUE(Boot());
        auto* go = Platform::Core::GameObject::Create("Files");
        files = go->AddComponent<AssetFileManager>();
        custom = go->AddComponent<ScenarioEngineAddressableFileManager>();
        // Names are appended to this root as they are. With "Assets/Orvik/" the name
        // "Scenarios/Files/Note" becomes the address registered above.
        custom->rootAddress = Characters::StoryScenes::FileRootAddress;
    }

    // The file the hook made for `name`.
    ScenarioEngineAddressableFile* Ask(const std::string& name, AssetFileType type, AssetFileLoadPriority priority = AssetFileLoadPriority::Normal) {
        // The cast gives null when the manager answered with some other kind of file, so a null
        // check in a test also proves that the hook was used. The call returns before the asset is
        // there, and the caller has to pump frames.
        return dynamic_cast<ScenarioEngineAddressableFile*>(files->Load({name, type, priority}, {"Start", "Test"}));
    }
    // Runs the file's own load routine to its end, recording its callbacks.
    std::vector<std::string> LoadDirectly(ScenarioEngineAddressableFile& file) {
        // Declared before the runner because the callbacks write into it by reference, and locals
        // are destroyed in reverse order.
        std::vector<std::string> calls;
        Platform::Scenario::RoutineRunner runner(file.LoadAsync([&] { calls.push_back("complete"); }, [&] { calls.push_back("failed"); }));
        // The routine advances by one step per check and frames pass in between, which gives the
        // asset load it waits for a chance to finish.
        EXPECT_TRUE(RunUntil([&] {
            runner.Step();
            return runner.Done();
        }));
        return calls;
    }
    // Compares whole messages, not parts. "DownLoadAssets/..." contains "LoadAssets/...", so a
    // substring search would count a download as a load.
    int Logged(const std::string& message) const {
        int count = 0;
        for (const auto& m : log->Messages()) count += m == message;
        return count;
    }

    // Both point to components of the "Files" object and are set anew for each test by SetUp.
    AssetFileManager* files = nullptr;
    ScenarioEngineAddressableFileManager* custom = nullptr;
};

TEST_F(ScenarioFileLoadingTest, ResolvePutsTheRootBeforeANameButKeepsSoundMasterData) {
    // Columns are the root, the requested name and the expected address.
    const std::string cases[][3] = {
        {"", "bg01.png", "bg01.png"},
        {"", "Assets/Orvik/Assets/SoundMasterData/Story.asset", "Assets/Orvik/Assets/SoundMasterData/Story.asset"},
        {"Assets/Orvik/Scenarios/Files/", "bg01.png", "Assets/Orvik/Scenarios/Files/bg01.png"},
        {"Assets/Orvik/Scenarios/Files/", "Assets/Orvik/Assets/SoundMasterData/Story.asset", "Assets/Orvik/Assets/SoundMasterData/Story.asset"},
        {"Assets/Orvik", "bg01.png", "Assets/Orvikbg01.png"},  // no separator is added
    };
    for (const auto& c : cases) {
        custom->rootAddress = c[0];
        EXPECT_EQ(custom->Resolve(c[1]), c[2]) << c[0] << " + " << c[1];
    }
    // The loop leaves the last row's root in place, so this shows that the getter follows the
    // field.
    EXPECT_EQ(custom->RootAddress(), "Assets/Orvik");
}

// Each type loads into its own slot through the file's loader, by the resolved address.
TEST_F(ScenarioFileLoadingTest, TheHookMakesAnAddressableFileForEveryFileAndEachTypeFillsItsSlot) {
    struct Case {
        const char* name;
        AssetFileType type;
    };
    // Names are given without the root, and each row needs a catalog entry of a fitting type. The
    // text row uses the entry added in SetUp.
    const Case cases[] = {{"Scenarios/Files/Note", AssetFileType::Text},
                          {"Scenarios/Files/Shrine", AssetFileType::Texture},
                          {"Sound/CueSheets/BGM", AssetFileType::Sound},
                          {"Scenarios/Aoi_01", AssetFileType::Object}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* file = Ask(c.name, c.type);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->CustomFileManager(), custom);
        EXPECT_FALSE(file->CheckCacheOrLocal());
        const auto address = std::string(Characters::StoryScenes::FileRootAddress) + c.name;
        // For the sound row this is "Assets/Orvik/" followed by "Sound/CueSheets/BGM".
        EXPECT_EQ(file->GetAdress(), address);
        // Waits for the end of Loading and not for Loaded, so a failed load stops the wait at once
        // and is reported by the next check.
        ASSERT_TRUE(RunUntil([&] { return files->State(c.name) != AssetFileManager::FileState::Loading; }));
        EXPECT_EQ(files->State(c.name), AssetFileManager::FileState::Loaded);
        EXPECT_TRUE(file->IsLoadEnd());
        EXPECT_EQ(Logged("Load" + address), 1);
        // The four checks together demand one filled slot and three empty ones. A Text row expects
        // true, false, false, false, so an asset put in a second slot fails as well.
        EXPECT_EQ(file->Text() != nullptr, c.type == AssetFileType::Text);
        EXPECT_EQ(file->Texture() != nullptr, c.type == AssetFileType::Texture);
        EXPECT_EQ(file->Sound() != nullptr, c.type == AssetFileType::Sound);
        EXPECT_EQ(file->ObjectAsset() != nullptr, c.type == AssetFileType::Object);
    }
}

TEST_F(ScenarioFileLoadingTest, DownloadOnlyLogsTheAddressAndLoadsNothing) {
    // The same request as a normal load apart from its priority, which alone turns it into a
    // download.
    auto* file = Ask("Scenarios/Files/Alley", AssetFileType::Texture, AssetFileLoadPriority::DownloadOnly);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(RunUntil([&] { return files->IsDownloadEnd(); }));
    EXPECT_EQ(files->State("Scenarios/Files/Alley"), AssetFileManager::FileState::Downloaded);
    EXPECT_EQ(Logged("DownLoadAssets/Orvik/Scenarios/Files/Alley"), 1);
    EXPECT_EQ(Logged("LoadAssets/Orvik/Scenarios/Files/Alley"), 0);
    EXPECT_EQ(file->Texture(), nullptr);
    // Downloaded is a state kept by the manager. The file itself does not count as loaded, so code
    // that needs the picture must not take the end of the download for it.
    EXPECT_FALSE(file->IsLoadEnd());
}

TEST_F(ScenarioFileLoadingTest, AMissingAssetFailsThenCompletesEmptyAndTheManagerKeepsTheFailure) {
    // Built by hand and not through Ask, so that the test steps the load routine itself and can
    // record which callbacks come.
    auto file = std::make_shared<ScenarioEngineAddressableFile>(*files, AssetFileInfo{"Scenarios/Files/Nowhere", AssetFileType::Texture,
                                                                                      AssetFileLoadPriority::Normal},
                                                                Platform::Scenario::AssetFileSettingData{});
    // Completion follows even after a failure, and the file then reports its load as ended. Code
    // that polls IsLoadEnd therefore does not hang on a missing asset, but has to check the slot
    // for null.
    EXPECT_EQ(LoadDirectly(*file), (std::vector<std::string>{"failed", "complete"}));
    EXPECT_TRUE(file->IsLoadEnd());
    EXPECT_EQ(file->Texture(), nullptr);
    // The same name again, now driven by the manager. Since the routine reports "complete" after
    // "failed", the manager must not let the later callback turn Failed into Loaded.
    Ask("Scenarios/Files/Nowhere", AssetFileType::Texture);
    ASSERT_TRUE(RunUntil([&] { return files->State("Scenarios/Files/Nowhere") != AssetFileManager::FileState::Loading; }));
    EXPECT_EQ(files->State("Scenarios/Files/Nowhere"), AssetFileManager::FileState::Failed);
}

TEST_F(ScenarioFileLoadingTest, UnloadReleasesExactlyItsAssetAndALaterLoadWorks) {
    auto* shrine = Ask("Scenarios/Files/Shrine", AssetFileType::Texture);
    auto* alley = Ask("Scenarios/Files/Alley", AssetFileType::Texture);
    // Both pictures have to be in before the weak pointers are taken, or they would be expired
    // from the start.
    ASSERT_TRUE(RunUntil([&] { return shrine->IsLoadEnd() && alley->IsLoadEnd(); }));
    // Weak pointers watch the sprites without owning them. A shared pointer held here would keep
    // the shrine alive and hide whether Unload let it go.
    std::weak_ptr<const Platform::UI::Sprite> shrinePicture = shrine->Texture();
    std::weak_ptr<const Platform::UI::Sprite> alleyPicture = alley->Texture();
    shrine->Unload();
    EXPECT_FALSE(shrine->IsLoadEnd());
    EXPECT_EQ(shrine->Texture(), nullptr);
    EXPECT_TRUE(shrinePicture.expired()) << "its handle was given back";
    EXPECT_FALSE(alleyPicture.expired());
    EXPECT_TRUE(alley->IsLoadEnd());
    // The same file object is loaded a second time, so Unload must leave it in a state from which
    // its routine can run again.
    EXPECT_EQ(LoadDirectly(*shrine), (std::vector<std::string>{"complete"}));
    EXPECT_NE(shrine->Texture(), nullptr);
}

// The starter boots the engine from its data: an empty start scenario keeps the engine's label.
TEST_F(ScenarioFileLoadingTest, TheStarterBootsTheEngineAndAnEmptyStartScenarioKeepsItsLabel) {
    // The starter's start scenario, then the label the engine should end up with. The engine is
    // given "B" beforehand in both rows.
    const std::string cases[][2] = {{"", "B"}, {"A", "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        auto* go = Platform::Core::GameObject::Create("Engine");
        auto* engineFiles = go->AddComponent<AssetFileManager>();
        // Set to a value other than the expected one, so that finding Local after the boot proves
        // the starter changed it.
        engineFiles->SetLoadType(Platform::Scenario::AssetFileLoadType::Server);
        auto* engine = go->AddComponent<Platform::Scenario::ScenarioEngine>();
        engine->fileManager = engineFiles;
        engine->startScenarioLabel = "B";
        auto* starter = go->AddComponent<Characters::StoryScenarioEngineStarter>();
        starter->startScenario = c[0];
        // The starter's engine is never assigned, so it has to search the scene. That works here
        // because the round before removed its own engine.
        EXPECT_EQ(starter->Engine(), engine) << "found in the scene when not authored";
        // Both labels exist in the data, so either can be started. "B" also names a picture, which
        // gives the file manager something to fetch.
        starter->SetScenarios(Platform::Scenario::ScenarioDataReader::Parse(R"({"labels": [
          {"name": "A", "pages": [{"commands": [{"command": "End"}]}]},
          {"name": "B", "pages": [{"commands": [{"command": "Background", "file": "Scenarios/Files/Shrine"}, {"command": "End"}]}]}]})"));
        EXPECT_FALSE(starter->IsLoadStart());
        // The started flag has to rise within this call, before a frame passes, since it is
        // checked straight afterwards.
        auto boot = starter->LoadEngineAsync();
        EXPECT_TRUE(starter->IsLoadStart());
        ASSERT_TRUE(RunUntilDone(boot));
        boot.GetResult();
        EXPECT_EQ(engine->startScenarioLabel, c[1]);
        EXPECT_EQ(engineFiles->LoadType(), Platform::Scenario::AssetFileLoadType::Local);
        EXPECT_FALSE(engine->IsLoading());
        EXPECT_TRUE(engine->DataManager().IsLoadEndScenarioLabel(c[1]));
        EXPECT_TRUE(engineFiles->IsDownloadEnd());
        Platform::Core::Object::Destroy(go);
        // The frame lets the requested destruction happen, so the next round's search finds the
        // new engine and not this one.
        RunFrames(1);
    }
}

TEST_F(ScenarioFileLoadingTest, TheShippedViewPutsTheAddressableFileManagerBesideTheEnginesFiles) {
    // Keeps hold of the template while the raw component pointers taken from it are in use.
    auto view = Characters::StoryScenes::AdvStoryUIViewTemplate();
    auto* engine = view->GetComponentInChildren<Platform::Scenario::ScenarioEngine>(true);
    ASSERT_NE(engine, nullptr);
    // Looked up on the file manager's own object, the same arrangement that SetUp builds by hand
    // for the other tests.
    auto* beside = engine->fileManager->gameObject()->GetComponent<ScenarioEngineAddressableFileManager>();
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->RootAddress(), Characters::StoryScenes::FileRootAddress);
}

}  // namespace
}  // namespace Orvik::Testing
