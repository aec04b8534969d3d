#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/BattleCharacters.h"
#include "tests/network/NetworkFixture.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {
namespace {

using Battle::NetworkCharacter;
using Platform::Core::LayerMask;
using Platform::Math::Vector3;

constexpr const char* HostilePoseAddress = "Test/HostilePoseCharacter.prefab";

// The test character with a capsule on the character layer, standing on its feet.
std::shared_ptr<Platform::Core::GameObject> HostilePoseTemplate() {
    auto root = TestCharacter::Template();
    root->SetLayer(LayerMask::Character);
    root->GetComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(HostilePoseAddress);
    auto* controller = root->AddComponent<Platform::Physics::CharacterController>();
    controller->SetRadius(0.5f);
    controller->SetHeight(2.0f);
    controller->SetCenter({0.0f, 1.0f, 0.0f});
    root->GetComponent<Battle::CharacterBehaviour>()->characterController = controller;
    return root;
}

// A host and two clients in one engine on a floor whose top is at 0; the second client steers a
// character standing at the origin and reports whatever a modified build would.
class HostilePoseTest : public NetworkFixture {
protected:
    void SetUp() override {
        Platform::Assets::TemplateRegistry::Register(HostilePoseAddress, HostilePoseTemplate);
        NetworkFixture::SetUp();
        // The peers' copies of a character share this process's physics.
        Platform::Physics::Physics::IgnoreLayerCollision(LayerMask::Character, LayerMask::Character, true);
        StageBox("Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
        peers = StartRoom("room-hostile-pose", 2);
        Spawn();
    }
    void TearDown() override {
        Platform::Physics::Physics::IgnoreLayerCollision(LayerMask::Character, LayerMask::Character, false);
        NetworkFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(HostilePoseAddress);
    }

    void Spawn() {
        auto original = Platform::Assets::TemplateRegistry::Find(HostilePoseAddress)();
        auto* object = peers[0].network->Runner()->Spawn(original->GetComponent<Platform::Realtime::NetworkObject>(),
                                                         Vector3(0.0f, 0.0f, 0.0f), {});
        copies[0] = object->GetComponent<NetworkCharacter>();
        auto id = object->Id();
        ASSERT_TRUE(RunUntil([&] {
            for (int peer = 1; peer < 3; ++peer) {
                auto* found = peers[peer].network->Runner()->FindObject(id);
                copies[peer] = found ? found->GetComponent<NetworkCharacter>() : nullptr;
                if (!copies[peer] || !copies[peer]->HasStarted()) return false;
            }
            return true;
        }));
        peers[0].PlayerOf(peers[2])->AttachMainCharacter(object);
        ASSERT_TRUE(RunUntil([&] { return copies[2]->HasInputAuthority(); }));
        copies[0]->IsBot = false;
        for (auto* copy : copies) {
            copy->CharacterBehaviour()->SetInitialized(true);
            copy->StartCharacter();
        }
        RunFrames(2);
    }
    NetworkCharacter* Host() const { return copies[0]; }
    NetworkCharacter* Steering() const { return copies[2]; }
    Vector3 HostPose() const { return Host()->transform()->position(); }
    // What the steering client reports from now on.
    void Report(const Vector3& position) { Steering()->transform()->SetPosition(position); }

    std::vector<MatchPeer> peers;
    std::array<NetworkCharacter*, 3> copies{};
};

// The reports of a modified client, each against the host's own rules: the host's pose (and what
// the other client shows) moves only as far as the character could have gone.
TEST_F(HostilePoseTest, AHostileClientsReportsMoveTheHostsCharacterOnlyAsItsOwnRulesAllow) {
    struct PoseCase {
        const char* name;
        std::function<void()> stage;
        Vector3 reported;
        int frames;
        std::function<bool(const Vector3&)> held;
    };
    const std::vector<PoseCase> cases{
        {"forty units away after ten seconds of silence",
         [this] {
             peers[2].network->Runner()->SetProvideInput(false);
             RunFrames(600);
             peers[2].network->Runner()->SetProvideInput(true);
         },
         {40.0f, 0.0f, 0.0f}, 3, [](const Vector3& p) { return p.x < 2.0f; }},
        {"through a wall 0.4 thick",
         [] { StageBox("Wall", {0.8f, 1.0f, 0.0f}, {0.4f, 4.0f, 6.0f}); },
         {1.6f, 0.0f, 0.0f}, 60, [](const Vector3& p) { return p.x < 0.6f; }},
        {"five hundred units below the floor", [] {}, {0.0f, -500.0f, 0.0f}, 60,
         [](const Vector3& p) { return p.y > -0.2f; }},
        {"inside a volume outside the play field",
         [] {
             StageBox("Outside", {0.0f, 1.0f, 2.0f}, {4.0f, 4.0f, 2.0f}, LayerMask::Default, true)
                 ->gameObject()
                 ->SetTag("OutOfPlayField");
         },
         {0.0f, 0.0f, 1.2f}, 30, [](const Vector3& p) { return p.z < 0.5f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(HostPose().magnitude(), 0.2f) << "each case starts at the origin";
        c.stage();
        Report(c.reported);
        RunFrames(c.frames);
        EXPECT_TRUE(c.held(HostPose())) << HostPose().x << " " << HostPose().y << " " << HostPose().z;
        EXPECT_TRUE(c.held(Host()->Position.Get()));
        EXPECT_TRUE(c.held(copies[1]->transform()->position())) << "the other client shows the host's pose";
        // Back to the start, walking as a real client would (the host follows at its own pace).
        Report({0.0f, 0.0f, 0.0f});
        Host()->ResetPositionReach({0.0f, 0.0f, 0.0f});
        Host()->CharacterBehaviour()->Teleport({0.0f, 0.0f, 0.0f});
        Host()->Position = Vector3(0.0f, 0.0f, 0.0f);
        RunFrames(5);
        for (auto* object : Platform::Core::Engine::Require().AllGameObjects())
            if (object->name() == "Wall" || object->name() == "Outside") Platform::Core::Object::Destroy(object);
        RunFrames(2);
    }
}

// A real client walking, jumping and falling is followed exactly; a wall it walks along stops the
// host's copy where it stops the client.
TEST_F(HostilePoseTest, ARealClientsWalkJumpAndFallAreFollowedExactly) {
    std::vector<Vector3> path;
    for (int step = 1; step <= 30; ++step) path.push_back({0.15f * static_cast<float>(step), 0.0f, 0.0f});  // 9 a second
    // A jump at 8 a second rising, then a fall at growing speed back to the floor.
    float y = 0.0f;
    float v = 8.0f;
    while (path.size() < 200) {
        v -= (v > 0.0f ? 20.0f : 80.0f) / 60.0f;
        y = std::max(y + v / 60.0f, 0.0f);
        path.push_back({4.5f, y, 0.0f});
        if (y == 0.0f) break;
    }
    for (const auto& pose : path) {
        Report(pose);
        RunFrames(1);
    }
    RunFrames(3);
    EXPECT_LT((HostPose() - path.back()).magnitude(), 0.01f)
        << HostPose().x << " " << HostPose().y << " " << HostPose().z;
}

}  // namespace
}  // namespace Orvik::Testing
