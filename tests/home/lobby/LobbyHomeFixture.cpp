/*
 * Runs the real home scene and its lobby sequence with a scripted tutorial, a clock the test moves
 * and a recorded "Entry" backend function. SetUp installs these on top of the home shell, before
 * the app boots. A test then seeds bonuses, calls StartHome, and steps through the information
 * page, the login bonus screens and the chat with the Close helpers or PassSequence. Several hooks
 * are process-wide and capture the fixture, so TearDown has to take them out before the fixture is
 * destroyed.
 */
#include "tests/home/lobby/LobbyHomeFixture.h"

#include <fstream>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/SystemClock.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneContext.h"
#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "src/app/AppInstaller.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/behaviour/BackKeyObserver.h"
#include "src/data/Json.h"
#include "src/data/LastBattleResult.h"
#include "src/home/background/HomeBackGroundScenes.h"
#include "src/home/bars/StandInScreen.h"
#include "src/shop/loginbonus/LoginBonusRewardReceivedDialog.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/home/scene/HomeScenes.h"
#include "src/home/streaming/StreamSelectDialogTemplates.h"
#include "src/home/ticker/NotificationTickerTemplates.h"
#include "src/home/voice/VoiceNavigationTemplates.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/ui/DialogParts.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home::Testing {

using Platform::Core::GameObject;

Platform::Async::Task<bool> LobbyScriptedTutorial::TryDoTutorial(OutGameTutorialScenarioType scenarioType, Platform::Async::CancellationToken) {
    // Recorded before the failure check, so checks that throw appear in asked too.
    asked.push_back(scenarioType);
    if (fails) throw std::runtime_error("tutorial check failed");
    if (starts && *starts == scenarioType) {
        // Cleared on the first match, so a kind starts once: a check for another kind answers
        // false and leaves it set, the matching check answers true, and a repeat of that check
        // answers false.
        starts.reset();
        co_return true;
    }
    co_return false;
}

void LobbyHomeFixture::SetUp() {
    HomeShellFixture::SetUp();
    SetNow("2026-02-10T10:00:00Z");
    // The source reads now at each call, so SetNow and Advance take effect at once. It captures
    // this, so TearDown must reset the clock while the fixture still exists.
    Platform::Core::SystemClock::SetSource(
        [this] { return std::chrono::time_point_cast<std::chrono::system_clock::duration>(now); });

    HomeScenes::Register();
    NotificationTickerTemplates::Register();
    VoiceNavigationTemplates::Register();
    ApplicationContextInstallers::Add(HomeScenes::OutGameTutorialPlacer, [this](Platform::Scenes::SceneContext& context) {
        struct ScriptedInstaller : Platform::DI::Installer {
            std::shared_ptr<LobbyScriptedTutorial> tutorial;
            void InstallBindings(Platform::DI::DiContainer& container) override {
                container.Bind<Tutorial::OutGameTutorial>().FromInstance(tutorial).AsSingle();
            }
        };
        // A new installer is made for each context the callback is given, all handing out the same
        // tutorial object. The fixture's tutorial is read when the callback runs, so a test can
        // still replace it before the scene loads.
        auto installer = std::make_shared<ScriptedInstaller>();
        installer->tutorial = tutorial;
        context.scriptableObjectInstallers.push_back(installer);
    });
    for (const auto& address : HomeScenes::Addresses()) AddCatalogAsset(address, "GameObject");
    AddCatalogAsset(StreamSelectDialogTemplates::StreamSelectDialogAddress, "GameObject");
    AddCatalogAsset(NotificationTickerTemplates::NotificationTickerAddress, "GameObject");
    AddCatalogAsset(HomeBackGroundScenes::HomeBackGroundScene, "Scene");
    MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    // The shipped icons the login bonus cells and dialogs show.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog.at("assets")) {
        const auto address = asset.at("address").get<std::string>();
        // Takes addresses under "Assets/Orvik/" that contain "Icon". Those under
        // "Assets/Orvik/Profile/" are skipped because HomeShellFixture::SetUp has already added
        // them.
        if (address.rfind("Assets/Orvik/", 0) == 0 && address.rfind("Assets/Orvik/Profile/", 0) != 0 && address.find("Icon") != std::string::npos)
            AddCatalogAsset(address, asset.at("type").get<std::string>(), asset.at("file").get<std::string>());
    }

    const auto* entry = backend->Functions().FindFunction("Entry");
    ASSERT_NE(entry, nullptr);
    // Copied before the name is registered again, as entry points into the registry, whose "Entry"
    // is about to change. The wrapper below keeps its own copy and calls it.
    auto real = *entry;
    backend->Functions().RegisterFunction("Entry", [this, real](Services::Backend::CloudFunctionContext& context) {
        // The argument may arrive as JSON text or as an already parsed value. Both end up as the
        // same object.
        const nlohmann::json args = context.argument.is_string() ? nlohmann::json::parse(context.argument.get<std::string>()) : context.argument;
        const bool bonus = args.value("CheckLoginBonus", false);
        // CheckLoginBonus takes precedence: a call with both flags set is recorded as "full", one
        // with only CheckParticipation as "check", and one with neither as "notification".
        // Recording comes before the real call, so failed calls are listed too.
        entries.push_back(bonus ? "full" : args.value("CheckParticipation", false) ? "check" : "notification");
        auto answer = real(context);
        // A failed answer passes through untouched, so neither extraGranted nor editAnswer applies
        // to it.
        if (answer.status != "ok") return answer;
        auto json = nlohmann::json::parse(answer.result);
        if (bonus && !extraGranted.empty()) {
            auto granted = extraGranted;
            // The real grants follow the extra ones. If the answer has no LoginBonusResult, the
            // lookup gives null, which iterates as empty, and the extras stand alone.
            for (const auto& item : json["LoginBonusResult"]) granted.push_back(item);
            json["LoginBonusResult"] = granted;
        }
        // Runs last, so the edit sees the extra grants and has the final say over the answer.
        if (editAnswer) editAnswer(json);
        answer.result = json.dump();
        return answer;
    });
}

