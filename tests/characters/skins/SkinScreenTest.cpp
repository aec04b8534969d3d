/*
 * Drives the character skin screen end to end, with the app booted over a temporary asset folder
 * and a backend in the same process. The fixture builds that folder with extra skins, points the
 * environment and the master data at it, and registers templates and addresses. A test then boots,
 * logs in and prepares the player's items, equipped skin or title data on the backend. Those
 * changes come before the screen opens, as a main scene or as a modal, because its list is built
 * from them. Checks read the presenter's models, the view's widgets, the booth's stage, the log
 * and the stored setting.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationAssets.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"
#include "services/backend/ServerApi.h"
#include "src/app/App.h"
#include "src/battle/body/BodyKindBuilders.h"
#include "src/characters/CharacterSkinInstaller.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/characters/photobooth/PhotoBoothTemplates.h"
#include "src/characters/photobooth/PhotoBoothView.h"
#include "src/characters/skins/CharacterSkinSceneRoot.h"
#include "src/characters/skins/CharacterSkinSceneToken.h"
#include "src/characters/skins/CharacterSkinScenes.h"
#include "src/characters/skins/CharacterSkinSelectUIPresenter.h"
#include "src/characters/skins/CharacterSkinSelectUIView.h"
#include "src/characters/skins/CharacterSkinUIArg.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/network/BodyTemplates.h"
#include "src/ui/LoadingBarrierHandle.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/UIRoot.h"
#include "tests/home/HomeScreenFixture.h"

namespace Orvik::Characters {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Platform::Core::GameObject;
using Platform::Core::Ref;

// Three character ids, then four skin ids. They have to match the shipped master data, since
// BuildWorld writes records just for the skins declared further down.
constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";
constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";
constexpr const char* OnibiDefault = "9b325017-8628-4a66-a5d5-88772e25f18d";
constexpr const char* AoiDefault = "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee";
constexpr const char* AoiFestival = "67904392-a3fd-4df8-8583-6a39899d481d";
constexpr const char* RenDefault = "1cb9dd76-41f1-4b22-87fa-9f26c128d420";
// Ours: a series of three for Aoi, of which only the second is sold (in a store of ours), and a
// skin between its first and second members that nobody sells.
constexpr const char* Trio1 = "7a100000-0000-4000-8000-000000000001";
constexpr const char* AoiSolo = "7a100000-0000-4000-8000-000000000004";
constexpr const char* Trio2 = "7a100000-0000-4000-8000-000000000002";
constexpr const char* Trio3 = "7a100000-0000-4000-8000-000000000003";
// With Ren's default skin this makes 13 rows: two full pages of six and a third page with one row.
// Another count changes the page numbers and ranges the paging tests expect.
constexpr int RenExtraSkins = 12;

// Ren's n-th skin of ours (1 to 12), sold nowhere.
std::string RenSkin(int n) {
    // The id has 36 characters (8, 4, 4, 4 and 12 with four hyphens) and the last place holds the
    // terminating zero. The number is padded to twelve digits, so RenSkin(7) ends in 000000000007.
    char id[37];
    std::snprintf(id, sizeof id, "5a1e0000-0000-4000-8000-%012d", n);
    return id;
}
// Its body: three shipped bodies in turn, told apart by their names.
const char* RenSkinBody(int n) {
    // The index is (n - 1) % 3, so n has to be at least 1; zero would give -1. Skins 1, 4, 7 and
    // 10 share the first body.
    static constexpr const char* Bodies[] = {"Assets/Orvik/Characters/Aoi/Body", "Assets/Orvik/Characters/Ren/Body",
                                             "Assets/Orvik/Characters/Aoi/Skins/Festival/Body"};
    return Bodies[(n - 1) % 3];
}
const char* RenSkinBodyName(int n) {
    // The order has to follow Bodies in RenSkinBody, entry by entry. Two skins next to each other
    // then have different body names, which is how the booth tests tell whose model is on the
    // stage.
    static constexpr const char* Names[] = {"AoiBody", "RenBody", "AoiFestivalBody"};
    return Names[(n - 1) % 3];
}

// A file that is absent or is not JSON makes parse throw, which fails the test during set-up. The
// ordered type keeps the keys in file order, so an edited file is written back in its original
// layout.
ordered_json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return ordered_json::parse(in);
}
// The temporary stream is flushed and closed at the end of the statement, so the file can be read
// right afterwards. It creates no folders: the parent folder has to exist already.
void WriteJson(const fs::path& path, const ordered_json& json) { std::ofstream(path) << json.dump(2); }

// The shipped assets with skins of our own: master records, catalog items, a store and its id in
// the title data. Everything else is the shipped folder itself.
void BuildWorld(const fs::path& root) {
    const fs::path shipped = ORVIK_SOURCE_DIR "/assets";
    // Just the top level is walked. The two folders edited below are real copies, because a write
    // through a link would change the shipped files themselves; everything else is linked to save
    // the copying.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const auto name = entry.path().filename();
        if (name == "services" || name == "MasterData") {
            fs::copy(entry.path(), root / name, fs::copy_options::recursive);
        } else {
            // On POSIX a directory link is an ordinary symbolic link, so plain files at the top
            // level, such as AddressableCatalog.json, can go through the same call.
            fs::create_directory_symlink(entry.path(), root / name);
        }
    }
    // These three are changed in memory and written back after the last call of the skin lambda
    // below. A skin added after those writes would have a record file but no index entry.
    auto index = ReadJson(root / "MasterData/Repository/CharacterSkinMasterDataRepositoryIndex.asset");
    auto catalogs = ReadJson(root / "services/catalogs.json");
    auto titleData = ReadJson(root / "services/title-data.json");
    // Adds one skin in the three places that have to agree on its id: its own record file, the
    // repository index and the first catalog. The file argument names the record and the catalog
    // item, so it has to be unique; a repeated one would overwrite the earlier record.
    const auto skin = [&](const std::string& id, const char* character, const char* file, const char* body, const char* series) {
        const std::string path = std::string("MasterData/Skin/Test_") + file + ".asset";
        // The texts and the icon are those of the character's default skin, so Ren's twelve skins
        // all read "Ren_Default_Name". Tests therefore tell rows apart by skin id and not by the
        // name shown.
        WriteJson(root / path, {{"$type", "CharacterSkinMasterData"},
                                {"id", id},
                                {"characterMasterData", std::string("MasterData/Character/") + character + ".asset"},
                                {"displayName", {{"table", "MasterSkin"}, {"entry", std::string(character) + "_Default_Name"}}},
                                {"description", {{"table", "MasterSkin"}, {"entry", std::string(character) + "_Default_Description"}}},
                                {"isDefault", false},
                                {"rarity", "R"},
                                {"bodyTemplateAsset", body},
                                {"iconSpriteAsset", std::string("Assets/Orvik/Characters/") + character + "/Skins/Default/Icon"},
                                {"backgroundType", "Normal"},
                                {"seriesId", series}});
        // Keys and values are parallel arrays: the path at a position belongs to the id at the
        // same position, so both are always appended together.
        index["map"]["keys"].push_back(id);
        index["map"]["values"].push_back(path);
        catalogs[0]["Items"].push_back({{"ItemId", id}, {"ItemClass", "Skin"}, {"DisplayName", file}});
    };
    // The string built for the file name is a temporary that lives until the call ends, long
    // enough for the pointer passed in.
    for (int n = 1; n <= RenExtraSkins; ++n) skin(RenSkin(n), "Ren", ("Ren" + std::to_string(n)).c_str(), RenSkinBody(n), "");
    // The order of these four calls is the order of the index entries, and the series test depends
    // on it. With AoiSolo between Trio1 and Trio2, placing the series at its first member gives a
    // different list from placing it at its sold one.
    skin(Trio1, "Aoi", "Trio1", "Assets/Orvik/Characters/Aoi/Body", "Trio");
    skin(AoiSolo, "Aoi", "Solo", "Assets/Orvik/Characters/Aoi/Body", "");
    skin(Trio2, "Aoi", "Trio2", "Assets/Orvik/Characters/Aoi/Body", "Trio");
    skin(Trio3, "Aoi", "Trio3", "Assets/Orvik/Characters/Aoi/Body", "Trio");
    WriteJson(root / "MasterData/Repository/CharacterSkinMasterDataRepositoryIndex.asset", index);
    WriteJson(root / "services/catalogs.json", catalogs);

    auto stores = ReadJson(root / "services/stores.json");
    // One item is enough to make the whole series obtainable: Trio1 and Trio3 appear in no store
    // here, so the screen can reach them just through Trio2.
    stores.push_back({{"StoreId", "TrioStore"},
                      {"CatalogVersion", "0.0.1"},
                      {"MarketingData", {{"DisplayName", "Trio"}, {"Description", "The second of three"}}},
                      {"Items", ordered_json::array({{{"ItemId", Trio2}, {"VirtualCurrencyPrices", {{"GD", 100}}}}})}});
    WriteJson(root / "services/stores.json", stores);
    titleData["StoreIds"].push_back({{"StoreId", "TrioStore"}});
    WriteJson(root / "services/title-data.json", titleData);
}

// The booted shell with the backend in process over the shipped content and our skins, with the
// shipped skin scene, screen, booth, stages, bodies and icons.
class SkinScreenTest : public Testing::HomeScreenFixture {
protected:
    void SetUp() override {
        // The folder is complete and the variable is set before the base fixture starts, so
        // whatever the base loads through ORVIK_ASSETS already comes from the test's folder.
        world = std::make_unique<Testing::TempDir>();
        BuildWorld(world->path());
        // The value is copied into a string at once, because the pointer from getenv may become
        // invalid when setenv changes the variable. An unset variable leaves the optional empty,
        // which TearDown needs to know.
        if (const char* assets = std::getenv("ORVIK_ASSETS")) savedAssets = assets;
        ::setenv("ORVIK_ASSETS", world->path().c_str(), 1);
        HomeScreenFixture::SetUp();
        Platform::Animation::AnimationAssets::EnsureRegistered();
        Network::BodyTemplates::Register();
        Battle::BodyKindBuilders::Install();
        PhotoBooth::PhotoBoothTemplates::Register();
        CharacterSkinScenes::Register();
        for (const auto& address : CharacterSkinScenes::Addresses()) AddScreen(address);
        for (const auto& address : CharacterSkinScenes::SceneAddresses()) AddCatalogAsset(address, "Scene");
        for (const auto& address : PhotoBooth::PhotoBoothTemplates::Addresses()) AddScreen(address);
        const auto catalog = ReadJson(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
        for (const auto& asset : catalog.at("assets")) {
            const auto address = asset.at("address").get<std::string>();
            const auto type = asset.at("type").get<std::string>();
            // A character's body is found by how its address starts and ends: rfind with position
            // 0 matches just at the start, and the last five characters have to be "/Body". The
            // size is checked before the subtraction so that it cannot wrap around.
            const bool body = address.rfind("Assets/Orvik/Characters/", 0) == 0 && address.size() > 5 &&
                              address.compare(address.size() - 5, 5, "/Body") == 0;
            if (body) AddCatalogAsset(address, type);
            // The bodies' animations, the icons, and the pictures the sources read (a battle pass's logo).
            const bool animation = type == "AnimatorController" || type == "AnimatorOverrideController";
            // Pictures are limited to three address prefixes. Of these and the animation
            // controllers, just the entries that name a file are added, since the file is passed
            // along with the address and type.
            const bool picture = type == "Sprite" && (address.rfind("Assets/Orvik/Characters/", 0) == 0 ||
                                                      address.rfind("Assets/Orvik/UI/Icons/Rarity/", 0) == 0 ||
                                                      address.rfind("Assets/Orvik/BattlePass/", 0) == 0);
            if ((animation || picture) && asset.contains("file")) AddCatalogAsset(address, type, asset.at("file").get<std::string>());
        }
        MasterData::MasterDataAssetSource::UseFilesUnder(world->path());
    }
    void TearDown() override {
        // Subscriptions go before the base fixture tears the app down, because their callback
        // captures this fixture and counts into `closed`.
        subscriptions.clear();
        HomeScreenFixture::TearDown();
        CharacterSkinScenes::Unregister();
        PhotoBooth::PhotoBoothTemplates::Unregister();
        Battle::BodyKindBuilders::Uninstall();
        Network::BodyTemplates::Unregister();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        // Puts the variable back exactly as it was: the old value if there was one, otherwise
        // unset. Setting it to an empty text would not be the same for code that tests whether it
        // exists.
        if (savedAssets) {
            ::setenv("ORVIK_ASSETS", savedAssets->c_str(), 1);
        } else {
            ::unsetenv("ORVIK_ASSETS");
        }
        // The folder is given up last, once neither the master data source nor the environment
        // points to it any more.
        world.reset();
    }

    // A failed boot ends this helper before the login. Every test calls it first, as PlayerId and
    // the backend helpers are used for the player logged in here.
    void Start() {
        ASSERT_TRUE(Boot());
        LogIn();
    }
    // Granting makes a skin owned but does not equip it. Tests call it before the screen opens, so
    // that the ids count as owned when the list is built.
    void Grant(const std::vector<std::string>& itemIds) {
        const auto id = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) { server.GrantItems(id, "0.0.1", itemIds); });
    }
    // Replaces the whole CharacterSetting value with a list of this one character, stored as JSON
    // text inside the data entry. Settings of other characters are not carried over, so a second
    // call for another character would drop the first.
    void Equip(const std::string& characterId, const std::string& skinId) {
        const ordered_json list = ordered_json::array(
            {{{"CharacterId", characterId}, {"SkinId", skinId}, {"SkillIds", ordered_json::array()}, {"IsSelected", true}}});
        const auto id = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(id, {{"CharacterSetting", list.dump()}}, Services::Backend::UserDataPermission::Public);
        });
    }
    // The skin the backend holds for the character.
    std::string StoredSkin(const std::string& characterId) {
        // The callback fills this by reference, so the helper relies on RunServer having run it
        // before returning. The result stays empty when there is no setting for the character, and
        // the last entry wins if there are several.
        std::string skin;
        const auto id = PlayerId();
        backend->RunServer([&](Services::Backend::ServerApi& server) {
            const auto data = server.GetUserReadOnlyData(id, std::vector<std::string>{"CharacterSetting"});
            if (auto it = data.find("CharacterSetting"); it != data.end())
                for (const auto& setting : nlohmann::json::parse(it->second.value))
                    if (setting.value("CharacterId", "") == characterId) skin = setting.value("SkinId", "");
        });
        return skin;
    }

    // Loading barriers are up while the app waits for something, so their absence is the sign that
    // a tap's work is over. Without an app the answer is false, and a wait on it cannot succeed by
    // accident.
    bool Idle() const {
        auto* app = App::Instance();
        return app && app->ActiveLoadingBarriers().empty();
    }
    // Enters the skin scene for the character (none: an empty token), until the screen has shown itself.
    CharacterSkinSelectUIPresenter* Enter(const std::string& characterId) {
        auto token = std::make_shared<CharacterSkinSceneToken>();
        if (!characterId.empty()) token->SelectedCharacterId = CharacterId(characterId);
        // The result is null if the load does not finish or the screen does not start, so callers
        // assert on it before using it. In the second case the failure lists the log and the open
        // error notices, and a row count of 99 means there was no presenter at all.
        auto load = App::LoadMainScene(Platform::Scenes::SceneReference(CharacterSkinScenes::SceneAddress), TransitionType::Dissolve, token);
        if (!RunUntilDone(load)) return nullptr;
        auto* presenter = Presenter();
        if (!presenter || !RunUntil([&] { return presenter->Started() && Idle(); })) {
            std::string messages;
            for (const auto& message : log->Messages()) messages += "\n  " + message;
            if (auto* app = App::Instance())
                for (const auto& notice : app->OpenErrorNotices()) messages += "\n  notice: " + notice;
            ADD_FAILURE() << "the screen did not show itself (" << (presenter ? presenter->SkinListItemModelList().size() : 99) << " rows, "
                          << (presenter && presenter->CharacterBooth() ? "booth" : "no booth") << ", idle " << Idle() << "); the log:" << messages;
            return nullptr;
        }
        Settle(2);
        return presenter;
    }
    static CharacterSkinSelectUIPresenter* Presenter() {
        // A root already marked for destruction can still be alive for a while after a scene
        // change, so it is skipped; otherwise the presenter of the scene being left could be
        // returned.
        for (auto* root : Live<CharacterSkinSceneRoot>())
            if (!root->gameObject()->IsDestroyRequested() && root->Presenter()) return root->Presenter();
        return nullptr;
    }

    // The rows of all pages, from the presenter's models. PageIds below reads the view's widgets,
    // which are just the rows of the page on show: with 13 skins this gives 13 ids and PageIds at
    // most six.
    static std::vector<std::string> ListIds(const CharacterSkinSelectUIPresenter& presenter) {
        std::vector<std::string> ids;
        for (const auto& row : presenter.SkinListItemModelList()) ids.push_back(row.SkinId.ToString());
        return ids;
    }
    static std::vector<std::string> PageIds(const CharacterSkinSelectUIView& view) {
        std::vector<std::string> ids;
        for (const auto& row : view.SkinListItems()) ids.push_back(row->SkinListItemModel().SkinId.ToString());
        return ids;
    }
    // Finds the widget on the page on show and gives null for a skin on another page. Turning the
    // page replaces the widgets, so a row should be looked up again afterwards.
    static CharacterSkinListSelectItem* Row(const CharacterSkinSelectUIView& view, const std::string& skinId) {
        for (const auto& row : view.SkinListItems())
            if (row->SkinListItemModel().SkinId.ToString() == skinId) return row.get();
        return nullptr;
    }
    // Page marks are numbered from 1, which leaves 0 free to mean that none is lit.
    static int LitMark(const CharacterSkinSelectUIView& view) {
        for (const auto& mark : view.Carousels())
            if (mark->on->activeSelf()) return mark->Number();
        return 0;
    }
    // Sends a pointer click through the button's own handler, as a real tap does, instead of
    // raising its click event directly. It does not wait for the result; tests that need taps
    // close together use it for that reason.
    static void Tap(Platform::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        Platform::UI::PointerEventData tap;
        button->OnPointerClick(tap);
    }
    // The outcome of the wait is not checked here, so a tap whose loading does not end shows up in
    // the expectations that follow it.
    void TapAndSettle(Platform::UI::Button* button) {
        Tap(button);
        RunUntil([&] { return Idle(); });
        Settle(3);
    }
    // The booth's models on its stage now.
    static std::vector<GameObject*> BoothModels(const CharacterSkinSelectUIPresenter& presenter) {
        // The list is empty as long as there is no booth or the booth has no stage yet, so this
        // can be polled while a preview is still loading.
        auto* booth = presenter.CharacterBooth();
        auto* stage = booth ? booth->CurrentStage() : nullptr;
        return stage ? stage->ItemInstances() : std::vector<GameObject*>{};
    }
    // Compares just the start of the name, because an instantiated object carries a suffix such as
    // "(Clone)". The body names stay distinct this way: "AoiBody" is not the start of
    // "AoiFestivalBody".
    static bool NamedAfter(GameObject* model, const std::string& name) { return model && model->name().rfind(name, 0) == 0; }

    std::vector<std::string> RenSkins() const {
        std::vector<std::string> ids;
        for (int n = 1; n <= RenExtraSkins; ++n) ids.push_back(RenSkin(n));
        return ids;
    }

    // As the character detail screen opens it: through the installer's lazy, shown as a modal,
    // counting its close signals in `closed`.
    UI::UIRoot* OpenModal(const std::string& characterId) {
        auto* installer = GameObject::Create("Installers")->AddComponent<CharacterSkinInstaller>();
        installer->characterSkinSelectUITemplateAssetReference =
            Platform::Assets::AssetReference(CharacterSkinScenes::CharacterSkinSelectUIAddress);
        installer->InstallBindings(HeaderScope());
        auto lazy = HeaderScope().Resolve<CharacterSkinInstaller::CharacterSkinSelectUIAsyncLazy>();
        // The modal is loaded on demand, so the get has to finish before there is a root. The
        // presenter is then searched for among inactive objects too, as the root has not been
        // shown yet.
        auto get = lazy->Get(CharacterSkinUIArg(CharacterId(characterId)));
        if (!RunUntilDone(get)) return nullptr;
        auto* root = get.GetResult();
        if (!root) return nullptr;
        auto* presenter = root->gameObject()->GetComponentInChildren<CharacterSkinSelectUIPresenter>(true);
        if (!presenter) return nullptr;
        // The subscription comes before ShowModal because the screen may close itself as soon as
        // it starts, as it does for a character without skins. Subscribed later, that signal could
        // be missed.
        subscriptions.push_back(presenter->OnBackBeforeScreen().Subscribe([this](const Platform::Reactive::Unit&) { ++closed; }));
        App::Require().ShowModal(root, true);
        return root;
    }

    // Holds the folder for the length of one test; the catalog links and master data paths lead
    // into it.
    std::unique_ptr<Testing::TempDir> world;
    std::optional<std::string> savedAssets;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
    // Counts instead of a flag, so that a test can tell one close signal from two.
    int closed = 0;
};

// The list holds 13 ids, so the pages are rows 0 to 5, 6 to 11 and 12. The test walks right to the
// end and back again, and checks at each end that the button leading further is off.
TEST_F(SkinScreenTest, ThirteenSkinsMakeThreePagesOfSixAndThePageButtonsStopAtTheEnds) {
    Start();
    Grant(RenSkins());
    auto* presenter = Enter(Ren);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    std::vector<std::string> all{RenDefault};
    for (const auto& id : RenSkins()) all.push_back(id);
    EXPECT_EQ(ListIds(*presenter), all);
    EXPECT_EQ(presenter->MaxPageCount(), 3);
    EXPECT_EQ(view.Carousels().size(), 3u);
    // Both ends are included, hence the + 1: page(0, 5) gives six ids and page(12, 12) one.
    const auto page = [&](int first, int last) { return std::vector<std::string>(all.begin() + first, all.begin() + last + 1); };

    EXPECT_EQ(PageIds(view), page(0, 5));
    EXPECT_EQ(LitMark(view), 1);
    EXPECT_FALSE(view.leftButton->interactable());
    EXPECT_TRUE(view.rightButton->interactable());

    TapAndSettle(view.rightButton.get());
    EXPECT_EQ(PageIds(view), page(6, 11));
    EXPECT_EQ(LitMark(view), 2);
    EXPECT_TRUE(view.leftButton->interactable());
    EXPECT_TRUE(view.rightButton->interactable());

    TapAndSettle(view.rightButton.get());
    EXPECT_EQ(presenter->CurrentPageIndex(), 3);
    EXPECT_EQ(PageIds(view), page(12, 12));
    EXPECT_EQ(LitMark(view), 3);
    EXPECT_FALSE(view.rightButton->interactable());
    EXPECT_TRUE(view.leftButton->interactable());

    TapAndSettle(view.leftButton.get());
    TapAndSettle(view.leftButton.get());
    EXPECT_EQ(PageIds(view), page(0, 5));
    EXPECT_FALSE(view.leftButton->interactable());
}

// The default skin is row 0, so RenSkin(6) is row 6, the seventh. Pages count from 1, and 6 / 6 +
// 1 puts it first on page 2. Its body is (6 - 1) % 3 = 2, the Festival one, which differs from
// that of the default skin.
TEST_F(SkinScreenTest, AnEquippedSeventhRowOpensThePageThatHoldsItMarked) {
    Start();
    Grant(RenSkins());
    Equip(Ren, RenSkin(6));
    auto* presenter = Enter(Ren);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    EXPECT_EQ(presenter->CurrentPageIndex(), 2);
    EXPECT_EQ(LitMark(view), 2);
    auto* row = Row(view, RenSkin(6));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsSetting());
    EXPECT_TRUE(row->selectImage->activeSelf());
    EXPECT_EQ(row->statusText->text(), "設定中");
    EXPECT_EQ(presenter->SelectSkinId().ToString(), RenSkin(6));
    EXPECT_FALSE(view.decideButton->interactable()) << "the equipped skin is the selected one";
    EXPECT_TRUE(view.leftButton->interactable());
    EXPECT_TRUE(view.rightButton->interactable());
    // The preview shows the equipped skin's body.
    const auto models = BoothModels(*presenter);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_TRUE(NamedAfter(models[0], RenSkinBodyName(6))) << models[0]->name();
}

// Ren's twelve extra skins exist in the master data and the catalog here but are neither granted
// nor sold, so they have to stay off the list.
TEST_F(SkinScreenTest, WithOnlyTheDefaultOwnedAndNothingElseToBeHadOneRowIsListed) {
    Start();
    auto* presenter = Enter(Ren);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(ListIds(*presenter), std::vector<std::string>{RenDefault});
    EXPECT_TRUE(presenter->SkinListItemModelList().front().IsActive);
    EXPECT_EQ(presenter->MaxPageCount(), 1);
    EXPECT_FALSE(presenter->uiView->rightButton->interactable());
    EXPECT_FALSE(presenter->uiView->leftButton->interactable());
}

TEST_F(SkinScreenTest, ASeriesSoldOnlyThroughItsSecondComesGreyAtItsPlaceAndItsOthersPointToIt) {
    Start();
    // AoiSolo is sold nowhere, so owning it is what brings it into the list. All six rows fit on
    // one page, and Row finds each of them without paging.
    Grant({AoiSolo});
    auto* presenter = Enter(Aoi);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    // The series stands where its sold member would, after the skin between its first two.
    EXPECT_EQ(ListIds(*presenter), (std::vector<std::string>{AoiDefault, AoiFestival, AoiSolo, Trio1, Trio2, Trio3}));
    for (const auto& row : presenter->SkinListItemModelList())
        EXPECT_EQ(row.IsActive, row.SkinId.ToString() == AoiDefault || row.SkinId.ToString() == AoiSolo) << row.SkinId.ToString();
    // Maps each member that cannot be bought to the one that can. Trio2 is sold itself and so has
    // no entry.
    EXPECT_EQ(presenter->SeriesRelation(), (std::map<std::string, std::string>{{Trio1, Trio2}, {Trio3, Trio2}}));

    // The dialog has to be gone before the next member's turn, otherwise the wait for exactly one
    // dialog would be met by the old one.
    for (const auto* member : {Trio1, Trio3}) {
        auto* row = Row(view, member);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->grayImage->activeSelf());
        EXPECT_EQ(row->statusText->text(), "未所持");
        TapAndSettle(row->selectButton.get());
        EXPECT_TRUE(view.getButton->gameObject()->activeSelf()) << member;
        EXPECT_FALSE(view.decideButton->gameObject()->activeSelf()) << member;
        Tap(view.getButton.get());
        ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().size() == 1; })) << member;
        Settle(15);
        auto* dialog = Live<UI::NotificationDialog>().front();
        EXPECT_EQ(dialog->titleText->text(), "獲得先");
        EXPECT_EQ(dialog->messageText->text(), "ショップ\nで獲得可能") << member;
        dialog->okButton->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return Live<UI::NotificationDialog>().empty(); }));
    }
}

TEST_F(SkinScreenTest, TwoRowTapsFiftyMillisecondsApartCountOnce) {
    Start();
    Grant(RenSkins());
    auto* presenter = Enter(Ren);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    // Tap is used without settling, because waiting for the first selection would let the tap
    // window run out before the second tap.
    Tap(Row(view, RenSkin(1))->selectButton.get());
    RunFrames(3);  // 50 ms at 60 frames a second
    Tap(Row(view, RenSkin(2))->selectButton.get());
    RunUntil([&] { return Idle(); });
    Settle(10);
    EXPECT_EQ(presenter->SelectSkinId().ToString(), RenSkin(1));
    EXPECT_TRUE(Row(view, RenSkin(1))->selectImage->activeSelf());
    // Once the window has passed, a tap counts again.
    TapAndSettle(Row(view, RenSkin(2))->selectButton.get());
    EXPECT_EQ(presenter->SelectSkinId().ToString(), RenSkin(2));
}

// The three skins have three different bodies, so a model left over from an earlier selection is
// recognised by its name as well as by the count.
TEST_F(SkinScreenTest, QuickSelectionsLeaveOnlyTheLastSkinsBodyInTheBooth) {
    Start();
    Grant(RenSkins());
    auto* presenter = Enter(Ren);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    for (int n = 1; n <= 3; ++n) {
        Tap(Row(view, RenSkin(n))->selectButton.get());
        RunFrames(7);  // past the tap window, before the previous preview has arrived
    }
    RunUntil([&] {
        const auto models = BoothModels(*presenter);
        return Idle() && models.size() == 1 && NamedAfter(models[0], RenSkinBodyName(3));
    });
    // An earlier body that arrives late would appear in these extra frames, and the checks below
    // would then find a second model or the wrong one.
    Settle(10);
    EXPECT_EQ(presenter->SelectSkinId().ToString(), RenSkin(3));
    const auto models = BoothModels(*presenter);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_TRUE(NamedAfter(models[0], RenSkinBodyName(3))) << models[0]->name();
    EXPECT_TRUE(models[0]->activeInHierarchy());
}

// The empty token names no character, so the screen has to choose one itself and fill in its
// argument. This killer is shown in two forms, which is why the booth holds two models here and
// one in the other tests.
TEST_F(SkinScreenTest, WithoutACharacterTheFirstSkinRecordsKillerShowsInBothAvatarSlots) {
    Start();
    auto* presenter = Enter("");
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(presenter->Arg());
    EXPECT_EQ(presenter->Arg()->CharacterId().ToString(), Onibi);
    EXPECT_EQ(ListIds(*presenter).front(), OnibiDefault);
    EXPECT_FALSE(presenter->uiView->selectedSkinNameText->text().empty());
    const auto models = BoothModels(*presenter);
    ASSERT_EQ(models.size(), 2u);
    auto* stage = presenter->CharacterBooth()->CurrentStage();
    EXPECT_EQ(models[0]->transform()->parent(), stage->positionMap.at(PhotoBooth::PhotoBoothPosition::Avatar_MortalKiller).get());
    EXPECT_EQ(models[1]->transform()->parent(), stage->positionMap.at(PhotoBooth::PhotoBoothPosition::Avatar_ImmortalKiller).get());
}

TEST_F(SkinScreenTest, DecideStoresTheSkinOnTheBackendAndMovesTheEquippedMark) {
    Start();
    Grant({AoiFestival});
    auto* presenter = Enter(Aoi);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    EXPECT_TRUE(Row(view, AoiDefault)->IsSetting());
    // Selecting and deciding are checked apart: after the tap the backend still holds the default
    // skin, and just the Decide tap changes it. The mark has to leave the old row as well as reach
    // the new one.
    TapAndSettle(Row(view, AoiFestival)->selectButton.get());
    EXPECT_TRUE(view.decideButton->interactable());
    EXPECT_EQ(StoredSkin(Aoi), AoiDefault) << "a selection stores nothing";
    RunFrames(10);
    TapAndSettle(view.decideButton.get());
    EXPECT_EQ(StoredSkin(Aoi), AoiFestival);
    EXPECT_TRUE(Row(view, AoiFestival)->IsSetting());
    EXPECT_FALSE(Row(view, AoiDefault)->IsSetting());
    EXPECT_FALSE(view.decideButton->interactable());
}

TEST_F(SkinScreenTest, EquippingASkinNotOwnedFailsQuietlyAndStoresNothing) {
    Start();
    auto* presenter = Enter(Aoi);
    ASSERT_NE(presenter, nullptr);
    auto& view = *presenter->uiView;
    TapAndSettle(Row(view, AoiFestival)->selectButton.get());
    EXPECT_FALSE(view.decideButton->gameObject()->activeSelf()) << "only the get button for a skin not owned";
    // The guard behind the hidden button.
    auto equip = presenter->SettingSkin();
    ASSERT_TRUE(RunUntilDone(equip));
    EXPECT_TRUE(log->Contains(std::string("You do not own skin(") + AoiFestival + ")"));
    EXPECT_EQ(StoredSkin(Aoi), AoiDefault);
    EXPECT_TRUE(Row(view, AoiDefault)->IsSetting());
    EXPECT_FALSE(Row(view, AoiFestival)->IsSetting());
    EXPECT_TRUE(Idle());
}

TEST_F(SkinScreenTest, WithoutLotteriesInTitleDataTheScreenOpensWithWhatTheOtherSourcesAllow) {
    Start();
    // The entry is taken out after login and before the screen opens. The sold series and the
    // Festival skin have to be listed all the same, and AoiSolo is absent because this test does
    // not grant it.
    backend->RunServer([](Services::Backend::ServerApi& server) { server.SetTitleData("Lotteries", std::nullopt); });
    auto* presenter = Enter(Aoi);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(ListIds(*presenter), (std::vector<std::string>{AoiDefault, AoiFestival, Trio1, Trio2, Trio3}));
}

TEST_F(SkinScreenTest, AsAModalTheBackKeyClosesItAndSignalsOnceAndTheBoothGoes) {
    Start();
    auto input = Platform::Input::ScriptedInputBackend::Install();
    auto* root = OpenModal(Aoi);
    ASSERT_NE(root, nullptr);
    // Ref turns false once its object is destroyed, whereas a raw pointer would be left dangling.
    // The three of them can therefore still be asked after the modal has closed.
    Ref<CharacterSkinSelectUIPresenter> presenter(root->gameObject()->GetComponentInChildren<CharacterSkinSelectUIPresenter>(true));
    ASSERT_TRUE(presenter);
    ASSERT_TRUE(RunUntil([&] { return presenter->Started() && Idle(); }));
    Settle(2);
    Ref<PhotoBooth::PhotoBoothPresenter> booth(presenter->CharacterBooth());
    ASSERT_TRUE(booth);
    Ref<UI::UIRoot> liveRoot(root);

    input->KeyPress(Platform::Input::Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }));
    // The extra frames give a second close signal time to arrive, so the count of exactly one
    // means something.
    Settle(5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(liveRoot);
    EXPECT_FALSE(presenter);
    EXPECT_FALSE(booth);
}

TEST_F(SkinScreenTest, ACharacterWithoutSkinsIsLoggedAndTheModalClosesItself) {
    Start();
    // `closed` can rise just after OpenModal has found a root and subscribed, so the wait below
    // also rules out that the Ref was empty from the start.
    Ref<UI::UIRoot> root(OpenModal("00000000-0000-4000-8000-00000000abcd"));
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }));
    Settle(5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(log->Contains("The skin select screen has no skin of character 00000000-0000-4000-8000-00000000abcd"));
}

}  // namespace
}  // namespace Orvik::Characters
