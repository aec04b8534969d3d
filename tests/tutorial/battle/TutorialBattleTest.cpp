/*
 * Runs the battle tutorial's context against a real room with one host and checks its three jobs:
 * ending the tutorial, keeping spawned characters and mobs, and reporting touched markers. The
 * fixture boots the network, builds a small stage out of plain objects and injects the context
 * with a home scene and a progression repository. The finish tests then read the results from
 * outside, through the repository, the analytics events file and the count of loaded home scenes.
 * Tests that spawn something must first call StartGameServer() and then go through the context's
 * managers, listening to their streams. Those subscriptions go into a shared container that is
 * emptied before the network is torn down.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/Attribution.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/di/DiContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/Disposables.h"
#include "src/app/AttributionSetting.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/SpawnPoint.h"
#include "src/battle/world/SpawnPointGroup.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/remoteapi/BackendUserDataAPI.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/tutorial/battle/BattleTutorialCharacterManager.h"
#include "src/tutorial/battle/BattleTutorialContext.h"
#include "src/tutorial/battle/BattleTutorialInstaller.h"
#include "src/tutorial/battle/BattleTutorialMarker.h"
#include "src/tutorial/battle/BattleTutorialMarkerFactory.h"
#include "src/tutorial/battle/BattleTutorialMarkerManager.h"
#include "src/tutorial/battle/steps/BattleTutorialStepTemplates.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Tutorial {
namespace {

using Orvik::Testing::MatchPeer;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using SharedModels::PlayerRole;

constexpr const char* TutorialStage = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";  // a shipped stage record
constexpr const char* TutorialSurvivor = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";
// The bots in these tests all use this brain with the survivor above, so a test that needs a
// different bot should pass its own pair.
constexpr const char* TutorialSurvivorBrain = "Assets/Orvik/Characters/Aoi/Brain";
constexpr const char* TutorialMob = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";

// The host alone in its room (the killer's player), logged in as the application's account, with a
// context on a small stage and a home scene to leave for.
class TutorialBattleTest : public Orvik::Testing::NetworkFixture {
protected:
    void BeforeBoot() override {
        // The address is kept because SetUp() hands it to the context as the scene to leave for.
        // The step templates registered here are looked up by the marker tests and taken out again
        // at the end of TearDown().
        homeAddress = AddScene("Home");
        BattleTutorialStepTemplates::Register();
    }
    void SetUp() override {
        NetworkFixture::SetUp();
        AddShippedBodyAssets();
        // Characters must be able to overlap: the clearing test puts two bots on the same spawn
        // point. The setting is global to the physics, so TearDown() turns it back.
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, true);
        peers = StartRoom("room-tutorial-core", 0, 1, 0);
        ASSERT_TRUE(LogAppIn(peers[0].login));
        server = Server(peers);
        ASSERT_NE(server, nullptr);
        server->ForceSetAllPLayersReady();
        BuildStage();
        peers[0].Session()->SetStage(TutorialStage, 0);
        RunFrames(3);
        repository = std::make_shared<Repository::TutorialProgressionRepository>(std::make_shared<RemoteAPI::BackendUserDataAPI>());
        context = GameObject::Create("Context")->AddComponent<BattleTutorialContext>();
        // The first two dependencies stay null; the tests here get by with the home scene and the
        // repository. The repository is the same object that Progression() reads from.
        context->Inject(nullptr, nullptr, Platform::Scenes::SceneReference(homeAddress), repository);
    }
    void TearDown() override {
        // This must come first. The subscribed lambdas hold references to local variables of the
        // test body, which has already returned, and the network's own teardown below could still
        // raise a shutdown event into them.
        subscriptions.Dispose();
        Platform::Physics::Physics::IgnoreLayerCollision(Platform::Core::LayerMask::Character,
                                                         Platform::Core::LayerMask::Character, false);
        NetworkFixture::TearDown();
        BattleTutorialStepTemplates::Unregister();
    }
    void BuildStage() {
        auto* floor = GameObject::Create("TutorialFloor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        // A box one unit high centred at -0.5 has its upper face at height 0, which is the height
        // of the spawn points and marker anchors.
        floor->AddComponent<Platform::Physics::BoxCollider>()->SetSize({200, 1, 200});
        auto* world = GameObject::Create("TutorialWorld");
        world->AddComponent<Battle::GameEnvironment>();
        auto* killerPoint = GameObject::Create("KillerPoint", world->transform());
        // The host plays the killer, so this is the place for its character. The marker test uses
        // the same position as the spot away from both markers.
        killerPoint->transform()->SetPosition({-20, 0, 0});
        killerPoint->AddComponent<Battle::SpawnPoint>()->targetRole = Battle::InGameCharacterRole::Killer;
        auto* groupObject = GameObject::Create("SurvivorGroup", world->transform());
        auto* group = groupObject->AddComponent<Battle::SpawnPointGroup>();
        group->targetRole = Battle::InGameCharacterRole::Survivor;
        auto* point = GameObject::Create("SurvivorPoint", groupObject->transform());
        point->transform()->SetPosition({20, 0, 20});
        group->spawnPoints.emplace_back(point->transform());
        botSpawn = GameObject::Create("BotSpawn")->transform();
        // The bot marker in the marker test stands at exactly this position. Moving one without
        // the other would leave the bot outside its marker, and the test would pass without
        // proving anything.
        botSpawn->SetPosition({10, 0, -10});
    }
    Network::OrvikGameServer* StartGameServer() {
        // Kept in a field as well as returned: callers assert that it is not null, and the marker
        // test later asks it for the host's character.
        gameServer = Await(server->AddServerComponent<Network::OrvikGameServer>(), 6000).get();
        return gameServer;
    }
    TutorialProgressionModel Progression() {
        auto read = repository->Get(RemoteAPI::APIContext(peers[0].login));
        return Await(read, 600);
    }
    // The analytics events sent so far, by their kinds.
    static std::vector<std::string> SentKinds() {
        auto setting = AttributionSetting::Instance();
        std::vector<std::string> kinds;
        std::ifstream in(Platform::Analytics::Attribution::EventsFilePath());
        for (std::string text; std::getline(in, text);) {
            auto token = nlohmann::json::parse(text)["event_token"].get<std::string>();
            for (auto kind : AttributionSetting::EventKinds)
                if (setting->Token(kind) == token) kinds.emplace_back(kind);
        }
        return kinds;
    }
    int HomeRoots() const {
        // Counts live scene roots by name: 0 means home has not loaded, and 2 would mean it was
        // loaded twice.
        int count = 0;
        for (auto* root : Live<Orvik::Testing::TestSceneRoot>())
            if (root->gameObject()->name() == "HomeRoot") ++count;
        return count;
    }

    std::string homeAddress;
    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Network::OrvikGameServer* gameServer = nullptr;
    Platform::Core::Transform* botSpawn = nullptr;
    std::shared_ptr<Repository::TutorialProgressionRepository> repository;
    BattleTutorialContext* context = nullptr;
    Platform::Reactive::CompositeDisposable subscriptions;
};

// Finishing records the taught side, sends its event, finishes the session before the network goes,
// and loads home once, even when a retire comes while it writes.
TEST_F(TutorialBattleTest, FinishRecordsTheSideFinishesTheSessionAndGoesHome) {
    context->SetRole(PlayerRole::Survivor);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show. The
    // check after the shutdown relies on that.
    Ref<Network::OrvikNetwork> network(peers[0].network.get());
    Network::NetworkSession* session = peers[0].Session();
    std::vector<Network::OrvikNetworkState> statesAtShutdown;
    subscriptions.Add(network->OnShutdownAsObservable().Subscribe([&](Platform::Reactive::Unit) {
        // The state is sampled inside the shutdown event itself. Reading it afterwards could not
        // tell whether the session was finished before the network went or after.
        statesAtShutdown.push_back(session->State());
    }));
    const auto before = SentKinds().size();
    auto finish = context->Finish();
    RunFrames(1);
    ASSERT_FALSE(finish.IsCompleted()) << "still writing";
    // The player retires while the finish still writes: the retire joins it.
    context->IsCompleteTutorial = false;
    auto retire = context->Finish();
    ASSERT_TRUE(RunUntilDone(finish, 900));
    finish.GetResult();
    // No frame is run between the first finish ending and this check, so the second call has to
    // share the first one's work and can't be a second pass that ends later.
    ASSERT_TRUE(retire.IsCompleted());
    retire.GetResult();
    EXPECT_EQ(statesAtShutdown, (std::vector<Network::OrvikNetworkState>{Network::OrvikNetworkState::Finished}));
    RunFrames(2);
    EXPECT_FALSE(network) << "the network object goes with the shut-down";
    auto progression = Progression();
    EXPECT_TRUE(progression.SurvivorTutorial);
    EXPECT_FALSE(progression.KillerTutorial);
    auto kinds = SentKinds();
    // Compares just the events added since the start. With 5 events before and 6 after, the slice
    // holds one; a second event sent by the retire would make the lists differ.
    EXPECT_EQ(std::vector<std::string>(kinds.begin() + static_cast<std::ptrdiff_t>(before), kinds.end()),
              (std::vector<std::string>{"CompleteHumanTutorial"}));
    ASSERT_TRUE(RunUntil([&] { return HomeRoots() > 0; }, 900));
    // The wait above ends at the first home root. Settling gives a second load time to show itself
    // before the count must be exactly 1.
    Settle();
    EXPECT_EQ(HomeRoots(), 1);
}

// A retired killer tutorial is recorded as done too; its event says it was skipped. Without a
// server (it went first) the finish still records and goes home.
TEST_F(TutorialBattleTest, ARetiredKillerTutorialIsRecordedAndSentAsSkipped) {
    context->SetRole(PlayerRole::Killer);
    context->IsCompleteTutorial = false;
    peers[0].network->Shutdown();
    RunFrames(3);
    // Makes sure the case is really set up: the context must see no server before it is asked to
    // finish.
    ASSERT_EQ(context->OrvikServer(), nullptr);
    const auto before = SentKinds().size();
    auto finish = context->Finish();
    ASSERT_TRUE(RunUntilDone(finish, 900));
    finish.GetResult();
    auto progression = Progression();
    // The progression has one flag for each side and none for skipping. Whether the tutorial was
    // played through or left early shows up in the event kind alone.
    EXPECT_TRUE(progression.KillerTutorial);
    EXPECT_FALSE(progression.SurvivorTutorial);
    auto kinds = SentKinds();
    EXPECT_EQ(std::vector<std::string>(kinds.begin() + static_cast<std::ptrdiff_t>(before), kinds.end()),
              (std::vector<std::string>{"SkipGodTutorial"}));
    EXPECT_TRUE(RunUntil([&] { return HomeRoots() == 1; }, 900));
}

// A side other than the two raises before anything is read or written.
TEST_F(TutorialBattleTest, AnUnknownSideRaisesBeforeAnythingIsWritten) {
    context->SetRole(static_cast<PlayerRole>(7));
    const auto before = SentKinds().size();
    auto finish = context->Finish();
    ASSERT_TRUE(RunUntilDone(finish, 60));
    // The call itself returns a task; the exception is held in it and comes out when the result is
    // taken. That is why the test waits for the task before expecting the throw.
    EXPECT_THROW(finish.GetResult(), std::out_of_range);
    // The task has already ended, so these frames are there for anything it might have left
    // running: a late write, event or scene load would be caught by the checks below.
    RunFrames(30);
    auto progression = Progression();
    EXPECT_FALSE(progression.SurvivorTutorial);
    EXPECT_FALSE(progression.KillerTutorial);
    EXPECT_EQ(SentKinds().size(), before);
    EXPECT_TRUE(peers[0].network) << "the network stays";
    EXPECT_NE(peers[0].Session()->State(), Network::OrvikNetworkState::Finished);
    EXPECT_EQ(HomeRoots(), 0);
}

// A spawned bot carries its brain and is kept by its id; each entry into Dying reports its id, and a
// reveal by sensing reports it too. Removal destroys the character.
TEST_F(TutorialBattleTest, ASpawnedCharacterIsKeptAndReportsItsDefeatsAndReveals) {
    ASSERT_NE(StartGameServer(), nullptr);
    auto& characters = context->CharacterManager();
    std::vector<std::string> defeated, revealed;
    subscriptions.Add(characters.OnDefeated().Subscribe([&](const std::string& id) { defeated.push_back(id); }));
    subscriptions.Add(characters.OnSilhouetteDetected().Subscribe([&](const std::string& id) { revealed.push_back(id); }));
    auto spawn = characters.CreateCharacter("buddy", CharacterWithSkin(CharacterId(TutorialSurvivor), CharacterSkinId()),
                                            Platform::Assets::AssetReference(TutorialSurvivorBrain), botSpawn);
    auto* network = Await(spawn, 1200);
    ASSERT_NE(network, nullptr);
    auto* buddy = network->CharacterBehaviour();
    ASSERT_NE(buddy, nullptr);
    EXPECT_EQ(characters.GetCharacter("buddy"), buddy);
    EXPECT_FALSE(buddy->ControlEnabled()) << "a bot";
    EXPECT_TRUE(RunUntil([&] { return buddy->Brain() != nullptr; }, 600)) << "its brain loaded";

    // Going back to Default in between is what makes the second Dying a new entry. Two rounds must
    // give two reports, so a stream that fires once for each character would fail.
    for (int i = 0; i < 2; ++i) {
        buddy->SetState(Battle::CharacterStateType::Dying);
        RunFrames(2);
        buddy->SetState(Battle::CharacterStateType::Default);
        RunFrames(2);
    }
    EXPECT_EQ(defeated, (std::vector<std::string>{"buddy", "buddy"}));
    buddy->DetectedBySensing(2.0f);
    EXPECT_EQ(revealed, (std::vector<std::string>{"buddy"}));

    // Taken before the removal, because afterwards the manager no longer gives out the character
    // and a raw pointer could not be tested.
    Ref<Battle::CharacterBehaviour> kept(buddy);
    characters.RemoveCharacter("buddy");
    RunFrames(2);
    EXPECT_FALSE(kept);
    // Asking for an id that is not kept raises, unlike KillMob, which ignores one. Callers must
    // know that the character is there.
    EXPECT_THROW(characters.GetCharacter("buddy"), Utils::KeyNotFoundException);
}

// A spawned mob is kept by its id and KillMob deals it the full blow; unknown ids do nothing.
TEST_F(TutorialBattleTest, KillMobDealsTheFullBlowToAKeptMob) {
    ASSERT_NE(StartGameServer(), nullptr);
    MasterData::MobMasterDataRepository records;
    auto wanderer = Await(records.Get(TutorialMob));
    ASSERT_NE(wanderer, nullptr);
    auto& characters = context->CharacterManager();
    auto spawn = characters.CreateMob("wanderer", wanderer, botSpawn);
    ASSERT_TRUE(RunUntilDone(spawn, 1200));
    spawn.GetResult();
    // Asserted before the lookup, since at() throws on a missing key and would hide which step
    // went wrong.
    ASSERT_EQ(characters.Mobs().count("wanderer"), 1u);
    auto* mob = characters.Mobs().at("wanderer").get();
    ASSERT_NE(mob, nullptr);
    // The mob must start with health left, or the zero expected after the blow would prove
    // nothing.
    ASSERT_GT(mob->ActualHp(), 0);
    std::vector<std::int32_t> lost;
    subscriptions.Add(mob->OnLostActualHp().Subscribe([&](std::int32_t value) { lost.push_back(value); }));
    // The unknown id goes first, while the kept mob is unhurt, so an empty list of losses shows
    // that the call did not fall through to another mob.
    characters.KillMob("nobody");
    EXPECT_TRUE(lost.empty());
    characters.KillMob("wanderer");
    EXPECT_EQ(mob->ActualHp(), 0);
    EXPECT_TRUE(RunUntil([&] { return mob->IsDying() || mob->ActualHp() == 0; }, 60));
}

// Clearing destroys every kept character.
TEST_F(TutorialBattleTest, ClearingTheCharactersDestroysEveryOne) {
    ASSERT_NE(StartGameServer(), nullptr);
    auto& characters = context->CharacterManager();
    std::vector<Ref<Battle::CharacterBehaviour>> made;
    for (auto id : {"first", "second"}) {
        auto spawn = characters.CreateCharacter(id, CharacterWithSkin(CharacterId(TutorialSurvivor), CharacterSkinId()),
                                                Platform::Assets::AssetReference(TutorialSurvivorBrain), botSpawn);
        auto* network = Await(spawn, 1200);
        ASSERT_NE(network, nullptr);
        // Holding Refs keeps track of the characters after the manager has dropped its entries,
        // without keeping them alive.
        made.emplace_back(network->CharacterBehaviour());
    }
    characters.ClearAllCharacters();
    // The manager's list is empty as soon as the call returns, while the objects are given three
    // frames to go. Code that clears and spawns anew should not count on the old ones having
    // vanished in the same frame.
    EXPECT_TRUE(characters.Characters().empty());
    RunFrames(3);
    for (const auto& character : made) EXPECT_FALSE(character);
}

// The host's own character walking into a shipped marker's trigger touches it (every time it
// enters); a bot standing in another marker never does.
TEST_F(TutorialBattleTest, OnlyTheLocalPlayersCharacterTouchesMarkers) {
    ASSERT_NE(StartGameServer(), nullptr);
    // Find() gives a function and the second pair of brackets calls it to get the template object.
    // Both markers are made from the component on that one template.
    auto markerTemplate = Platform::Assets::TemplateRegistry::Find(BattleTutorialStepTemplates::Marker)();
    auto* playerAnchor = GameObject::Create("PlayerMarkerAnchor")->transform();
    playerAnchor->SetPosition({-5, 0, 5});
    auto* botAnchor = GameObject::Create("BotMarkerAnchor")->transform();
    botAnchor->SetPosition({10, 0, -10});
    auto& markers = context->MarkerManager();
    markers.CreateMarker("player", markerTemplate->GetComponent<BattleTutorialMarker>(), playerAnchor);
    markers.CreateMarker("bot", markerTemplate->GetComponent<BattleTutorialMarker>(), botAnchor);
    std::vector<std::string> touched;
    // Markers report themselves, and their Id is the name given to CreateMarker, which is how the
    // test tells the two apart.
    subscriptions.Add(markers.OnTriggerMarker().Subscribe([&](BattleTutorialMarker* marker) { touched.push_back(marker->Id); }));

    auto spawn = context->CharacterManager().CreateCharacter("bot", CharacterWithSkin(CharacterId(TutorialSurvivor), CharacterSkinId()),
                                                             Platform::Assets::AssetReference(TutorialSurvivorBrain), botSpawn);
    ASSERT_NE(Await(spawn, 1200), nullptr);
    auto mains = gameServer->MainCharacters();
    // The spawned bot is not among the main characters, so the single entry must be the host's
    // own.
    ASSERT_EQ(mains.size(), 1u);
    auto* own = mains[0]->CharacterBehaviour();
    // The host's character may not be under control yet, and control is what sets it apart from a
    // bot. Moving it earlier could make the test fail for the wrong reason.
    ASSERT_TRUE(RunUntil([&] { return own->ControlEnabled(); }, 600));
    RunFrames(30);
    EXPECT_TRUE(touched.empty()) << "the bot stands in its marker; the player is away";
    for (int i = 0; i < 2; ++i) {
        // Each round jumps onto the player marker's anchor and then back to the killer's spawn
        // point. Leaving is needed for the second touch, as a touch is reported on entering, and
        // the ten frames let the trigger notice each move.
        own->Teleport({-5, 0, 5});
        RunFrames(10);
        own->Teleport({-20, 0, 0});
        RunFrames(10);
    }
    // Two entries give two reports. The bot has stood in its marker all this time, so a single
    // \"bot\" in the list would fail the comparison.
    EXPECT_EQ(touched, (std::vector<std::string>{"player", "player"}));
}

// The scene's installer binds the marker factory over the shipped template: a marker at the
// position asked, unturned.
TEST_F(TutorialBattleTest, TheInstallerBindsTheMarkerFactoryOverTheShippedTemplate) {
    auto* installer = GameObject::Create("Installer")->AddComponent<BattleTutorialInstaller>();
    installer->markerTemplate = Platform::Assets::TemplateRegistry::Find(BattleTutorialStepTemplates::Marker)();
    Platform::DI::DiContainer container;
    installer->InstallBindings(container);
    auto factory = container.Resolve<BattleTutorialMarkerFactory>();
    ASSERT_NE(factory, nullptr);
    // A second resolve must give the same object, so users of the container share one factory.
    EXPECT_EQ(container.Resolve<BattleTutorialMarkerFactory>(), factory) << "cached";
    // The position has a different value on each axis, so swapped coordinates would be noticed.
    auto* marker = factory->Create({3, 0, 4});
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), Platform::Math::Vector3(3, 0, 4));
    EXPECT_EQ(marker->transform()->rotation(), Platform::Math::Quaternion::identity());
}

}  // namespace
}  // namespace Orvik::Tutorial
