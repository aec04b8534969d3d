/*
 * Prepares the app for tests of the character screens and gives them ways to steer it. SetUp
 * registers templates, fills the asset catalog and points master data at a temporary copy with
 * extra stories; Start then boots, logs in, grants two characters and waits for the home scene
 * with its footer. After that, SetStatus and SetRead change the player's data on the server and
 * clear the matching client cache. The finder methods search the live components anew at each
 * call, so their results should not be kept across a scene change. Much of what SetUp registers is
 * global, and TearDown takes it back after the app has gone down.
 */
#include "tests/characters/detail/CharacterScreenFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/EventHandlers.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "platform/scenes/SceneContext.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/battle/assembly/BodyKindBuilders.h"
#include "src/characters/detail/CharacterDetailScenes.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/characters/select/CharacterTopSceneRoot.h"
#include "src/characters/select/CharacterTopScenes.h"
#include "src/characters/skins/CharacterSkinScenes.h"
#include "src/characters/skills/SkillEquipTemplates.h"
#include "src/home/bars/BarTemplates.h"
#include "src/home/bars/FooterView.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/network/BodyTemplates.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/shop/itemhistory/ItemHistoryTemplates.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Testing {

namespace fs = std::filesystem;
using Platform::Core::GameObject;

namespace {

// A missing or malformed file makes parse throw, so a bad path ends the set-up at once. The
// ordered type keeps the keys in file order for when the index is written back.
nlohmann::ordered_json ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

// The temporary stream is closed at the end of the statement, so the file is complete when the
// next record call reads the index again. The folder must already exist, as ofstream creates none.
void WriteJsonFile(const fs::path& path, const nlohmann::ordered_json& json) { std::ofstream(path) << json.dump(2); }

// A component whose object is asked to be destroyed can still turn up in a search; it counts as
// gone here, and so does null.
bool Alive(const Platform::Core::Component* c) { return c && !c->gameObject()->IsDestroyRequested(); }

}  // namespace

