/*
 * Prepares the shell so that the background scene can load beside a main scene, with bodies that
 * tests can recognise by name. SetUp fills the catalog from the shipped one and subscribes to the
 * navigation and touch channels; Load then opens the main scene, binds the use case and settings
 * in its container and adds the background. The body helpers turn an instance's name back into the
 * address it was made from. They depend on SetUp having named each template after its address, and
 * on a background being loaded.
 */
#include "tests/home/background/HomeBackGroundFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/assets/TemplateRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/App.h"
#include "src/home/background/HomeBackGroundScenes.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"

namespace Orvik::Home::Testing {

using Platform::Core::GameObject;

Platform::Async::Task<CharacterSettingCollection> BackGroundCharacterSettings::GetAll() {
    co_return CharacterSettingCollection(settings);
}

void HomeBackGroundFixture::SetUp() {
    HomeShellFixture::SetUp();
    HomeBackGroundScenes::Register();
    AddCatalogAsset(HomeBackGroundScenes::HomeBackGroundScene, "Scene");
    AddCatalogAsset(HomeBackGroundScenes::BattleTopBackGroundScene, "Scene");
    // The shipped catalog is read from the source tree. If it can't be opened, the parse throws
    // and the test fails during setup.
    std::ifstream shipped(ORVIK_SOURCE_DIR "/assets/AddressableCatalog.json");
    const auto catalog = nlohmann::json::parse(shipped);
    for (const auto& asset : catalog.at("assets")) {
        const auto address = asset.at("address").get<std::string>();
        const auto type = asset.at("type").get<std::string>();
        // The home shell lists the profile's master data itself.
        const bool profile = address.find("/ProfileIcon") != std::string::npos || address.find("/ProfileFrame") != std::string::npos;
        // rfind with position 0 matches only at the start, so this is a prefix test. Master data
        // entries without a file are not listed.
        if (address.rfind("MasterData/", 0) == 0 && !profile && asset.contains("file")) {
            // The size check keeps size() - 5 from wrapping below zero. For
            // "Assets/Orvik/Characters/Aoi/Body", 32 characters long, the comparison starts at 27
            // and finds "/Body".
            AddCatalogAsset(address, type, asset.at("file").get<std::string>());
        } else if (address.rfind("Assets/Orvik/Characters/", 0) == 0 && address.size() > 5 &&
                   address.compare(address.size() - 5, 5, "/Body") == 0) {
            // The address is captured by value because the template is created after this loop
            // iteration has ended. Naming the template after it is what lets Body report which
            // address was loaded.
            Platform::Assets::TemplateRegistry::Register(address, [address] { return GameObject::CreateTemplate(address); });
            if (address == remoteBody) {
                // Its content lies behind an address that refuses connections.
                SetRemoteBytes(524'288);
                AddRemoteCatalogAsset(address, "GameObject");
            } else {
                AddCatalogAsset(address, "GameObject");
            }
            // Remembered so that TearDown removes the templates registered here.
            bodyAddresses.push_back(address);
        }
    }
    // Both handlers capture this fixture and write to its fields, so the subscriptions must end
    // before it does; listening holds them for that.
    listening.Add(NavigationEventInstaller::OnNavigationEvent()->Subscribe([this](const NavigationEventId& id) { navigation.push_back(id); }));
    listening.Add(LobbyCharacterEventInstaller::OnLobbyCharacterTouched()->Subscribe([this](const LobbyCharacterTouchedEvent&) { ++touched; }));
}

void HomeBackGroundFixture::TearDown() {
    // Disposed first, so events raised while the shell goes down no longer reach navigation or
    // touched.
    listening.Dispose();
    HomeShellFixture::TearDown();
    // The templates stay registered until the shell is down, so nothing still running loses the
    // template it loads from.
    for (const auto& address : bodyAddresses) Platform::Assets::TemplateRegistry::Unregister(address);
}

void HomeBackGroundFixture::SetCharacters(const std::vector<std::pair<std::string, std::string>>& characters) {
    // The list is replaced inside the same settings object, so a container that already holds the
    // object reads the new list on its next GetAll.
    characterSettings->settings.clear();
    for (const auto& [character, skin] : characters) {
        // The comparison is by content, as character is a std::string. An id other than these two
        // is listed as a survivor.
        const bool killer = character == Onibi || character == Kagekiri;
        characterSettings->settings.push_back(std::make_shared<CharacterSettingModel>(
            killer ? MasterData::InGameCharacterRole::Killer : MasterData::InGameCharacterRole::Survivor, CharacterId(character),
            skin.empty() ? CharacterSkinId::Empty : CharacterSkinId(skin), std::vector<std::string>{}, false));
    }
}

HomeBackGroundPresenter* HomeBackGroundFixture::Load(HomeBackGroundPresenterContextScene context, const std::function<void()>& beforeBackground) {
    // A test may start the application itself beforehand; it is then left running as it is.
    if (!App::Instance()) Start();
    Go(context == HomeBackGroundPresenterContextScene::Default ? home : battleTop);
    Platform::Scenes::SceneContext* sceneContext = nullptr;
    // The first scene context found is kept, and later roots are not searched.
    for (auto* root : app().MainScene()->GetRootGameObjects())
        if (!sceneContext) sceneContext = root->GetComponentInChildren<Platform::Scenes::SceneContext>(true);
    // EXPECT records the failure but does not return, so the null check below is still needed.
    EXPECT_NE(sceneContext, nullptr);
    if (!sceneContext) return nullptr;
    // What the home and battle top scenes' installers bind, and the test's settings over the
    // application's.
    auto& container = *sceneContext->Container();
    // Created anew on each call, so the field refers to the use case bound for the latest
    // background.
    useCase = std::make_shared<HomeBackGroundSceneUseCase>();
    container.Bind<HomeBackGroundSceneUseCase>().FromInstance(useCase).AsSingle();
    container.Bind<Repository::ICharacterSettingRepository>().FromInstance(characterSettings).AsSingle();
    NavigationEventInstaller().InstallBindings(container);
    LobbyCharacterEventInstaller().InstallBindings(container);
    // Runs after the bindings and before the background exists, so the callback can already use
    // useCase, and what it publishes comes before the background's own start.
    if (beforeBackground) beforeBackground();
    EXPECT_TRUE(RunUntilDone(App::LoadAdditionalScene(HomeBackGroundScenes::AddressOf(context))));
    auto* view = View();
    // Waits for the survivor and the killer, whose loads end some frames after the scene's own.
    // The immortal killer is not waited for here.
    if (!view || !RunUntil([&] { return view->SurvivorInstance() && view->KillerInstance(); })) return nullptr;
    Settle(10);
    auto live = Live<HomeBackGroundPresenter>();
    // Null unless exactly one presenter is alive, so a leftover from another background shows up
    // as a failure and is not picked by chance.
    return live.size() == 1 ? live.front() : nullptr;
}

HomeBackGroundView* HomeBackGroundFixture::View() {
    auto live = Live<HomeBackGroundView>();
    return live.size() == 1 ? live.front() : nullptr;
}

std::string HomeBackGroundFixture::Body(GameObject* instance, Platform::Core::Transform* parent) {
    // An object whose destruction was requested can still be a child for a while, so it is not
    // counted during a swap.
    int bodies = 0;
    for (int i = 0; i < parent->childCount(); ++i)
        if (!parent->GetChild(i)->gameObject()->IsDestroyRequested()) ++bodies;
    EXPECT_LE(bodies, 1) << "one body per slot";
    if (!instance) return "";
    auto name = instance->name();
    const std::string clone = "(Clone)";
    // Cuts the suffix an instantiated copy carries: "Assets/Orvik/Characters/Aoi/Body(Clone)" goes
    // from 39 to 32 characters, which is the address again.
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) name.resize(name.size() - clone.size());
    return name;
}

std::string HomeBackGroundFixture::SurvivorBody() { return Body(View()->SurvivorInstance(), View()->survivorPositionParent.get()); }
std::string HomeBackGroundFixture::KillerBody() { return Body(View()->KillerInstance(), View()->killerAtraBodyPositionParent.get()); }
std::string HomeBackGroundFixture::ImmortalKillerBody() {
    return Body(View()->ImmortalKillerInstance(), View()->killerRevelationPositionParent.get());
}

std::string HomeBackGroundFixture::BodyOf(const std::string& character) { return "Assets/Orvik/Characters/" + character + "/Body"; }

// Publishes the change without waiting for the load it may start; the caller runs frames until the
// body it expects is there.
void HomeBackGroundFixture::ChangeLobbyCharacter(const std::string& character, const std::string& skin) {
    LobbyCharacterEventInstaller::OnLobbyCharacterChanged()->OnNext(
        CharacterWithSkin(CharacterId(character), skin.empty() ? CharacterSkinId::Empty : CharacterSkinId(skin)));
}

Platform::Math::Vector2 HomeBackGroundFixture::ScreenPointOf(const std::string& colliderName) {
    for (auto* collider : Live<Platform::Physics::BoxCollider>())
        if (collider->gameObject()->name() == colliderName) {
            // Projects the position of the collider's transform and drops the depth.
            const auto point = View()->bgCamera->WorldToScreenPoint(collider->transform()->position());
            return {point.x, point.y};
        }
    // The failure is recorded and a default point returned, so the calling test goes on.
    ADD_FAILURE() << "no collider " << colliderName;
    return {};
}

}  // namespace Orvik::Home::Testing
