#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterDefaultState.h"
#include "src/battle/character/CharacterDyingState.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/CharacterWatcher.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::NetworkCharacter;

constexpr const char* kDyingNetworkSurvivor = "Test/DyingNetwork/Survivor.prefab";
// The plain survivor body, without an animation controller and without an override.
constexpr const char* kUnanimatedSurvivor = "Test/DyingNetwork/UnanimatedSurvivor.prefab";

// A survivor body without an animator: the lying down ends as soon as it has started.
class DyingNetworkBody : public Battle::SurvivorCharacterBody {
public:
    DyingNetworkBody() = default;
    DyingNetworkBody(const DyingNetworkBody& other) : SurvivorCharacterBody(other) {}
    bool IsCurrentActionEnd() const override { return true; }
};

// A host and two clients, each with its copy of the survivors the host spawns. The one stage of the
// process stands for the stage of client 1, whose player the test survivor is; every peer's
// copy counts the spectator view's openings and closings it asks for.
class DyingNetworkTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        Register<DyingNetworkBody>(kDyingNetworkSurvivor);
        Register<Battle::SurvivorCharacterBody>(kUnanimatedSurvivor);
        peers = StartSession("room-1", 2);
        environment = Platform::Core::GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        // Spectating needs a watcher to show.
        watcherTemplate = Platform::Core::GameObject::CreateTemplate("Watcher");
        watcherTemplate->AddComponent<Battle::CharacterWatcher>();
        watcherFactory = std::make_unique<Battle::CharacterWatcherFactory>(watcherTemplate);
        environment->Inject(nullptr, watcherFactory.get());
    }
    void TearDown() override {
        subscriptions.clear();
        peers.clear();
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(kDyingNetworkSurvivor);
        Platform::Assets::TemplateRegistry::Unregister(kUnanimatedSurvivor);
    }
    template <class Body>
    static void Register(const char* address) {
        Platform::Assets::TemplateRegistry::Register(address, [address] {
            auto root = Platform::Core::GameObject::CreateTemplate("Survivor");
            root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(address);
            auto* behaviour = root->AddComponent<Battle::CharacterBehaviour>();
            behaviour->CharacterRole = Battle::InGameCharacterRole::Survivor;
            root->AddComponent<Battle::CharacterInGameVoiceController>();
            root->AddComponent<NetworkCharacter>()->characterBehaviour = behaviour;
            auto* bodyObject = Platform::Core::GameObject::Create("Body", root->transform());
            auto* body = bodyObject->AddComponent<Body>();
            body->characterBodyMaterial = bodyObject->AddComponent<Battle::CharacterBodyMaterial>();
            return root;
        });
    }

    struct Watching {
        int starts = 0;
        int stops = 0;
    };

    // Spawns a survivor of client `owner` on the host and starts every peer's copy, as a load does.
    NetworkCharacter* Spawn(int owner, const char* address = kDyingNetworkSurvivor) {
        auto original = Platform::Assets::TemplateRegistry::Find(address)();
        auto* object = peers[0].runner->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                              Platform::Math::Vector3(1, 0, 1), Platform::Math::Quaternion::identity(),
                                              peers[owner].runner->LocalPlayer());
        const auto id = object->Id();
        EXPECT_TRUE(RunUntil([&] {
            for (auto& peer : peers)
                if (!peer.runner->FindObject(id)) return false;
            return true;
        }));
        for (auto& peer : peers) peer.runner->FindObject(id)->GetComponent<NetworkCharacter>()->StartCharacter();
        RunFrames(6);
        auto* character = object->GetComponent<NetworkCharacter>();
        // The owner's battle network would switch local control on; these peers run without one.
        At(owner, character)->SetControlEnabled(true);
        environment->Register(At(owner, character));
        watching.emplace_back();
        for (int peer = 0; peer < 3; ++peer) {
            auto* counts = &watching.back()[peer];
            subscriptions.push_back(At(peer, character)->OnStartWatcher().Subscribe([counts](auto) { ++counts->starts; }));
            subscriptions.push_back(At(peer, character)->OnStopWatcher().Subscribe([counts](auto) { ++counts->stops; }));
        }
        return character;
    }
    Battle::CharacterBehaviour* At(int peer, const NetworkCharacter* character) const {
        auto* object = peers[peer].runner->FindObject(character->Object()->Id());
        auto* copy = object ? object->GetComponent<NetworkCharacter>() : nullptr;
        return copy ? copy->CharacterBehaviour() : nullptr;
    }
    // The host decides the state and sends it to every peer.
    void HostSets(NetworkCharacter* character, CharacterStateType state) {
        character->CharacterBehaviour()->SetState(state);
        character->RPC_S2C_SynchronizeCharacterState(state);
        EXPECT_TRUE(RunUntil([&] {
            for (int peer = 0; peer < 3; ++peer)
                if (At(peer, character)->StateMachine()->CurrentStateType() != state) return false;
            return true;
        }));
    }
    // One press of the contextual button on client 1, held for a logic step.
    void PressContextual(NetworkCharacter* character) {
        auto* behaviour = At(1, character);
        for (bool pressed : {true, false}) {
            behaviour->CurrentInput().Buttons.SetContextualPressed(pressed);
            behaviour->UpdateLogic(1.0f / 60.0f);
        }
    }

    std::vector<Peer> peers;
    Battle::GameEnvironment* environment = nullptr;
    std::shared_ptr<Platform::Core::GameObject> watcherTemplate;
    std::unique_ptr<Battle::CharacterWatcherFactory> watcherFactory;
    // Per spawned survivor, per peer; a deque keeps the counters in place as survivors are added.
    std::deque<std::array<Watching, 3>> watching;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(DyingNetworkTest, NoHitPointsAndDyingFromTheHostReachEveryPeerAndOnlyTheOwnerSpectates) {
    auto* survivor = Spawn(1);
    auto* healer = Spawn(2);
    survivor->RPC_S2C_HpChanged(0);
    HostSets(survivor, CharacterStateType::Dying);
    RunFrames(2);
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        auto* copy = At(peer, survivor);
        EXPECT_EQ(copy->Movement(), Battle::CharacterMovement::Dying);
        auto* state = dynamic_cast<Battle::CharacterDyingState*>(copy->StateMachine()->CurrentState());
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->ActionEnabled()) << "crawls once lying down";
        if (peer != 0) EXPECT_EQ(copy->ActualHp(), 0);
    }
    PressContextual(survivor);
    RunFrames(30);
    PressContextual(survivor);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    EXPECT_EQ(watching[0][1].starts, 1) << "the second press within 2 s is dropped";
    RunFrames(100);
    PressContextual(survivor);
    RunFrames(3);  // the switch closes a frame after the watcher's release
    EXPECT_FALSE(environment->IsCharacterWatcherActive());
    PressContextual(survivor);
    EXPECT_EQ(watching[0][1].starts, 1);
    RunFrames(121);
    PressContextual(survivor);
    RunFrames(2);
    ASSERT_TRUE(environment->IsCharacterWatcherActive());

    // Another survivor starts healing this one: the host relays it to every peer.
    healer->RPC_S2C_StartHealing(survivor);
    EXPECT_TRUE(RunUntil([&] { return !environment->IsCharacterWatcherActive(); }));
    for (int peer : {0, 2}) {
        SCOPED_TRACE(peer);
        EXPECT_EQ(watching[0][peer].starts, 0);
        EXPECT_EQ(watching[0][peer].stops, 0);
    }
}

