/*
 * Loads the real battle scene over a stage scene as the last peer of a room and checks what comes
 * out of it. Both tests go the same way: start the room, load the scene through App with a stage
 * token, then look at live objects. The first compares the container's services, the static
 * instances and the fog wiring; the second plays the opening from the host's session and follows
 * camera, letter box and mission text until the host is told of the end. The room has to be
 * started before the load, as the scene belongs to the network of that peer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "platform/render/Shader.h"
#include "platform/scenes/SceneContext.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "src/app/App.h"
#include "src/app/Boot.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/fog/EnvironmentColorController.h"
#include "src/battle/fog/OrvikFog.h"
#include "src/battle/fog/OrvikFogConfigure.h"
#include "src/battle/fog/OrvikFogData.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/overlays/SphereLerpController.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/assembly/InGameInstaller.h"
#include "src/battle/world/InGameStringTable.h"
#include "src/battle/world/MetaRepository.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/battle/world/StageIntroCinematicsBuilder.h"
#include "src/masterdata/StageMasterData.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/network/InGameStageInfo.h"
#include "src/network/LoadInGameSceneToken.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikNetworkSceneLoader.h"
#include "src/network/match/InGameNetworkScene.h"
#include "src/sound/AmbiencePlayer.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Vector3;
using Platform::Realtime::PlayerRef;

struct BattleSceneCase {
    const char* stageId;
    const char* stageScene;
    const char* room;
    int clients;  // the local player is the last peer: the host's killer alone, else a client's survivor
    Vector3 cameraAtTwoSeconds;  // the timeline's camera key at 2 s, from the local character
};

// The battle scene as the client builds it, over a shipped stage scene, for the last peer's network.
class BattleSceneTest : public NetworkFixture, public ::testing::WithParamInterface<BattleSceneCase> {
protected:
    // GetParam() can be read this early because gtest sets the parameter before it constructs the
    // fixture, so the catalog gets just the stage scene of the running case.
    void BeforeBoot() override {
        AddCatalogAsset(GetParam().stageScene, "Scene");
        AddShippedBodyAssets();
        AddScene("Home", {}, Boot::HomeSceneAddress);
    }
    // Runs frames until the load ends, 1200 at most. Null stands for a timeout, a faulted load, or
    // a number of live network scenes other than one, so a caller's single null check covers all
    // three. The task is kept in a fixture field and so outlives this call, even after a timeout.
    Network::InGameNetworkScene* LoadBattleScene() {
        auto token = std::make_shared<Network::LoadInGameSceneToken>(Network::InGameStageInfo(GetParam().stageId, 0));
        load = App::LoadMainScene(std::string(Network::OrvikNetworkSceneLoader::InGameScenePath), TransitionType::None, std::move(token));
        if (!RunUntilDone(load, 1200) || load.IsFaulted()) return nullptr;
        auto roots = Live<Network::InGameNetworkScene>();
        return roots.size() == 1 ? roots[0] : nullptr;
    }
    // More than one scene can have a context, so the container is picked by the scene its
    // context's object lives in and not by taking the first one found. Null when no context
    // belongs to the scene.
    static Platform::DI::DiContainer* ContainerOf(Platform::Core::Scene* scene) {
        for (auto* context : Live<Platform::Scenes::SceneContext>())
            if (context->gameObject()->scene() == scene) return context->Container();
        return nullptr;
    }
    // The local player's character, where the host's spawn would have put it.
    Battle::CharacterBehaviour* PlaceLocalCharacter(const Vector3& position) {
        // No spawn from the host takes place in these tests, so a bare object with just the
        // behaviour stands in. Position and control are set before Register, so the environment is
        // handed a character that is already in place and under local control.
        auto* object = Platform::Core::GameObject::Create("LocalCharacter");
        object->transform()->SetPosition(position);
        auto* local = object->AddComponent<Battle::CharacterBehaviour>();
        local->SetControlEnabled(true);
        Battle::GameEnvironment::Instance()->Register(local);
        return local;
    }

    Platform::Async::Task<> load;
};

// Every one of the scene's twelve services comes from its installer, once, under it; the stage
// adds no environment of its own; the fog is there and off.
TEST_P(BattleSceneTest, TheSceneResolvesItsTwelveServicesFromItsInstallerAndDrawsNoFog) {
    // The suffix keeps this room's name apart from the one the cinematics test opens for the same
    // parameter.
    auto peers = StartRoom(std::string(GetParam().room) + "-services", GetParam().clients);
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    auto* container = ContainerOf(root->gameObject()->scene());
    ASSERT_NE(container, nullptr);
    auto installers = Live<Battle::InGameInstaller>();
    ASSERT_EQ(installers.size(), 1u);
    auto* installer = installers[0]->transform();
    // A service that did not resolve gives false here, so it shows as a failed expectation instead
    // of a null dereference. A service found elsewhere in the hierarchy, or in another scene such
    // as the stage's, fails as well.
    auto under = [&](Platform::Core::Component* service) {
        return service && service->transform()->IsChildOf(installer) && service->gameObject()->scene() == root->gameObject()->scene();
    };
    EXPECT_TRUE(under(container->Resolve<Battle::CinematicsPlayer>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::MetaRepository>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::CameraOrganizer>().get()));
    EXPECT_TRUE(under(container->Resolve<Sound::AmbiencePlayer>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::GameEnvironment>().get()));
    // The factory is checked for presence alone; nothing is asked about its place in the
    // hierarchy.
    EXPECT_NE(container->Resolve<Battle::CharacterWatcherFactory>(), nullptr);
    EXPECT_TRUE(under(container->Resolve<Battle::HitEffectRepository>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::FeedMessageRepository>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::FeedMessageOrganizer>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::SphereLerpController>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::InGameInputSystem>().get()));
    EXPECT_TRUE(under(container->Resolve<Battle::InGameStringTable>().get()));
    // One of each, the installer's being the scene's singletons.
    EXPECT_EQ(Live<Battle::GameEnvironment>().size(), 1u);
    // Code that has a service injected and code that goes through Instance() must reach the same
    // object, or the two would work on separate state. The same holds for the input system, the
    // feed and the cameras below.
    EXPECT_EQ(container->Resolve<Battle::GameEnvironment>().get(), Battle::GameEnvironment::Instance());
    EXPECT_EQ(Live<Battle::CinematicsPlayer>().size(), 1u);
    EXPECT_EQ(Live<Battle::SphereLerpController>().size(), 1u);
    EXPECT_EQ(container->Resolve<Battle::InGameInputSystem>().get(), Battle::InGameInputSystem::Instance());
    EXPECT_EQ(container->Resolve<Battle::FeedMessageOrganizer>().get(), Battle::FeedMessageOrganizer::Instance());
    EXPECT_EQ(container->Resolve<Battle::CameraOrganizer>().get(), Battle::CameraOrganizer::Instance());
    // The environment found the stage's markers through the installer's repository.
    EXPECT_NE(Battle::GameEnvironment::Instance()->StageIntroCinematics(), nullptr);

    auto* fog = Battle::OrvikFog::Instance();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->gameObject()->scene(), root->gameObject()->scene());
    ASSERT_NE(fog->DefaultSetting(), nullptr);
    EXPECT_FALSE(fog->DefaultSetting()->EnableFog());
    // The flag is a global of the shaders and not a field of the fog, so it is read after the
    // scene has run for a couple of frames.
    RunFrames(2);
    EXPECT_EQ(Platform::Render::Shader::GetGlobalFloat("_FogEnabled"), 0.0f);
    auto colors = Live<Battle::EnvironmentColorController>();
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0]->orvikFog.get(), fog);
    auto configures = Live<Battle::OrvikFogConfigure>();
    ASSERT_EQ(configures.size(), 1u);
    // The configuration has to sit on the same object as the camera brain and point at the scene's
    // own fog, the one the colour controller holds too.
    EXPECT_NE(configures[0]->gameObject()->GetComponent<Platform::CameraRig::CameraBrain>(), nullptr);
    EXPECT_EQ(configures[0]->targetOrvikFog().Value().get(), fog);
}

// The host asks for the opening: the local peer plays the stage's intro cinematics under the letter
// box, at its character, the rig showing the timeline's camera along its path, and tells the host
// only once they have ended.
TEST_P(BattleSceneTest, TheIntroCinematicsFlyTheStageUnderTheLetterBoxAndEndBeforeTheHostHearsIt) {
    const auto& c = GetParam();
    auto peers = StartRoom(c.room, c.clients);
    // The scene works against the current network, so this must be the last peer's. With clients
    // at 0 that is the host itself, peers[0]; with 2 it is a client's.
    ASSERT_EQ(Network::OrvikNetwork::Current(), peers.back().network.get());
    auto* root = LoadBattleScene();
    ASSERT_NE(root, nullptr);
    auto* intro = Battle::GameEnvironment::Instance()->StageIntroCinematics();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->CinematicsObject(), nullptr);
    auto* cinematics = intro->CinematicsObject()->GetComponent<Cinematics::CinematicsObject>();
    ASSERT_NE(cinematics, nullptr);
    EXPECT_FALSE(cinematics->gameObject()->activeSelf()) << "off until played";
    // The argument true takes in inactive objects. The cinematics are still switched off here, so
    // a search of active objects alone would not find the camera.
    auto* camera = cinematics->gameObject()->GetComponentInChildren<Platform::CameraRig::VirtualCamera>(true);
    auto* director = cinematics->gameObject()->GetComponent<Platform::Timeline::PlayableDirector>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(director, nullptr);
    auto brains = Live<Platform::CameraRig::CameraBrain>();
    ASSERT_EQ(brains.size(), 1u);
    auto* letterBox = Live<Battle::CinematicsPlayer>().front()->letterBox.get();
    ASSERT_NE(letterBox, nullptr);
    // Deliberately off the origin: a path laid out from the world's origin would miss the offsets
    // checked below by 7 in x and 3 in z, far beyond the 0.5 tolerance.
    const Vector3 spawn{7.0f, 0.0f, -3.0f};
    PlaceLocalCharacter(spawn);

    // The callback holds this vector by reference. Being declared before the subscriptions, it is
    // destroyed after them.
    std::vector<PlayerRef> finished;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Subscribed on the host's session, which is where the report arrives, and before the opening
    // is asked for, so that no report can be missed.
    subscriptions.Add(peers[0].Session()->OnC2SOpeningFinished().Subscribe([&](PlayerRef p) { finished.push_back(p); }));
    peers[0].Session()->PlayOpening();
    // The request goes from the host's session to the local peer, so the start is awaited and not
    // expected in the same frame.
    ASSERT_TRUE(RunUntil([&] { return cinematics->gameObject()->activeSelf(); }, 60));
    RunFrames(3);
    EXPECT_TRUE(letterBox->Visible());
    auto rule = root->StageMasterData()->StageRuleMasterData();
    ASSERT_NE(rule, nullptr);
    // The text follows the local player's role: with no clients the local player is the host's
    // killer, otherwise a survivor.
    EXPECT_EQ(cinematics->missionTMPText->text(), c.clients == 0 ? rule->KillerMissionText() : rule->SurvivorMissionText());
    EXPECT_TRUE(cinematics->missionTMPText->gameObject()->activeInHierarchy());
    EXPECT_EQ(brains[0]->ActiveVirtualCamera(), camera);

    // The path is laid out from the local character.
    const Vector3 early = camera->transform()->position();
    // The wait ends on the first frame at or past 2 s, so the camera may already be slightly
    // beyond its key; the 0.5 tolerance takes that up.
    ASSERT_TRUE(RunUntil([&] { return director->time() >= 2.0; }, 300));
    // Taking off the spawn point makes the expected value independent of where the character
    // stands. In the village the offset (-10, 12, -16) from (7, 0, -3) means a camera near (-3,
    // 12, -19) in the world.
    const Vector3 offset = camera->transform()->position() - spawn;
    EXPECT_NEAR(offset.x, c.cameraAtTwoSeconds.x, 0.5f);
    EXPECT_NEAR(offset.y, c.cameraAtTwoSeconds.y, 0.5f);
    EXPECT_NEAR(offset.z, c.cameraAtTwoSeconds.z, 0.5f);
    EXPECT_GT(Vector3::Distance(early, camera->transform()->position()), 5.0f) << "the camera flies";
    EXPECT_TRUE(finished.empty()) << "still playing";
    EXPECT_EQ(brains[0]->ActiveVirtualCamera(), camera);

    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 600));
    // Comparing the whole list also rules out a second report or one from another peer. The wait
    // stops on the first frame with a report, so the checks that follow show that the cinematics
    // were already off and the rig had already moved on by then.
    EXPECT_EQ(finished, std::vector<PlayerRef>{peers.back().Ref()});
    EXPECT_FALSE(cinematics->gameObject()->activeSelf());
    EXPECT_NE(brains[0]->ActiveVirtualCamera(), camera) << "the rig leaves the flight";
    // The letter box is given another 60 frames to go, unlike the cinematics object and the rig,
    // which must have let go by the time of the report.
    RunFrames(60);
    EXPECT_FALSE(letterBox->Visible());
}

// Each stage runs once with the host alone and once with two clients, which covers both roles. The
// camera offset depends on the stage and not on the role, so both cases of a stage share one
// vector, while the room names all differ.
INSTANTIATE_TEST_SUITE_P(
    ShippedStages, BattleSceneTest,
    ::testing::Values(BattleSceneCase{"144b3d6a-734d-4a9e-9a1c-e61b43f298e6", "Assets/Orvik/Scenes/Stages/AbandonedVillage", "room-intro-village-host", 0,
                                      Vector3{-10.0f, 12.0f, -16.0f}},
                      BattleSceneCase{"144b3d6a-734d-4a9e-9a1c-e61b43f298e6", "Assets/Orvik/Scenes/Stages/AbandonedVillage", "room-intro-village-client", 2,
                                      Vector3{-10.0f, 12.0f, -16.0f}},
                      BattleSceneCase{"1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool", "room-intro-school-host", 0,
                                      Vector3{10.0f, 10.0f, -14.0f}},
                      BattleSceneCase{"1b1e8b2c-ef50-4740-80c1-8f2707e1c70a", "Assets/Orvik/Scenes/Stages/OldSchool", "room-intro-school-client", 2,
                                      Vector3{10.0f, 10.0f, -14.0f}}));

}  // namespace
}  // namespace Orvik::Testing
