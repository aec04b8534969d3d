/*
 * Prepares the world that the story tests run in and offers the steps they share. SetUp registers
 * the screens, catalog entries and a temporary copy of the master data; Start then boots, logs in
 * and gives the backend matching rows. Enter goes through a previous scene into the story, the tap
 * helpers play it, and BackInPrevious confirms the return by the token given on the way in. The
 * helpers look up the engine and presenter afresh each time, because scene changes create and
 * destroy them.
 */
#include "tests/characters/story/StoryFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/characters/story/StorySceneRoot.h"
#include "src/characters/story/StorySceneToken.h"
#include "src/characters/story/StoryScenes.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/shop/purchase/PurchaseTemplates.h"
#include "src/ui/LoadingBarrierHandle.h"

namespace Orvik::Testing {

namespace fs = std::filesystem;

namespace {

// The ordered type keeps keys in file order, so a file that is read, extended and written back
// keeps its layout.
nlohmann::ordered_json ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

// The stream is a temporary that closes at the end of the statement, so the file can be read back
// right away.
void WriteJsonFile(const fs::path& path, const nlohmann::ordered_json& json) { std::ofstream(path) << json.dump(2); }

}  // namespace

void StoryFixture::SetUp() {
    HomeScreenFixture::SetUp();
    Characters::StoryScenes::Register();
    for (const auto& address : Characters::StoryScenes::Addresses()) AddScreen(address);
    AddScreen(PurchaseTemplates::RewardConfirmationDialogAddress);
    AddCatalogAsset(Characters::StoryScenes::SceneAddress, "Scene");
    // The scenarios, their pictures, the icons and the music the shipped catalog lists.
    const auto catalog = ReadJsonFile(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    for (const auto& asset : catalog.at("assets")) {
        const auto type = asset.at("type").get<std::string>();
        // Entries without a file are passed over, since there would be nothing to serve for them
        // and at() would throw.
        if ((type == "ScenarioData" || type == "Sprite" || type == "CueSheet") && asset.contains("file"))
            AddCatalogAsset(asset.at("address").get<std::string>(), type, asset.at("file").get<std::string>());
    }
    // The scene that Enter loads first and to which the story has to return.
    previous = AddScene("Previous");

    // The shipped master data, with our two records listed in the scenarios' index.
    masterData = std::make_unique<TempDir>();
    const fs::path root = masterData->path();
    fs::copy(ORVIK_SOURCE_DIR "/assets/MasterData", root / "MasterData", fs::copy_options::recursive);
    // Adds one record: its own file, then its place in the index. Keys and values are parallel
    // arrays, so both must grow together; NoReward pairs with
    // "MasterData/RepairMemories/Test_NoReward.asset".
    const auto record = [&](const char* id, const char* file, const char* reference) {
        nlohmann::ordered_json json = {{"$type", "RepairMemoriesMasterData"}, {"id", id},          {"scenarioNo", 9},
                                       {"scenarioName", file},             {"requiredLevel", 1}, {"rewardItemId", ""},
                                       {"character", "MasterData/Character/Aoi.asset"}, {"scenarioDataReference", reference}};
        WriteJsonFile(root / "MasterData/RepairMemories" / (std::string(file) + ".asset"), json);
        const auto indexPath = root / MasterData::RepairMemoriesMasterDataRepository::IndexPath;
        // Read again on each call, so the second record is added to an index that already holds
        // the first.
        auto index = ReadJsonFile(indexPath);
        index["map"]["keys"].push_back(id);
        index["map"]["values"].push_back("MasterData/RepairMemories/" + std::string(file) + ".asset");
        WriteJsonFile(indexPath, index);
    };
    // Borrows a shipped scenario, so there is something to play without a new script.
    record(NoReward, "Test_NoReward", "Assets/Orvik/Scenarios/Ren_01");
    record(NoData, "Test_NoData", "");
    MasterData::MasterDataAssetSource::UseFilesUnder(root.string());
}

void StoryFixture::TearDown() {
    // The subscription's callback writes into this fixture, so it is dropped before the
    // application is taken down.
    watches.clear();
    HomeScreenFixture::TearDown();
    Characters::StoryScenes::Unregister();
    Platform::Assets::TemplateRegistry::Unregister(PurchaseTemplates::RewardConfirmationDialogAddress);
    // The source is turned away from the temporary directory before that directory is deleted.
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    masterData.reset();
}

void StoryFixture::Start() {
    ASSERT_TRUE(Boot());
    LogIn();
    const auto id = PlayerId();
    // The client's records are not enough: the backend decides about reads and rewards from its
    // own table, so both scenarios need a row there too.
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.GrantItems(id, "0.0.1", {Aoi});
        // The backend's rows of our two scenarios: read from level 1, no reward.
        auto table = nlohmann::ordered_json::parse(server.GetTitleDataValue("ScenarioRewardTable").value_or("[]"));
        for (const char* scenario : {NoReward, NoData})
            table.push_back({{"Id", scenario}, {"CharacterId", Aoi}, {"RequiredLevel", 1}, {"RewardItemId", ""}});
        server.SetTitleData("ScenarioRewardTable", table.dump());
    });
    auto& app = *Platform::Scenes::SceneContext::ApplicationContainer();
    // Subscribed as the last step, so that tests see the clears that follow the login. The handle
    // is kept in watches, which holds the subscription until TearDown.
    watches.push_back(app.Resolve<RemoteAPI::ApiCacheController>()->OnCleared().Subscribe(
        [this](RemoteAPI::ApiCacheClearType type) { cleared.push_back(type); }));
}