TEST_F(DyingNetworkTest, AnEscapeHidesTheBodyEverywhereAndOpensTheSpectatorOnlyOnTheOwnerThreeSecondsLater) {
    auto* survivor = Spawn(1);
    HostSets(survivor, CharacterStateType::Escaped);
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        auto* material = At(peer, survivor)->Body()->CharacterBodyMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_FALSE(material->Visible());
    }
    RunFrames(170);
    EXPECT_EQ(watching[0][1].starts, 0);
    RunFrames(20);
    EXPECT_EQ(watching[0][1].starts, 1);
    RunFrames(2);
    EXPECT_TRUE(environment->IsCharacterWatcherActive());
    for (int peer : {0, 2}) EXPECT_EQ(watching[0][peer].starts, 0);
}

TEST_F(DyingNetworkTest, ASurvivorWithoutAnAnimationControllerGoesDownCrawlsAndStandsAgainOnEveryPeer) {
    Platform::Core::LogCapture log;
    auto* survivor = Spawn(1, kUnanimatedSurvivor);
    survivor->RPC_S2C_HpChanged(0);
    HostSets(survivor, CharacterStateType::Dying);
    RunFrames(2);
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        auto* state = dynamic_cast<Battle::CharacterDyingState*>(At(peer, survivor)->StateMachine()->CurrentState());
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->ActionEnabled()) << "the lying down has no action to wait for";
    }

    // The owner crawls: without a capsule the body only takes the speed.
    auto* owner = At(1, survivor);
    float fastest = 0.0f;
    for (int step = 0; step < 30; ++step) {
        owner->CurrentInput().LStickY = 1.0f;
        owner->UpdateLogic(1.0f / 60.0f);
        const auto velocity = owner->Body()->Velocity;
        fastest = std::max(fastest, Platform::Math::Vector3(velocity.x, 0.0f, velocity.z).magnitude());
    }
    EXPECT_GT(fastest, 0.1f);
    owner->CurrentInput().SetLStickNeutral();

    // Revived: hit points back on the host put it in the default state, and every peer follows.
    survivor->CharacterBehaviour()->SetActualHp(50);
    EXPECT_EQ(survivor->CharacterBehaviour()->StateMachine()->CurrentStateType(), CharacterStateType::Default);
    survivor->RPC_S2C_SynchronizeCharacterState(CharacterStateType::Default);
    RunFrames(3);
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        auto* copy = At(peer, survivor);
        EXPECT_EQ(copy->ActualHp(), 50);
        auto* state = dynamic_cast<Battle::CharacterDefaultState*>(copy->StateMachine()->CurrentState());
        ASSERT_NE(state, nullptr) << static_cast<int>(copy->StateMachine()->CurrentStateType());
        EXPECT_TRUE(state->ActionEnabled()) << "stands without waiting for a get-up";
        EXPECT_EQ(copy->Movement(), Battle::CharacterMovement::Run);
    }
    // Once per body, however often the states ask.
    EXPECT_EQ(log.Count("without an animation controller"), 3);
}

}  // namespace
}  // namespace Orvik::Testing