void LobbyHomeFixture::TearDown() {
    // Ends the currency subscription, which counts into this fixture, before the app goes down.
    listening.Dispose();
    HomeShellFixture::TearDown();
    // Template registrations outlive the app, so they are removed only after the base has shut
    // down the scenes built from them.
    for (const auto& prefab : bonusPrefabs) Platform::Assets::TemplateRegistry::Unregister(prefab);
    for (const auto& address : HomeScenes::Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
    ApplicationContextInstallers::Remove(HomeScenes::OutGameTutorialPlacer);
    NotificationTickerTemplates::Unregister();
    VoiceNavigationTemplates::Unregister();
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    Platform::Core::SystemClock::Reset();
}

void LobbyHomeFixture::SetNow(const std::string& iso) { now = ParseIsoDateTime(iso); }

void LobbyHomeFixture::Advance(std::chrono::seconds span) { now += span; }

// Needs the backend from SetUp. The bonus list is replaced, while the rewards and schedules are
// added to what title data already holds.
void LobbyHomeFixture::SeedLoginBonuses(const std::vector<Bonus>& bonuses) {
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        // In place of the shipped daily bonus.
        auto list = nlohmann::json::array();
        auto rewards = nlohmann::json::parse(server.GetTitleDataValue("LoginBonusRewardTable").value_or("[]"));
        auto schedules = nlohmann::json::parse(server.GetTitleDataValue("EventSchedules").value_or("[]"));
        for (const auto& bonus : bonuses) {
            list.push_back({{"Id", bonus.id}, {"Repeat", false}, {"Permanent", false}, {"LoginPackId", bonus.loginPackId}, {"PrefabPath", bonus.prefab}});
            // Days 1, 3, 5 and 7 give "gold_pack_1000"; days 2, 4 and 6 give the same support item
            // for each bonus.
            for (int day = 1; day <= 7; ++day)
                rewards.push_back({{"Id", bonus.id}, {"Day", day}, {"ItemId", day % 2 ? "gold_pack_1000" : "cf12ef1b-43d1-4618-9a06-61e7687cdd7b"}});
            // The window is fixed from now at seeding, open since 5 days before and ending 30 days
            // after. Moving the clock later does not shift it, so advancing by more than 30 days
            // passes the end.
            schedules.push_back({{"LoginBonusId", bonus.id}, {"StartAt", FormatIsoDateTime(now - std::chrono::hours(24 * 5))},
                                 {"EndAt", FormatIsoDateTime(now + std::chrono::hours(24 * 30))},
                                 {"CloseAt", FormatIsoDateTime(now + std::chrono::hours(24 * 31))}});
        }
        server.SetTitleData("LoginBonus", list.dump());
        server.SetTitleData("LoginBonusRewardTable", rewards.dump());
        server.SetTitleData("EventSchedules", schedules.dump());
    });
    for (const auto& bonus : bonuses) {
        const std::string name = bonus.id;
        // The name is captured by value, as the factory may run long after this loop's bonus is
        // gone.
        Platform::Assets::TemplateRegistry::Register(bonus.prefab, [name] { return HomeScenes::LoginBonusTemplate(name); });
        AddCatalogAsset(bonus.prefab, "GameObject");
        bonusPrefabs.push_back(bonus.prefab);
    }
}