// Takes the record from the application's own repository, so Start must have run.
std::shared_ptr<const CharacterScenarioModel> StoryFixture::Scenario(const std::string& id, bool isRead) {
    auto repository = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<MasterData::RepairMemoriesMasterDataRepository>();
    auto get = repository->Get(id);
    EXPECT_TRUE(RunUntilDone(get));
    return std::make_shared<CharacterScenarioModel>(nullptr, isRead, true, get.GetResult());
}

Characters::StoryUIPresenter* StoryFixture::Enter(std::shared_ptr<const CharacterScenarioModel> scenario) {
    // Loading this scene first puts its token into the history, which is what the return is later
    // recognised by.
    auto first = App::LoadMainScene(Platform::Scenes::SceneReference(previous), TransitionType::Dissolve, previousToken);
    EXPECT_TRUE(RunUntilDone(first));
    auto token = std::make_shared<Characters::StorySceneToken>();
    token->ScenarioModel = std::move(scenario);
    auto load = App::LoadMainScene(Platform::Scenes::SceneReference(Characters::StoryScenes::SceneAddress), TransitionType::Dissolve, token);
    // A failed load or a story that never starts gives null, which callers must assert on.
    if (!RunUntilDone(load)) return nullptr;
    // Waiting for input means the first page is up, so a test may read its text or tap at once.
    if (!RunUntil([] { return Engine() && Engine()->IsPlaying() && Engine()->IsWaitingInput(); })) return nullptr;
    return Presenter();
}

Characters::StoryUIPresenter* StoryFixture::Presenter() {
    // A destroyed object can still be found until its frame ends, so roots already marked are
    // passed over, as are those without a presenter yet.
    for (auto* root : Live<Characters::StorySceneRoot>())
        if (!root->gameObject()->IsDestroyRequested() && root->Presenter()) return root->Presenter();
    return nullptr;
}

Platform::Scenario::ScenarioEngine* StoryFixture::Engine() {
    for (auto* engine : Live<Platform::Scenario::ScenarioEngine>())
        if (!engine->gameObject()->IsDestroyRequested()) return engine;
    return nullptr;
}

void StoryFixture::TapPage() {
    auto* engine = Engine();
    ASSERT_NE(engine, nullptr);
    Platform::UI::PointerEventData tap;
    engine->tapArea->OnPointerClick(tap);
    RunFrames(1);
}

// A missing engine counts as ended, since the end flow may have unloaded the story between two
// taps.
bool StoryFixture::TapToEnd(int taps) {
    for (int i = 0; i < taps; ++i) {
        auto* engine = Engine();
        if (!engine || engine->IsEndScenario()) return true;
        TapPage();
        // The result is dropped on purpose: if nothing changed within 120 frames, the next round
        // taps again, and the number of taps sets the limit.
        RunUntil([] { return !Engine() || Engine()->IsEndScenario() || Engine()->IsWaitingInput(); }, 120);
    }
    return !Engine() || Engine()->IsEndScenario();
}

bool StoryFixture::BackInPrevious(int maxFrames) {
    const bool back = RunUntil(
        [this] {
            const auto& history = app().SceneHistory();
            // The engine being gone is not enough. The history must end with the very token used
            // on the way in, and the scene's root must be alive.
            return !Engine() && !history.empty() && history.back().token == previousToken && app().MainScene() &&
                   !Live<TestSceneRoot>().empty();
        },
        maxFrames);
    Settle(30);
    return back;
}

std::vector<std::string> StoryFixture::RunWatchingBarrier(const std::function<bool()>& until, int frames) {
    std::vector<std::string> texts;
    RunUntil(
        [&] {
            // Notes a text when it differs from the last one noted, so A, A, B over three frames
            // gives A, B. Two overlays with different texts at once would alternate and be noted
            // again each frame.
            for (const auto& handle : app().ActiveLoadingBarriers())
                if (!handle->Text.empty() && (texts.empty() || texts.back() != handle->Text)) texts.push_back(handle->Text);
            // Evaluated after the texts are noted, so the final frame counts too. A timeout is not
            // reported, and callers have to check the outcome themselves.
            return until();
        },
        frames);
    return texts;
}

std::vector<nlohmann::ordered_json> StoryFixture::Calls(const std::string& functionName) const {
    std::vector<nlohmann::ordered_json> calls;
    // Reads what was really sent, in order. The defaults keep a request without a name or
    // parameter from throwing.
    for (const auto& body : transport->Bodies("ExecuteFunction"))
        if (body.value("FunctionName", "") == functionName) calls.push_back(body.value("FunctionParameter", nlohmann::ordered_json()));
    return calls;
}

}  // namespace Orvik::Testing