void CharacterScreenFixture::SetUp() {
    HomeScreenFixture::SetUp();
    Platform::Animation::AnimationAssets::EnsureRegistered();
    Network::BodyTemplates::Register();
    Battle::BodyKindBuilders::Install();
    PhotoBooth::PhotoBoothTemplates::Register();
    Home::BarTemplates::Register();
    Shop::ItemHistoryTemplates::Register(Home::BarTemplates::ItemHistoryUIAddress);
    Characters::CharacterTopScenes::Register();
    Characters::CharacterSkinScenes::Register();
    for (const auto& address : Characters::CharacterSkinScenes::Addresses()) AddScreen(address);
    AddCatalogAsset(Characters::CharacterSkinScenes::BackGroundSceneAddress, "Scene");
    for (const auto& address : Home::BarTemplates::Addresses()) AddScreen(address);
    for (const auto& address : PhotoBooth::PhotoBoothTemplates::Addresses()) AddScreen(address);
    for (const auto& address : Characters::CharacterTopScenes::Addresses()) AddScreen(address);
    for (const auto& address : Characters::CharacterDetailScenes::Addresses()) AddScreen(address);
    for (const auto& address : Characters::SkillEquipTemplates::Addresses()) AddScreen(address);
    for (const char* scene : {Characters::CharacterTopScenes::SceneAddress, Characters::CharacterDetailScenes::SceneAddress,
                              Characters::CharacterDetailScenes::BackGroundSceneAddress})
        AddCatalogAsset(scene, "Scene");
    // The bodies, pictures and icons the characters, skills and bars name, as shipped.
    const auto catalog = ReadJsonFile(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    for (const auto& asset : catalog.at("assets")) {
        const auto address = asset.at("address").get<std::string>();
        for (const char* prefix : {"Assets/Orvik/Characters/", "Assets/Orvik/Skins/", "Assets/Orvik/UI/RoleIcons", "Assets/Orvik/Skills/Icons/",
                                   "Assets/Orvik/Animation/", "Assets/Orvik/Profile/", "MasterData/ProfileIcon", "MasterData/ProfileFrame",
                                   "MasterData/Repository/ProfileIcon", "MasterData/Repository/ProfileFrame"}) {
            // rfind with position 0 can match only at the start, so this is a starts-with test.
            // Prefixes without a closing slash also take in longer names: "MasterData/ProfileIcon"
            // matches whatever follows it.
            if (address.rfind(prefix, 0) != 0) continue;
            const auto type = asset.at("type").get<std::string>();
            if (asset.contains("file")) AddCatalogAsset(address, type, asset.at("file").get<std::string>());
            else AddCatalogAsset(address, type);
            // One matching prefix is enough; going on could add the same address twice.
            break;
        }
    }
    const TestSceneSpec uiScene{.headerMode = HeaderMode::UIScene, .footerMode = FooterMode::UIScene};
    home = AddScene("Home", TestSceneSpec{.headerMode = HeaderMode::Home, .footerMode = FooterMode::Home}, "Assets/Orvik/Scenes/Home.scene");
    skin = AddScene("Skin", uiScene, "Assets/Orvik/Scenes/Skin.scene");
    stairs = AddScene("CharacterSkill", uiScene, "Assets/Orvik/Scenes/CharacterSkill.scene");
    story = AddScene("RepairMemories", uiScene, "Assets/Orvik/Scenes/RepairMemories.scene");
    shop = AddScene("Shop", uiScene, "Assets/Orvik/Scenes/Shop.scene");

    // The shipped master data, with our story records of Aoi listed after the shipped ones.
    masterData = std::make_unique<TempDir>();
    const fs::path root = masterData->path();
    // The record helper below rewrites the index, so it has to work on a copy and leave the files
    // in the source tree as they are.
    fs::copy(ORVIK_SOURCE_DIR "/assets/MasterData", root / "MasterData", fs::copy_options::recursive);
    // Writes one story file and appends it to the index, whose keys and values are parallel
    // arrays: both pushes are needed so that an id and its path share a position. For Aoi03 the
    // path is MasterData/RepairMemories/Aoi_03.asset, and "Aoi_03" is also the scenario name. The
    // fixed required level of 1 keeps the level from holding these stories back for an owned
    // character.
    const auto record = [&](const char* id, const char* file, int number, const char* reward) {
        nlohmann::ordered_json json = {{"$type", "RepairMemoriesMasterData"}, {"id", id}, {"scenarioNo", number},
                                       {"scenarioName", file}, {"requiredLevel", 1}, {"rewardItemId", reward},
                                       {"character", "MasterData/Character/Aoi.asset"}, {"scenarioDataReference", ""}};
        WriteJsonFile(root / "MasterData/RepairMemories" / (std::string(file) + ".asset"), json);
        const auto indexPath = root / MasterData::RepairMemoriesMasterDataRepository::IndexPath;
        auto index = ReadJsonFile(indexPath);
        index["map"]["keys"].push_back(id);
        index["map"]["values"].push_back("MasterData/RepairMemories/" + std::string(file) + ".asset");
        WriteJsonFile(indexPath, index);
    };
    // This reward id is absent from the catalog on purpose: a test expects a log entry that names
    // it.
    record(Aoi03, "Aoi_03", 3, "no-such-item");
    record(Aoi05, "Aoi_05", 5, "gold_pack_1000");
    record(Aoi10, "Aoi_10", 10, RewardOf10);
    // Switched over once the index is complete, so nothing reads it between two records.
    MasterData::MasterDataAssetSource::UseFilesUnder(root.string());
    // The released list is reached through static calls and could still hold entries from an
    // earlier test, which would then not count as new.
    Repository::ReleasedScenarioRepository::Clear();
}

void CharacterScreenFixture::TearDown() {
    // The handler captures this fixture, so it is cut off before the base class takes the app
    // down. The watch is null if the test did not get as far as Start.
    if (sceneWatch) sceneWatch->Dispose();
    sceneWatch.reset();
    // Runs before the templates are unregistered, so the app goes down while they are still in
    // place.
    HomeScreenFixture::TearDown();
    Characters::CharacterTopScenes::Unregister();
    Characters::CharacterDetailScenes::Unregister();
    Characters::CharacterSkinScenes::Unregister();
    Characters::SkillEquipTemplates::Unregister();
    for (const auto& address : Home::BarTemplates::Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
    Home::MenuScreenInstallers::Remove("ItemHistory");
    PhotoBooth::PhotoBoothTemplates::Unregister();
    Battle::BodyKindBuilders::Uninstall();
    Network::BodyTemplates::Unregister();
    // The path into the temporary folder is dropped before the folder's owner is reset.
    MasterData::MasterDataAssetSource::UseFilesUnder("");
    masterData.reset();
}

// The order counts: the grant needs the player id, which is read after the log-in, and the scene
// watch must be in place before home loads so that its name is recorded too. A failed assertion
// leaves this method but not the calling test.
void CharacterScreenFixture::Start() {
    ASSERT_TRUE(Boot());
    LogIn();
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) { server.GrantItems(id, "0.0.1", {Aoi, Onibi}); });
    // Named while the scene lives: a scene that has gone is not read again.
    sceneWatch = app().OnMainSceneLoaded().Subscribe([this](Platform::Core::Scene* scene) { mainSceneName = scene ? scene->name() : ""; });
    ASSERT_TRUE(RunUntilDone(App::LoadMainScene(Platform::Scenes::SceneReference(home))));
    // The footer has a UI root of its own, so a loaded main scene does not prove that its view is
    // there. OpenFromFooter depends on it.
    ASSERT_TRUE(RunUntil([&] {
        auto* ui = app().FooterUIRoot();
        return ui && ui->GetComponentInChildren<Home::FooterView>(true);
    }));
    Settle(30);
}

