/*
 * Follows a hit from the client that reports it, through the host's decision, to the effect shown
 * on each peer. The first tests count relayed calls on the shooter's probes, with receivers and a
 * witness that let a hit through or stop it. The later ones play effects and compare their place,
 * direction and surface with the pose of the object hit. The peers' objects share one scene, so a
 * test that needs each peer's effect has to tell them apart by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Transform.h"
#include "src/battle/skill/HitParameter.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/world/OnHitEffect.h"
#include "tests/battle/flows/FlowsFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

constexpr const char* kHitEffectsRelay = "RPC_S2C_Hit";
// The fixture's hit effect template has its child under this same key, so another value would find
// no surface to show.
const auto kHitEffectsSurface = static_cast<Battle::OnHitEffectType>(1);

// Finds one instance by the template's name with the clone suffix, or null while none exists. It
// suits tests in which a single copy plays the effect.
Battle::OnHitEffect* HitEffectsShown() {
    auto* object = Platform::Core::GameObject::Find("HitEffect(Clone)");
    return object ? object->GetComponent<Battle::OnHitEffect>() : nullptr;
}

// Compares each axis with a tolerance of 0.001, as rotated points are seldom exactly equal in
// floating point.
bool HitEffectsNear(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

// A survivor played by client 1 hits; another survivor and the killer stand by.
class HitEffectsTest : public FlowsFixture {
protected:
    void SetUp() override {
        FlowsFixture::SetUp();
        // Client 1 has authority over the shooter, which is why the tests report hits through peer
        // 1's copy rather than the host's.
        shooter = Spawn(SurvivorAddress, PlayerOf(1));
        other = Spawn(SurvivorAddress, PlayerOf(2));
        killer = Spawn(KillerAddress, PlayerOf(0));
    }
    // The hit effects each peer relayed, in peer order.
    std::vector<int> Relayed() const {
        std::vector<int> counts;
        for (int peer = 0; peer < 3; ++peer) counts.push_back(ProbeAt(peer, shooter)->Count(kHitEffectsRelay));
        return counts;
    }
    // Every peer gets a repository that makes the test's hit effect for the melee kind.
    void GiveRepositories() {
        for (int i = 0; i < 3; ++i) {
            auto* repository = Platform::Core::GameObject::Create("HitEffects")->AddComponent<Battle::HitEffectRepository>();
            // The reference holds the guid, which the fixture's catalog resolves to the hit effect
            // template. Other effect kinds have no entry here.
            repository->onHitEffectMap[Battle::HitEffectType::MeleeDefault] = Platform::Assets::AssetReference(HitEffectGuid);
        }
    }

    NetworkCharacter* shooter = nullptr;
    NetworkCharacter* other = nullptr;
    NetworkCharacter* killer = nullptr;
};

TEST_F(HitEffectsTest, AHitIsRelayedToEveryPeerExceptOnAKillerOrAReceiverOfAnotherRunner) {
    // A session without clients: its only peer is a host with its own runner, so the character
    // spawned there is foreign to the shooter's session.
    auto distant = StartSession("room-2", 0);
    auto* stranger = SpawnIn(distant, SurvivorAddress);
    struct HitCase {
        const char* name;
        Battle::IDamageReceiver* receiver;
        int relayed;
    };
    const std::vector<HitCase> cases{
        {"nothing hit", nullptr, 1},
        {"a survivor", BehaviourAt(1, other), 1},
        {"the killer", BehaviourAt(1, killer), 0},
        {"a character of another runner", stranger->CharacterBehaviour(), 0},
    };
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle::HitParameter hit;
        hit.Receiver = c.receiver;
        At(1, shooter)->Hit(hit);
        // The probes keep their counts from case to case, so the expected value is a running sum:
        // 1, 2, 2, 2 over the four cases.
        total += c.relayed;
        // A call that must not come can only be found missing after some time, so the frames run
        // in full instead of stopping at the first match.
        RunFrames(20);
        EXPECT_EQ(Relayed(), std::vector<int>(3, total));
    }
}

// The host's game logic tells which reported effects lie within an attack it saw: the others are
// not relayed. It is asked with the receiver, or without one with the world point.
TEST_F(HitEffectsTest, AHitEffectTheHostsWitnessRefusesIsNotRelayed) {
    std::vector<std::pair<Battle::IDamageReceiver*, Vector3>> asked;
    // Set on the host's copy of the shooter. It refuses any hit with a receiver and allows stage
    // points closer than 5 to the origin, so (1, 0, 0) passes and (40, 0, 0) does not.
    shooter->hitEffectWitness = [&](Battle::IDamageReceiver* receiver, const Vector3& point) {
        asked.emplace_back(receiver, point);
        return receiver == nullptr && point.magnitude() < 5.0f;
    };
    struct WitnessCase {
        const char* name;
        Battle::IDamageReceiver* receiver;
        Vector3 position;
        int relayed;
    };
    const std::vector<WitnessCase> cases{
        {"a survivor the witness refuses", BehaviourAt(1, other), Vector3(0, 1, 0), 0},
        {"a stage point it allows", nullptr, Vector3(1, 0, 0), 1},
        {"a stage point it refuses", nullptr, Vector3(40, 0, 0), 0},
    };
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle::HitParameter hit;
        hit.Receiver = c.receiver;
        hit.Position = c.position;
        At(1, shooter)->Hit(hit);
        // The running sum is 0, 1, 1, so only the second hit adds a relayed call.
        total += c.relayed;
        RunFrames(20);
        EXPECT_EQ(Relayed(), std::vector<int>(3, total));
    }
    // One question per hit is expected. The check must stop the test on failure, because the
    // entries are read by index below.
    ASSERT_EQ(asked.size(), cases.size());
    EXPECT_EQ(asked[0].first, static_cast<Battle::IDamageReceiver*>(other->CharacterBehaviour()))
        << "the host's own copy of the receiver";
    // The receiver has not been turned since it was spawned, so adding the local point to its
    // position is enough to get the world point.
    EXPECT_TRUE(HitEffectsNear(asked[0].second, other->transform()->position() + Vector3(0, 1, 0)))
        << "its local point in the world";
    EXPECT_TRUE(HitEffectsNear(asked[2].second, Vector3(40, 0, 0)));
}

TEST_F(HitEffectsTest, AHitEffectIsPlacedFromTheHitObjectsPoseAsTheCallArrivesAndPlaysItsSurface) {
    GiveRepositories();
    auto* target = other->transform();
    target->SetPositionAndRotation(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
    auto playing = shooter->PlayHitEffect(other->Object(), Battle::HitEffectType::MeleeDefault, kHitEffectsSurface,
                                          Vector3(0, 1, 1), Vector3(0, 0, 1));
    // Moved while the effect loads: the pose taken is the one the call found.
    target->SetPosition(Vector3(50, 0, 0));
    Await(playing);
    auto* effect = HitEffectsShown();
    ASSERT_NE(effect, nullptr);
    // A quarter turn about y takes the local (0, 1, 1) to (1, 1, 0), so the effect belongs at (11,
    // 1, 0). Had the later pose been used, it would stand at (51, 1, 0).
    const Vector3 expected = Vector3(10, 0, 0) + Quaternion::Euler(0, 90, 0) * Vector3(0, 1, 1);
    EXPECT_TRUE(HitEffectsNear(effect->transform()->position(), expected));
    // The normal is taken as a world direction: turned with the object, it would have become (1,
    // 0, 0).
    EXPECT_TRUE(HitEffectsNear(effect->transform()->forward(), Vector3(0, 0, 1)));
    // The Ref turns null once the effect is destroyed. The plain pointer must not be read after
    // that.
    Platform::Core::Ref<Battle::OnHitEffect> alive(effect);
    ASSERT_TRUE(effect->effects.at(kHitEffectsSurface)->activeSelf());
    // The template gives the effect 0.5 s to live, so it has to remove itself during this wait.
    EXPECT_TRUE(RunUntil([&] { return !alive.get(); }, 60));
}

TEST_F(HitEffectsTest, WithoutAHitObjectThePositionIsAWorldPosition) {
    GiveRepositories();
    Await(shooter->PlayHitEffect(nullptr, Battle::HitEffectType::MeleeDefault, kHitEffectsSurface, Vector3(3, 4, 5),
                                 Vector3(1, 0, 0)));
    auto* effect = HitEffectsShown();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(HitEffectsNear(effect->transform()->position(), Vector3(3, 4, 5)));
    EXPECT_TRUE(HitEffectsNear(effect->transform()->forward(), Vector3(1, 0, 0)));
}

TEST_F(HitEffectsTest, ARelayedHitShowsItsSurfaceOnEveryPeerAtTheReceiverLocalPoint) {
    GiveRepositories();
    // After a half turn the local (0, 1, 0.5) points to (0, 1, -0.5), so a peer that keeps this
    // pose shows its effect at about (6, 1, 1.5).
    for (int peer = 0; peer < 3; ++peer)
        At(peer, other)->transform()->SetPositionAndRotation(Vector3(6, 0, 2), Quaternion::Euler(0, 180, 0));
    RunFrames(2);
    Battle::HitParameter hit;
    hit.Receiver = BehaviourAt(1, other);
    hit.EffectType = Battle::HitEffectType::MeleeDefault;
    hit.OnHitEffectType = kHitEffectsSurface;
    hit.Position = Vector3(0, 1, 0.5f);
    hit.Normal = Vector3(0, 0, 1);
    At(1, shooter)->Hit(hit);
    std::vector<Battle::OnHitEffect*> shown;
    ASSERT_TRUE(RunUntil([&] {
        // The condition runs many times, so the list is rebuilt on each try; otherwise the same
        // effect would be collected again and again.
        shown.clear();
        for (auto* root : engine->ActiveScene()->GetRootGameObjects())
            if (auto* effect = root->GetComponent<Battle::OnHitEffect>()) shown.push_back(effect);
        return shown.size() == 3;
    }, 120)) << "one effect per peer";
    // Each peer places the point by its own copy of the receiver (the receiver's own peer keeps
    // the position its character chose).
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        const auto* pose = At(peer, other)->transform();
        const Vector3 expected = pose->position() + pose->rotation() * Vector3(0, 1, 0.5f);
        const auto match = std::find_if(shown.begin(), shown.end(), [&](Battle::OnHitEffect* effect) {
            return HitEffectsNear(effect->transform()->position(), expected);
        });
        ASSERT_NE(match, shown.end());
        EXPECT_TRUE((*match)->effects.at(kHitEffectsSurface)->activeSelf());
        // A matched effect is taken out, so that one effect cannot count for two peers standing at
        // the same place.
        shown.erase(match);
    }
}

TEST_F(HitEffectsTest, TheRecoveryEffectSitsOnTheCharacterOfEveryPeerAtItsTemplatesOffset) {
    auto* healed = other->transform();
    healed->SetPosition(Vector3(4, 0, 4));
    RunFrames(2);
    // Called on the host's copy, then looked for on each peer's own copy below.
    other->RPC_S2C_PlayRecoveryEffect();
    for (int peer = 0; peer < 3; ++peer) {
        SCOPED_TRACE(peer);
        auto* character = BehaviourAt(peer, other)->transform();
        Platform::Core::Transform* effect = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            // Polled, as the effect may appear some frames after the call. The name is compared by
            // its beginning, which leaves room for a clone suffix.
            for (int i = 0; i < character->childCount(); ++i)
                if (character->GetChild(i)->gameObject()->name().starts_with("RecoveryEffect")) effect = character->GetChild(i);
            return effect != nullptr;
        }));
        // The local position is compared, so the result does not depend on where each peer's copy
        // stands.
        EXPECT_TRUE(HitEffectsNear(effect->localPosition(), Vector3(0, 2, 0)));
    }
}

}  // namespace
}  // namespace Orvik::Testing