void LobbyHomeFixture::StartHome(const std::function<void()>& beforeHome) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(NewStoredPlayer());
    // Subscribed after the boot, when the application container can be resolved from, and before
    // home loads. Signals raised while home loads are counted; those from making the player are
    // not.
    listening.Add(AppContainer()
                      .Resolve<Platform::Reactive::Subject<Platform::Reactive::Unit>>(AppInstaller::OnCurrencyChangedId)
                      ->Subscribe([this](const Platform::Reactive::Unit&) { ++currencySignals; }));
    if (beforeHome) beforeHome();
    // Unlike Go, this does not settle afterwards, so the test takes over as soon as the load is
    // done and can watch the lobby sequence from there. Revisit returns home in the same way.
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(Platform::Scenes::SceneReference(home))));
}

void LobbyHomeFixture::Revisit() {
    Go(shop);
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(Platform::Scenes::SceneReference(home))));
}

void LobbyHomeFixture::SeedLazyResults(const std::vector<std::pair<std::string, std::string>>& roomAndCreatedAt, const std::string&) {
    nlohmann::json results = nlohmann::json::array();
    for (const auto& [room, createdAt] : roomAndCreatedAt) {
        SharedModels::LastBattleResult result;
        result.RoomId = room;
        result.CreatedAt = ParseIsoDateTime(createdAt);
        nlohmann::json one;
        Json::Write(one, result);
        results.push_back(one);
    }
    // The results are stored under the current session's player, so this must run after login, for
    // example in StartHome's beforeHome. The list is written as one JSON string and replaces an
    // earlier one.
    const auto player = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(player, {{"LastBattleLazyResult", results.dump()}}, Services::Backend::UserDataPermission::Private);
    });
}

ApplicationSessionModel& LobbyHomeFixture::Session() { return *AppContainer().Resolve<ApplicationSessionModel>(); }

HomePresenter* LobbyHomeFixture::Presenter() {
    auto live = Live<HomePresenter>();
    return live.empty() ? nullptr : live.front();
}

UI::Webview::DailyWebView* LobbyHomeFixture::Information() {
    for (auto* view : Live<UI::Webview::DailyWebView>())
        if (!view->gameObject()->IsDestroyRequested()) return view;
    return nullptr;
}

void LobbyHomeFixture::CloseInformation() {
    ASSERT_TRUE(RunUntil([&] { return Information() != nullptr; }));
    Settle(30);
    UI::DialogParts::RaiseClick(Information()->closeButton);
    ASSERT_TRUE(RunUntil([&] { return Information() == nullptr; }));
}

std::vector<Shop::LoginBonusPresenter*> LobbyHomeFixture::BonusScreens() {
    std::vector<Shop::LoginBonusPresenter*> out;
    for (auto* screen : Live<Shop::LoginBonusPresenter>())
        if (!screen->gameObject()->IsDestroyRequested()) out.push_back(screen);
    return out;
}

void LobbyHomeFixture::CloseBonusScreen(Shop::LoginBonusPresenter* screen) {
    // The name is compared as a prefix, so a suffix on the object's name does not matter. The wait
    // also ensures that Top() below is the dialog.
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind(ReceivedDialogName, 0) == 0; })) << TopName();
    Settle(20);
    UI::DialogParts::RaiseClick(Top()->GetComponent<Shop::LoginBonusRewardReceivedDialog>()->closeButton);
    ASSERT_TRUE(RunUntil([&] { return TopName().rfind(ReceivedDialogName, 0) != 0; }));
    // Tracks the screen through a Ref, because the raw pointer cannot tell when the object has
    // been destroyed.
    Platform::Core::Ref<Shop::LoginBonusPresenter> watched(screen);
    UI::DialogParts::RaiseClick(screen->loginBonusView->closeButton);
    ASSERT_TRUE(RunUntil([&] { return !watched; }));
}

bool LobbyHomeFixture::ChatShown() {
    // Only roots in the current main scene count, so a chat belonging to another scene is not
    // taken for this one's.
    auto* scene = app().MainScene();
    for (auto* root : Live<UI::UIRoot>())
        if (root->gameObject()->name().rfind("ChatUI", 0) == 0 && root->gameObject()->scene() == scene) return true;
    return false;
}

void LobbyHomeFixture::PassSequence() {
    CloseInformation();
    ASSERT_TRUE(RunUntil([&] {
        // The wait's condition also does the work: whenever a reward dialog is on top, it closes
        // that dialog and the first bonus screen, with waits of its own inside. Several bonuses
        // are thus closed one after another until the sequence is complete and the chat is up.
        if (!BonusScreens().empty() && TopName().rfind(ReceivedDialogName, 0) == 0) CloseBonusScreen(BonusScreens().front());
        return Session().firstTimeLobbySequenceCompleted && ChatShown();
    }, 3000));
    Settle(30);
}

bool LobbyHomeFixture::BackKeySuspended() { return AppContainer().Resolve<BackKeyObserver>()->Suspended(); }

}  // namespace Orvik::Home::Testing