CharacterSelectUIPresenter* CharacterScreenFixture::OpenFromFooter() {
    auto* ui = app().FooterUIRoot();
    auto* footer = ui ? ui->GetComponentInChildren<Home::FooterView>(true) : nullptr;
    if (!footer) return nullptr;
    Tap(footer->characterButton.get());
    bool started = false;
    std::vector<Platform::Reactive::DisposablePtr> watch;
    // The presenter appears only some time after the tap, so each poll looks for it and subscribes
    // at the first sight; the check for an empty list keeps that to one subscription. The screen
    // counts as open when the presenter has reported its start and the scene name has changed.
    if (!RunUntil([&] {
            auto* presenter = TopPresenter();
            if (presenter && watch.empty()) watch.push_back(presenter->OnStarted().Subscribe([&](const Platform::Reactive::Unit&) { started = true; }));
            return started && MainSceneName() == "CharacterTop";
        }))
        return nullptr;
    Settle(30);
    return TopPresenter();
}

// Takes character, level and experience. The map is built from this list alone, so characters from
// an earlier call are not carried over. An entry of Aoi, 3, 225 is stored under Aoi's id with
// Level 3, Exp 225 and SkillPoint 0, and the whole map goes to the server as JSON text.
void CharacterScreenFixture::SetStatus(const std::vector<std::tuple<std::string, int, int>>& statuses) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [character, level, exp] : statuses)
        map[character] = {{"CharacterId", character}, {"Level", level}, {"Exp", exp}, {"SkillPoint", 0}};
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(id, {{"CharacterStatus", map.dump()}}, Services::Backend::UserDataPermission::Private);
    });
    // Without this the client could go on answering from the status it fetched before.
    ClearCache(RemoteAPI::ApiCacheClearType::SkillStairsUpdated);
}

// Unlike the character status this is an array, with one entry marked as read per id. Scenarios
// left out have no entry and count as unread in the tests.
void CharacterScreenFixture::SetRead(const std::vector<std::string>& scenarioIds) {
    auto list = nlohmann::json::array();
    for (const auto& scenario : scenarioIds) list.push_back({{"Id", scenario}, {"IsRead", true}});
    const auto id = PlayerId();
    backend->RunServer([&](Services::Backend::ServerApi& server) {
        server.UpdateUserReadOnlyData(id, {{"ScenarioStatus", list.dump()}}, Services::Backend::UserDataPermission::Private);
    });
    ClearCache(RemoteAPI::ApiCacheClearType::ScenarioRead);
}

