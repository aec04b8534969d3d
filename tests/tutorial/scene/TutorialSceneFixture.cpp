/*
 * Prepares the client for the battle tutorial scene, enters it, and reads back what the player,
 * the backend and the analytics file show. BeforeBoot fills the template registries, the asset
 * catalogue and the scene registry; SetUp then logs an account in and starts counting arrivals at
 * Home. Enter stores the load task, which WaitReady polls and judges. The scene, network, server
 * and session are looked up afresh on each call, so they turn null once the scene is gone.
 * TearDown has to undo the registrations made here.
 */
#include "tests/tutorial/scene/TutorialSceneFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"
#include "services/backend/ServerApi.h"
#include "platform/analytics/Attribution.h"
#include "src/app/AttributionSetting.h"
#include "src/app/Boot.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/assembly/ItemTemplates.h"
#include "src/battle/assembly/SkillTemplates.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/sound/VoiceTemplates.h"
#include "src/strings/StringTable.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "src/tutorial/scene/BattleTutorialScene.h"
#include "src/tutorial/scene/BattleTutorialScenes.h"
#include "src/tutorial/widgets/TutorialWidgetTemplates.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/NotificationDialog.h"

namespace Orvik::Testing {

using Tutorial::BattleTutorialScene;
using Tutorial::BattleTutorialScenes;

namespace {

// Used both as the catalogue address and as the scene registry's key, so the catalogue entry stays
// even when the registration is taken away.
constexpr const char* TutorialStageScene = "Assets/Orvik/Scenes/Stages/Tutorial";

// Objects already marked for destruction are passed over, so a scene on its way out is not
// returned. Gives null when nothing matches.
template <class T>
T* FirstLive() {
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
        if (!go->IsDestroyRequested())
            if (auto* found = go->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

// Each Register call here has its Unregister in TearDown; a template set added to one needs adding
// to the other.
void TutorialSceneFixture::BeforeBoot() {
    AddShippedBodyAssets();
    Battle::ItemTemplates::Register();
    Battle::SkillTemplates::Register();
    Sound::VoiceTemplates::Register();
    for (const auto& address : Battle::ItemTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    for (const auto& address : Battle::SkillTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    for (const auto& voice : Sound::VoiceTemplates::Entries()) AddCatalogAsset(voice.address, "GameObject");
    // The HUD's pads, cameras and views, as the match road registers them.
    for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    for (const auto& address : Battle::VirtualPadTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    Tutorial::BattleTutorialStepTemplates::Register();
    for (const auto& address : Tutorial::BattleTutorialStepTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    Tutorial::TutorialWidgetTemplates::Register();
    for (const char* address : {Tutorial::TutorialWidgetTemplates::TutorialTaskMessageAddress,
                                Tutorial::TutorialWidgetTemplates::TutorialCharacterMessageAddress,
                                Tutorial::TutorialWidgetTemplates::TutorialPanelAddress})
        AddCatalogAsset(address, "GameObject");
    // The scene as registered, its scripts set by the test.
    Platform::Scenes::SceneRegistry::Register(BattleTutorialScenes::ScenePath, [this] {
        // This runs when the scene is built, not when it is registered, and reads the fields
        // through the fixture. A test can therefore still set its scripts after SetUp, as long as
        // it does so before Enter. Build comes first because the root must exist before its
        // scripts can be replaced.
        BattleTutorialScenes::Build();
        if (auto* root = FirstLive<BattleTutorialScene>()) {
            root->killerScript = killerScript;
            root->survivorScript = survivorScript;
            root->debug_PlayerRole = debugRole;
        }
    });
    // The shipped pictures: the scripts' characters, the HUD's icons.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    // Sprites listed without a file are left out, as there is no picture to pass on.
    for (const auto& asset : catalog["assets"])
        if (asset["type"] == "Sprite" && asset.contains("file")) AddCatalogAsset(asset["address"], asset["type"], asset["file"]);
    AddCatalogAsset(BattleTutorialScenes::ScenePath, "Scene");
    AddCatalogAsset(TutorialStageScene, "Scene");
    // A stage whose scene is gone: its load fails.
    if (!stageRegistered) Platform::Scenes::SceneRegistry::Unregister(TutorialStageScene);
    // A plain test scene takes the client's home address. Its name, "Home", is what OnScene and
    // the homeLoads counter compare against.
    TestSceneSpec home;
    AddScene("Home", home, Boot::HomeSceneAddress);
}

void TutorialSceneFixture::SetUp() {
    NetworkFixture::SetUp();
    account = Login("tutorial", "Tutee");
    ASSERT_TRUE(LogAppIn(account));
    // Attached after the boot and the login, so homeLoads counts arrivals at Home from here on. If
    // the login assertion fails, SetUp returns before this and the subscription stays null, which
    // TearDown checks for.
    sceneChanges = App::OnActiveSceneChanged().Subscribe([this](const std::string& name) {
        if (name == "Home") ++homeLoads;
    });
}

void TutorialSceneFixture::TearDown() {
    // The handler captures the fixture, so it is detached before anything is taken down. The log
    // is printed next, while the base fixture is still up, and only for a failed test.
    if (sceneChanges) sceneChanges->Dispose();
    if (HasFailure() && log)
        for (const auto& line : log->Messages()) std::cerr << "LOG " << line << "\n";
    NetworkFixture::TearDown();
    // The registrations go only after the base teardown, in the reverse of the order BeforeBoot
    // made them. The scene's builder also captures the fixture and must not outlive it.
    Platform::Scenes::SceneRegistry::Unregister(BattleTutorialScenes::ScenePath);
    Tutorial::TutorialWidgetTemplates::Unregister();
    Tutorial::BattleTutorialStepTemplates::Unregister();
    Sound::VoiceTemplates::Unregister();
    Battle::SkillTemplates::Unregister();
    Battle::ItemTemplates::Unregister();
}

void TutorialSceneFixture::Enter(std::shared_ptr<ISceneLoadToken> token) {
    // Texts from an earlier entry would otherwise mix with this one's. The load is kept, not
    // awaited, so the caller decides how many frames to run.
    overlayTexts.clear();
    load = App::LoadMainScene(std::string(BattleTutorialScenes::ScenePath), TransitionType::None, std::move(token));
}

void TutorialSceneFixture::Enter(SharedModels::PlayerRole role) {
    Enter(std::make_shared<Tutorial::BattleTutorialSceneToken>(role));
}

bool TutorialSceneFixture::WaitReady(int maxFrames) {
    // The result of RunUntil is not used, since a completed load may still have failed. The
    // verdict below is false for a timeout, a faulted load, a missing scene and a scene that is
    // not ready.
    RunUntil([&] {
        auto text = OverlayText();
        if (!text.empty() && (overlayTexts.empty() || overlayTexts.back() != text)) overlayTexts.push_back(text);
        return load.IsCompleted();
    }, maxFrames);
    auto* scene = Scene();
    return load.IsCompleted() && !load.IsFaulted() && scene && scene->IsReady();
}

BattleTutorialScene* TutorialSceneFixture::Scene() const { return FirstLive<BattleTutorialScene>(); }

Network::OrvikNetwork* TutorialSceneFixture::TutorialNetwork() const {
    auto* scene = Scene();
    return scene ? scene->Network() : nullptr;
}

Network::OrvikServer* TutorialSceneFixture::TutorialServer() const {
    auto* network = TutorialNetwork();
    return network ? network->Server() : nullptr;
}

Network::NetworkSession* TutorialSceneFixture::TutorialSession() const {
    auto* network = TutorialNetwork();
    return network ? network->Session() : nullptr;
}

bool TutorialSceneFixture::OnScene(const std::string& name, int maxFrames) {
    return RunUntil([&] { return App::Instance() && app().CurrentSceneName() == name; }, maxFrames);
}

std::string TutorialSceneFixture::OverlayText() {
    auto* barrier = App::Instance() ? app().loadingBarrier.get() : nullptr;
    // Any fade state but Out counts as shown, so a text is already seen while the overlay is still
    // fading.
    if (!barrier || !barrier->gameObject()->activeInHierarchy() || barrier->CurrentFadeState() == UI::FadeBehaviour::FadeState::Out) return "";
    return barrier->loadingText ? barrier->loadingText->text() : "";
}

std::vector<std::vector<std::string>> TutorialSceneFixture::Notices() {
    std::vector<std::vector<std::string>> notices;
    // A dialog that is closing may still be found for a while, so those marked for destruction are
    // skipped and not counted as open notices. Each entry is title first, then message, the order
    // the tests compare.
    for (auto* dialog : Live<UI::NotificationDialog>())
        if (!dialog->gameObject()->IsDestroyRequested())
            notices.push_back({dialog->titleText->text(), dialog->messageText->text()});
    return notices;
}

std::string TutorialSceneFixture::Text(StringTableKey key) { return StringTable::Load()->GetLocalized(key); }

std::vector<std::string> TutorialSceneFixture::AttributionEvents() {
    auto setting = AttributionSetting::Instance();
    std::map<std::string, std::string> kinds;
    // The events file holds tokens, so the setting's kind-to-token lookup is turned round here. If
    // two kinds shared a token, the later one would name both.
    for (auto kind : AttributionSetting::EventKinds) kinds[setting->Token(kind)] = std::string(kind);
    std::vector<std::string> events;
    std::ifstream in(Platform::Analytics::Attribution::EventsFilePath());
    for (std::string text; std::getline(in, text);) {
        // Parsing without exceptions lets a line that is not a JSON object be skipped. The whole
        // file is read on each call, so a test that wants only its own events notes the earlier
        // count and drops that many: with 2 before and 3 now, the third is its own.
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_object()) continue;
        auto kind = kinds.find(line.value("event_token", ""));
        // A token with no known kind is kept as it stands, so it still shows up in the list.
        events.push_back(kind == kinds.end() ? line.value("event_token", "") : kind->second);
    }
    return events;
}

bool TutorialSceneFixture::StoredTutorialDone(const char* key) {
    // Text that does not parse, a value that is not an object and a missing key all read as not
    // done.
    auto stored = nlohmann::json::parse(StoredProgression(), nullptr, false);
    return stored.is_object() && stored.value(key, false);
}

std::string TutorialSceneFixture::StoredProgression() {
    std::string value = "{}";
    // Reads the value from the backend, not from the client's copy, so it shows what was really
    // saved. The callback fills a local variable, so it has to finish before RunServer returns.
    backend->RunServer([&](Services::Backend::ServerApi& api) {
        auto data = api.GetUserData(account->BackendId(), std::vector<std::string>{"TutorialProgression"});
        if (auto found = data.find("TutorialProgression"); found != data.end()) value = found->second.value;
    });
    return value;
}

}  // namespace Orvik::Testing
