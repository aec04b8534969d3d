/*
 * Checks what remote calls change on client 1, where survivor A is the local character. The
 * fixture spawns the characters and registers client 1's copies of A and the killer with the
 * environment. A test makes the call on a spawned character and then runs frames until client 1's
 * copy shows the effect, since the call has to travel there first. Silhouettes are read from a
 * body material added to that copy, and feelings from the local character's events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/NetworkPlayer.h"
#include "tests/battle/remotecalls/RemoteCallsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::NetworkCharacter;
using Platform::Math::Vector3;

// Client 1 plays survivor A: the stage knows only its copy there as the local character. Killer K
// is the host player's, survivor S client 2's.
class RemoteCallsAlgorithmsTest : public RemoteCallsFixture {
protected:
    void SetUp() override {
        RemoteCallsFixture::SetUp();
        // The environment has to exist before client 1's characters can be registered with it.
        environment = Platform::Core::GameObject::Create("Stage")->AddComponent<Battle::GameEnvironment>();
        a = Spawn(SurvivorAddress, PlayerOf(1));
        k = Spawn(KillerAddress, PlayerOf(0));
        s = Spawn(SurvivorAddress, PlayerOf(2));
        local = BehaviourAt(1, a);
        local->SetControlEnabled(true);
        environment->Register(local);
        environment->Register(BehaviourAt(1, k));
    }
    // Client 1's copy of the character's body material, made for the test.
    Battle::CharacterBodyMaterial* MaterialAt1(NetworkCharacter* character) {
        auto* body = BehaviourAt(1, character)->Body();
        auto* material = body->gameObject()->AddComponent<Battle::CharacterBodyMaterial>();
        body->characterBodyMaterial = material;
        return material;
    }

    Battle::GameEnvironment* environment = nullptr;
    NetworkCharacter* a = nullptr;
    NetworkCharacter* k = nullptr;
    NetworkCharacter* s = nullptr;
    CharacterBehaviour* local = nullptr;
};

TEST_F(RemoteCallsAlgorithmsTest, ARevealIsSeenFromTheLocalCharacterWhenItIsTheTargetsEnemy) {
    struct RevealCase {
        const char* name;
        NetworkCharacter* revealer;
        NetworkCharacter* target;
        NetworkCharacter* observer;  // on client 1
        NetworkCharacter* notObserver;
    };
    // In the first row the local survivor A is no enemy of S, so the silhouette belongs to the
    // revealing killer. In the second the target is the killer, A's enemy, so it belongs to A and
    // not to the revealer S.
    const std::vector<RevealCase> cases{
        {"killer reveals an ally of the local survivor", k, s, k, a},
        {"survivor reveals the local survivor's enemy", s, k, a, s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* material = MaterialAt1(c.target);
        // The new material gets a frame to start before the call reaches it.
        RunFrames(1);
        c.revealer->RPC_S2C_RevealTarget(c.revealer, c.target, 30.0f);
        ASSERT_TRUE(RunUntil([&] { return material->IsEnabledSilhouette(BehaviourAt(1, c.observer)); }));
        EXPECT_FALSE(material->IsEnabledSilhouette(BehaviourAt(1, c.notObserver)));
    }
}

TEST_F(RemoteCallsAlgorithmsTest, TheTreasureShowsASilhouetteForGoodUntilItIsDropped) {
    auto* material = MaterialAt1(s);
    RunFrames(1);
    s->RPC_S2C_SetTreasure(true);
    // The treasure's silhouette is asked for with a null observer, as it is not bound to any one
    // character.
    ASSERT_TRUE(RunUntil([&] { return material->IsEnabledSilhouette(nullptr); }));
    // Ten seconds pass at 60 frames a second, so a silhouette with a shorter time limit would be
    // gone by now.
    RunFrames(600);
    EXPECT_TRUE(material->IsEnabledSilhouette(nullptr));
    s->RPC_S2C_SetTreasure(false);
    EXPECT_TRUE(RunUntil([&] { return !material->IsEnabledSilhouette(nullptr); }));
}

TEST_F(RemoteCallsAlgorithmsTest, APossessedMobMakesTheLocalSurvivorFeelTheKiller) {
    BehaviourAt(1, k)->PossessedMessage = "It is mine now";
    auto* mob = Spawn(SurvivorAddress);
    // The role is set on each peer's copy by hand, so that all three take the character for a mob.
    for (int peer = 0; peer < 3; ++peer) BehaviourAt(peer, mob)->CharacterRole = Battle::InGameCharacterRole::Mob;
    int felt = 0;
    std::vector<std::string> poems;
    auto action = local->OnFeelKillerAction().Subscribe([&](Platform::Reactive::Unit) { ++felt; });
    auto poem = local->OnFeelKillerPoem().Subscribe([&](const std::string& text) { poems.push_back(text); });

    // Only a mob's possession is felt, and only its start.
    s->RPC_S2C_SetPossessed(true);
    mob->RPC_S2C_SetPossessed(false);
    // Ten frames give both calls time to arrive, so the zero below does not just mean that nothing
    // has come yet.
    RunFrames(10);
    EXPECT_EQ(felt, 0);
    mob->RPC_S2C_SetPossessed(true);
    ASSERT_TRUE(RunUntil([&] { return BehaviourAt(1, mob)->IsPossessed(); }));
    // The feeling may come more than once, so the test asks only for at least one and for a poem
    // with each.
    EXPECT_GT(felt, 0);
    ASSERT_EQ(poems.size(), static_cast<std::size_t>(felt));
    for (const auto& text : poems) EXPECT_EQ(text, "It is mine now");
}

TEST_F(RemoteCallsAlgorithmsTest, ASensedSurvivorShowsTheSensingKillersSilhouetteAndFeelsIt) {
    constexpr const char* playerAddress = "Test/RemoteCalls/Player.prefab";
    // The template carries its own address, under which the peers can find it to build their
    // copies of the player.
    Platform::Assets::TemplateRegistry::Register(playerAddress, [] {
        auto root = Platform::Core::GameObject::CreateTemplate("Player");
        root->AddComponent<Platform::Realtime::NetworkObject>()->SetTemplateAddress(playerAddress);
        root->AddComponent<Network::NetworkPlayer>();
        return root;
    });
    auto* playerObject = peers[0].runner->Spawn(
        Platform::Assets::TemplateRegistry::Find(playerAddress)()->GetComponent<Platform::Realtime::NetworkObject>(),
        Vector3(), Platform::Math::Quaternion::identity());
    auto* player = playerObject->GetComponent<Network::NetworkPlayer>();
    player->MainCharacterObject = k->Object();
    auto* body = dynamic_cast<Battle::KillerCharacterBody*>(BehaviourAt(1, k)->Body());
    ASSERT_NE(body, nullptr);
    // The time is set on client 1's copy of the killer, the one whose silhouette is checked there.
    body->SensingSkill().sensingTime = 30.0f;
    // The player has to exist on client 1 and refer to that client's own copy of the killer before
    // the sensing is sent. Until the copy exists the condition is false and does not touch it.
    ASSERT_TRUE(RunUntil([&] {
        auto* copy = peers[1].runner->FindObject(playerObject->Id());
        return copy && copy->GetComponent<Network::NetworkPlayer>()->MainCharacterObject.Get() == At(1, k)->Object();
    }));
    auto* material = MaterialAt1(a);
    RunFrames(1);
    int felt = 0, detected = 0;
    auto action = local->OnFeelKillerAction().Subscribe([&](Platform::Reactive::Unit) { ++felt; });
    auto scored = a->OnDetectedBySensing().Subscribe([&](Platform::Reactive::Unit) { ++detected; });

    a->DetectedBySensing(player);
    // The event on the spawned character is raised within the call itself, so it is checked before
    // any frame runs. The silhouette and the feeling on client 1 need the wait below.
    EXPECT_EQ(detected, 1);
    ASSERT_TRUE(RunUntil([&] { return material->IsEnabledSilhouette(BehaviourAt(1, k)); }));
    EXPECT_GT(felt, 0);
    Platform::Assets::TemplateRegistry::Unregister(playerAddress);
}

}  // namespace
}  // namespace Orvik::Testing