// Resolves the controller from the application container, so SetStatus and SetRead can be used
// only after Start has booted the app.
void CharacterScreenFixture::ClearCache(RemoteAPI::ApiCacheClearType type) {
    Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<RemoteAPI::ApiCacheController>()->Clear(type);
}

// An old presenter can still be listed beside its successor around a scene change. Those asked to
// be destroyed are skipped, and of several live ones the last listed is taken.
CharacterSelectUIPresenter* CharacterScreenFixture::TopPresenter() {
    CharacterSelectUIPresenter* found = nullptr;
    for (auto* presenter : Live<CharacterSelectUIPresenter>())
        if (Alive(presenter)) found = presenter;
    return found;
}

CharacterSelectUIView* CharacterScreenFixture::TopView() {
    auto* presenter = TopPresenter();
    return presenter ? presenter->characterSelectUIView.get() : nullptr;
}

CharacterDetailUIPresenter* CharacterScreenFixture::DetailPresenter() {
    CharacterDetailUIPresenter* found = nullptr;
    for (auto* presenter : Live<CharacterDetailUIPresenter>())
        if (Alive(presenter)) found = presenter;
    return found;
}

CharacterDetailUIView* CharacterScreenFixture::DetailView() {
    auto* presenter = DetailPresenter();
    return presenter ? presenter->uiView.get() : nullptr;
}

// A non-null dialog is not necessarily open: it belongs to the presenter, and callers check
// whether its object is active.
ScenarioSelectDialog* CharacterScreenFixture::Dialog() {
    auto* presenter = DetailPresenter();
    return presenter ? presenter->scenarioSelectDialog.get() : nullptr;
}

// Keeps the order of the view and leaves out rows that are null or about to be destroyed. Without
// a live view the list is empty.
std::vector<CharacterSelectListItem*> CharacterScreenFixture::Entries() {
    std::vector<CharacterSelectListItem*> out;
    if (auto* view = TopView())
        for (const auto& row : view->CharacterListItems())
            if (auto* item = row.get(); Alive(item)) out.push_back(item);
    return out;
}

CharacterSelectListItem* CharacterScreenFixture::Entry(const std::string& id) {
    for (auto* item : Entries())
        if (item->CharacterId() == id) return item;
    return nullptr;
}

// A button that is not on show swallows the tap without failing the test, as a player could not
// reach it either; the failure then appears in whatever the test waits for next. A null button
// fails the test, but the assertion returns from this method only.
void CharacterScreenFixture::Tap(Platform::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    if (!button->gameObject()->activeInHierarchy()) return;
    Platform::UI::PointerEventData tap;
    button->OnPointerClick(tap);
}

// Has no check for being on show, unlike the button version: the click reaches an inactive toggle
// too.
void CharacterScreenFixture::Tap(Platform::UI::Toggle* toggle) {
    ASSERT_NE(toggle, nullptr);
    Platform::UI::PointerEventData tap;
    toggle->OnPointerClick(tap);
}

// fills is the least number of times the presenter must have been filled, so a higher number waits
// for a refill after a change. A null fader counts as not yet visible.
bool CharacterScreenFixture::DetailShown(int fills) {
    const bool shown = RunUntil([&] {
        auto* presenter = DetailPresenter();
        if (!presenter || presenter->Fills() < fills) return false;
        for (const auto& fader : presenter->fadeBehaviours)
            if (!fader || !fader->Visible()) return false;
        return true;
    });
    // A fade takes input only once it has ended.
    if (shown) Settle(20);
    return shown;
}

// Returns the name copied when the scene loaded, so it can be asked for after that scene has gone.
// It is empty until the watch made in Start has reported a scene.
std::string CharacterScreenFixture::MainSceneName() { return mainSceneName; }

std::shared_ptr<ISceneLoadToken> CharacterScreenFixture::MainToken() {
    // Each of these scenes records itself with its token once ready.
    const auto& history = app().SceneHistory();
    // Null can mean an empty history or a scene that was loaded without a token.
    return history.empty() ? nullptr : history.back().token;
}

}  // namespace Orvik::Testing
