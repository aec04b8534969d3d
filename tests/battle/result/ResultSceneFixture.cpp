/*
 * Prepares and drives the battle result screen for the tests. Data flows one way: BeforeBoot
 * registers scenes, pictures and voice templates, SetUp logs the accounts in, a test stores a
 * result for the app's own account, and LoadResult then opens the scene that reads it. PlayerId
 * indexes the accounts made in SetUp, so FixtureResult and StoreResult work only after it. Root,
 * Presenter and View form a chain in which each step passes on a null from the one before, so they
 * can be polled while the scene is still loading.
 */
#include "tests/battle/result/ResultSceneFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Button.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "platform/ui/Canvas.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/data/Json.h"
#include "src/login/Authentication.h"
#include "src/app/OtherPlayerProfileStandIn.h"
#include "src/settings/AppSetting.h"
#include "src/settings/MatchMakingQueue.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/VoicePlayer.h"
#include "src/title/TitleScenes.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Testing {

using Platform::Core::GameObject;
using SharedModels::PlayerRecord;
using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

namespace {

// A voice set whose every voice sounds as the title music cue, from a source named after the voice.
std::shared_ptr<GameObject> ResultSceneVoiceTemplate() {
    auto root = GameObject::CreateTemplate("Voice");
    auto* voices = root->AddComponent<Sound::VoicePlayer>();
    const std::pair<Sound::VoiceId, const char*> named[] = {{Sound::VoiceId::Win, "Win"},
                                                            {Sound::VoiceId::Lose, "Lose"},
                                                            {Sound::VoiceId::CharacterLevelUp, "CharacterLevelUp"},
                                                            {Sound::VoiceId::PlayerLevelUp, "PlayerLevelUp"}};
    // All voices share one cue name, so the name given here is what tells them apart in the sound
    // records; Voices() hands it back and the tests compare against it.
    for (const auto& [id, name] : named) {
        voices->Set(id, {std::make_shared<Sound::SoundMasterData>(name, Title::TitleScenes::TitleBGMCueSheetAddress, 1,
                                                                   Title::TitleScenes::TitleBGMCueName)},
                    {});
    }
    return root;
}

}  // namespace

void ResultSceneFixture::BeforeBoot() {
    // Other players' profiles open the application's stand-in screen.
    OtherPlayerProfileStandIn::Register();
    AddCatalogAsset(OtherPlayerProfileStandIn::TemplateAddress, "GameObject");
    AddScene("Home", {}, Boot::HomeSceneAddress);
    AddScene("BattleMatchMaking", {}, MatchMakingScene);
    AddShippedBodyAssets();
    // The pictures the rows, panels and icons show, as shipped.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    // A catalogue that cannot be opened or parsed makes parse throw, so no test runs on without
    // its pictures.
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog["assets"])
        if (asset["type"] == "Sprite") AddCatalogAsset(asset["address"], "Sprite", asset["file"]);
    // Kagekiri has no voice set.
    for (const char* character : {"Aoi", "Ren", "Onibi", "Gouka"}) {
        const std::string address = std::string("Assets/Orvik/Characters/") + character + "/Voice";
        Platform::Assets::TemplateRegistry::Register(address, ResultSceneVoiceTemplate);
        AddCatalogAsset(address, "GameObject");
        // Remembered because the template registry is static and outlives the fixture; TearDown
        // unregisters exactly these.
        voiceAddresses_.push_back(address);
    }
}

// Finishes without suspending and clears only the joined flag; the stored matchmaking argument
// stays.
Platform::Async::Task<> TestTeamController::LeaveTeam() {
    teamJoined_ = false;
    co_return;
}

void ResultSceneFixture::SetUp() {
    NetworkFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be checked before going on.
    if (HasFatalFailure()) return;
    const char* names[] = {"Myself", "Ally", "Hunter", "Third", "Fourth"};
    for (int i = 0; i < 5; ++i) {
        accounts_.push_back(Login(names[i], names[i]));
    }
    ASSERT_TRUE(LogAppIn(accounts_[0]));
    // Results are stored under PlayerId(0), so the app's session has to be that very account or
    // the scene would read another player's data.
    ASSERT_EQ(Authentication::Authentication::Instance()->CurrentSession()->BackendId(), PlayerId(0));
    // Binds the fixture's own instance, so team state set by a test is what the application
    // resolves.
    Platform::Scenes::SceneContext::ApplicationContainer()->Bind<MatchMaking::BattleTeamSessionController>()
        .FromInstance(std::static_pointer_cast<MatchMaking::BattleTeamSessionController>(team)).AsCached();
    // BaseExp is a running total: the default growth from 90 to 130 passes 100, which gives level
    // 2 and its 3 skill points.
    StoreCharacterExpTable(R"([{"Level": 1, "BaseExp": 0, "SkillPoint": 0}, {"Level": 2, "BaseExp": 100, "SkillPoint": 3},
                              {"Level": 3, "BaseExp": 200, "SkillPoint": 3}])");
    // Drops the sounds of boot and login, so that Voices() and Music() start empty in each test.
    Platform::Audio::SoundRecorder::Clear();
}

void ResultSceneFixture::TearDown() {
    NetworkFixture::TearDown();
    for (const auto& address : voiceAddresses_) Platform::Assets::TemplateRegistry::Unregister(address);
    OtherPlayerProfileStandIn::Unregister();
}

