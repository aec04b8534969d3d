/*
 * These tests install the battle's services into a dependency container through InGameInstaller
 * and check what comes out. The fixture gives the installer one template per service; Install
 * binds them and then resolves the roots, which creates the service objects below the installer.
 * The tests then compare container lookups with the static Instance accessors, follow the
 * environment as it uses the bound repository and watcher factory, and read the localized action
 * labels. Localization state is global, so it is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/LocalizationSettings.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/assembly/InGameInstaller.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/MetaRepository.h"
#include "src/battle/world/PositionTarget.h"
#include "src/sound/AmbiencePlayer.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Testing;
using namespace Orvik::Battle;
using Platform::Core::GameObject;

class InGameInstallerTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        Platform::Localization::LocalizationSettings::Reset();
        // Each template field is filled here, so a test that wants a service missing clears its
        // field before calling Install.
        installer = GameObject::Create("InGameInstaller")->AddComponent<InGameInstaller>();
        installer->cinematicsPlayerTemplate = Template<CinematicsPlayer>("CinematicsPlayer");
        installer->metaRepositoryTemplate = Template<MetaRepository>("MetaRepository");
        installer->cameraOrganizerTemplate = Template<CameraOrganizer>("CameraOrganizer");
        installer->ambiencePlayerTemplate = Template<Orvik::Sound::AmbiencePlayer>("AmbiencePlayer");
        installer->gameEnvironmentTemplate = Template<GameEnvironment>("GameEnvironment");
        installer->characterWatcherTemplate = Template<CharacterWatcher>("CharacterWatcher");
        installer->hitEffectRepositoryTemplate = Template<HitEffectRepository>("HitEffectRepository");
        installer->feedMessageRepositoryTemplate = Template<FeedMessageRepository>("FeedMessageRepository");
        installer->feedMessageOrganizerTemplate = Template<FeedMessageOrganizer>("FeedMessageOrganizer");
        installer->sphereLerpControllerTemplate = Template<SphereLerpController>("SphereLerpController");
        installer->inputSystemTemplate = Template<InGameInputSystem>("InGameInputSystem");
        installer->inGameStringTableTemplate = Template<InGameStringTable>("InGameStringTable");
    }
    // The container is disposed while the engine fixture is still up. A test may end without one,
    // for instance when it fails before Install, hence the null check.
    void TearDown() override {
        if (container) container->Dispose();
        Platform::Localization::LocalizationSettings::Reset();
        CharacterBehaviourFixture::TearDown();
    }
    // Makes a template carrying just the component T. The returned handle is stored in the
    // installer's field, which keeps the template after this function ends.
    template <class T>
    static InGameInstaller::Template Template(const std::string& name) {
        auto t = GameObject::CreateTemplate(name);
        t->AddComponent<T>();
        return t;
    }
    // Install sets up the bindings and ResolveRoots creates the objects, so a template lacking its
    // service shows up in the second call.
    void Install() {
        container = std::make_unique<Platform::DI::DiContainer>();
        container->Install(*installer);
        container->ResolveRoots();
    }
    // Reads names in sibling order, which here shows the order in which the services were created.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        auto* t = installer->transform();
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    InGameInstaller* installer = nullptr;
    std::unique_ptr<Platform::DI::DiContainer> container;
};

TEST_F(InGameInstallerTest, EveryServiceIsMadeAtOnceInOrderUnderTheInstallerAndTheWatcherOnlyWhenAsked) {
    Install();
    const auto children = Children();
    // Eleven of the twelve templates are listed. CharacterWatcher is absent because it is made
    // later, on demand.
    const std::vector<std::string> order{"CinematicsPlayer",      "MetaRepository",       "CameraOrganizer",
                                         "AmbiencePlayer",        "GameEnvironment",      "HitEffectRepository",
                                         "FeedMessageRepository", "FeedMessageOrganizer", "SphereLerpController",
                                         "InGameInputSystem",     "InGameStringTable"};
    // The sizes must match before the loop indexes both lists. The loop compares prefixes, since
    // rfind(text, 0) returns 0 just when the name starts with text; a suffix such as "(Clone)" is
    // therefore accepted.
    ASSERT_EQ(children.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(children[i].rfind(order[i], 0), 0u) << children[i] << " at " << i << ", expected " << order[i];

    auto environment = container->Resolve<GameEnvironment>();
    // Code may reach a service through the container or through Instance, so both have to give the
    // same object.
    EXPECT_EQ(environment.get(), GameEnvironment::Instance());
    EXPECT_EQ(container->Resolve<GameEnvironment>(), environment) << "one instance";
    EXPECT_EQ(container->Resolve<InGameStringTable>().get(), InGameStringTable::Instance());
    EXPECT_EQ(container->Resolve<InGameInputSystem>().get(), InGameInputSystem::Instance());
    EXPECT_EQ(container->Resolve<FeedMessageRepository>().get(), FeedMessageRepository::Instance());

    // The environment asks the bound repository and spectates through the bound factory.
    auto* gate = GameObject::Create("Gate")->AddComponent<PositionTarget>();
    environment->Build().Forget();
    EXPECT_EQ(container->Resolve<MetaRepository>()->Get<PositionTarget>(), (std::vector<PositionTarget*>{gate}));
    // The survivor has to be registered before its watcher is started, and the watcher is given a
    // few frames to appear.
    auto* survivor = Make(InGameCharacterRole::Survivor);
    environment->Register(survivor);
    survivor->StartWatcher();
    RunFrames(3);
    ASSERT_TRUE(environment->IsCharacterWatcherActive());
    EXPECT_EQ(environment->CharacterWatcher()->transform()->parent(), installer->transform());
    // The watcher is the twelfth child, so exactly one was added to the eleven services.
    EXPECT_EQ(Children().size(), order.size() + 1);
}

TEST_F(InGameInstallerTest, AServiceWithoutATemplateIsLeftOutAndATemplateWithoutItsServiceFails) {
    // Two kinds of template are cleared: one for a service made at once and one used through a
    // factory. In both cases the binding itself must be missing, while the other services still
    // install.
    installer->cameraOrganizerTemplate = nullptr;
    installer->characterWatcherTemplate = nullptr;
    Install();
    EXPECT_FALSE(container->HasBinding<CameraOrganizer>());
    EXPECT_FALSE(container->HasBinding<CharacterWatcherFactory>());
    EXPECT_TRUE(container->HasBinding<GameEnvironment>());
    // The first container is closed before the second takes its place, so two sets of services
    // don't exist at once and TearDown has one container left to dispose.
    container->Dispose();
    container.reset();

    auto* other = GameObject::Create("OtherInstaller")->AddComponent<InGameInstaller>();
    // This template exists but has no GameEnvironment on it. The other fields are left unset, so
    // the mismatch is what must make ResolveRoots throw.
    other->gameEnvironmentTemplate = GameObject::CreateTemplate("Empty");
    container = std::make_unique<Platform::DI::DiContainer>();
    container->Install(*other);
    EXPECT_ANY_THROW(container->ResolveRoots());
}

TEST_F(InGameInstallerTest, TheStringTableNamesTheFourActionsFromTheShippedTable) {
    // The accessor is static and can be called before any table exists; it then gives no value.
    EXPECT_EQ(InGameStringTable::HealingContextualAction(), std::nullopt) << "no table yet";
    Install();
    EXPECT_EQ(InGameStringTable::HealingContextualAction(), "治療する");
    EXPECT_EQ(InGameStringTable::ItemBoxContextualAction(), "開ける");
    EXPECT_EQ(InGameStringTable::LockDeviceTerminalContextualAction(), "解除する");
    EXPECT_EQ(InGameStringTable::RockContextualAction(), "動かす");

    // An entry that can't be found must also give no value, rather than the earlier label or the
    // entry's key.
    InGameStringTable::Instance()->rockContextualAction.SetReference("InGame", "NoSuchEntry");
    EXPECT_EQ(InGameStringTable::RockContextualAction(), std::nullopt);
}

TEST_F(InGameInstallerTest, ASurvivorOffersItsHealingUnderTheShippedLabel) {
    // The survivor is made before Install and asked twice, which shows that the label is looked up
    // on each call and not stored at creation. Where the table gives no value, ActionName gives an
    // empty string.
    auto* survivor = Make(InGameCharacterRole::Survivor);
    EXPECT_EQ(survivor->ActionName(), "") << "no table yet";
    Install();
    EXPECT_EQ(survivor->ActionName(), "治療する");
}

}  // namespace