SharedModels::LastBattleResult ResultSceneFixture::FixtureResult(const std::string& roomId) const {
    SharedModels::LastBattleResult result;
    result.QueueName = AppSetting::RankMatchMakingQueue()->QueueName();
    result.RoomId = roomId;
    result.Role = PlayerRole::Survivor;
    result.TotalBattleCount = 12;
    // Equal values before and after: the rate panel appears but marks neither a rise nor a fall.
    result.RateChange = {1500, 1500};
    result.BattleRecord.QueueName = result.QueueName;
    result.BattleRecord.MatchId = roomId;
    result.BattleRecord.Result = SharedModels::BattleResult::SurvivorWin;
    // The first argument is an account index, not a row: 0 is the app's own player and 2 the
    // killer.
    auto record = [&](int account, PlayerRole role, const char* character, PlayerResult outcome) {
        PlayerRecord r;
        r.PlayerId = PlayerId(account);
        r.PlayerRole = role;
        r.CharacterId = character;
        r.Result = outcome;
        return r;
    };
    // Tests edit these records by position, so keep the order. The own record is at index 1; the
    // killer, at index 2, is shown last, so records 3 and 4 appear as rows 2 and 3.
    result.BattleRecord.PlayerRecords = {record(1, PlayerRole::Survivor, Ren, PlayerResult::Dying),
                                         record(0, PlayerRole::Survivor, Aoi, PlayerResult::Escaped),
                                         record(2, PlayerRole::Killer, Onibi, PlayerResult::None),
                                         record(3, PlayerRole::Survivor, Ren, PlayerResult::Escaped),
                                         record(4, PlayerRole::Survivor, Aoi, PlayerResult::LostConnection)};
    result.PlayerGrowth.PlayerId = PlayerId(0);
    result.PlayerGrowth.CharacterId = Aoi;
    result.PlayerGrowth.CharacterExpChange = {90, 130};
    result.PlayerGrowth.CharacterLevelChange = {1, 2};
    result.PlayerGrowth.PlayerExpChange = {10, 60};
    result.PlayerGrowth.PlayerLevelChange = {1, 1};
    return result;
}

void ResultSceneFixture::StoreResult(const SharedModels::LastBattleResult& result) {
    SetReadOnlyData(PlayerId(0), "LastBattleResult", Json::Dump(result));
}

void ResultSceneFixture::StoreCharacterExpTable(const std::string& json) {
    backend->RunServer([&](Services::Backend::ServerApi& api) { api.SetTitleData("CharacterExpTable", json); });
}

// The stored result should carry the same room id; otherwise the scene reads it again about once a
// second, five tries in all, before it shows what it has. The default of 900 frames, 15 seconds at
// 60 a second, leaves room for that.
bool ResultSceneFixture::LoadResult(const std::string& roomId, int maxFrames) {
    std::shared_ptr<Network::BattleResultSceneLoadToken> token;
    if (!roomId.empty()) {
        token = std::make_shared<Network::BattleResultSceneLoadToken>();
        token->RoomId = roomId;
    }
    App::LoadMainScene(std::string(Battle::BattleResultScene::ScenePath), TransitionType::None, token).Forget();
    return RunUntil([&] { return app().CurrentSceneName() == "BattleResult" && Root() && Root()->IsReady(); }, maxFrames);
}

Battle::BattleResultScene* ResultSceneFixture::Root() const {
    // Demands exactly one live root, so two at once also give null instead of an arbitrary pick.
    auto roots = Live<Battle::BattleResultScene>();
    return roots.size() == 1 ? roots[0] : nullptr;
}

Battle::BattleResultPresenter* ResultSceneFixture::Presenter() const {
    auto* root = Root();
    return root ? root->presenter.get() : nullptr;
}

Battle::BattleResultView* ResultSceneFixture::View() const {
    auto* presenter = Presenter();
    return presenter ? presenter->battleResultView.get() : nullptr;
}

Battle::BattleResultBackgroundPresenter* ResultSceneFixture::Background() const {
    auto backgrounds = Live<Battle::BattleResultBackgroundPresenter>();
    return backgrounds.size() == 1 ? backgrounds[0] : nullptr;
}

bool ResultSceneFixture::ButtonsShown() const {
    auto* view = View();
    return view && view->rootBackToHomeButton->activeInHierarchy() && view->rootNextBattleButton->activeInHierarchy() &&
           view->summaryButton->gameObject()->activeInHierarchy();
}

// Looks for the buttons before each round of presses, then runs 6 frames; 3000 frames allow 500
// rounds. Only buttons on objects named "Tap" are pressed, so the end buttons are left alone.
bool ResultSceneFixture::TapUntilButtons(int maxFrames) {
    for (int frame = 0; frame < maxFrames; frame += 6) {
        if (ButtonsShown()) return true;
        for (auto* button : Shown<Platform::UI::Button>())
            if (button->gameObject()->name() == "Tap") button->Press();
        RunFrames(6);
    }
    return ButtonsShown();
}

std::vector<std::string> ResultSceneFixture::Voices() {
    std::vector<std::string> out;
    // Keeps starts whose source begins with "Voice_" and cuts off those 6 characters: "Voice_Win"
    // becomes "Win".
    for (const auto& record : Platform::Audio::SoundRecorder::Records())
        if (record.kind == Platform::Audio::SoundRecord::Kind::Start && record.source.rfind("Voice_", 0) == 0)
            out.push_back(record.source.substr(6));
    return out;
}

std::vector<std::string> ResultSceneFixture::Music() {
    std::vector<std::string> out;
    // Music is told apart by cue name, since its starts share the single source "BGMPlayer".
    for (const auto& record : Platform::Audio::SoundRecorder::Records())
        if (record.kind == Platform::Audio::SoundRecord::Kind::Start && record.source == "BGMPlayer") out.push_back(record.cueName);
    return out;
}

}  // namespace Orvik::Testing
