/*
 * Checks where effects are placed on a body and how chain particles home in on a target. The
 * placement tests play an effect template through a locator and compare the position, rotation,
 * scale and parent of the result with the chosen anchor. The homing test puts hand-made particles
 * into a system, runs one frame without and one with a target, and compares the angle left between
 * velocity and target with the age of the particle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/effects/ParticleSystem.h"
#include "platform/math/Quaternion.h"
#include "src/battle/body/VisualEffectAttribute.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/hud/effecthelpers/ChainParticle.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Effects::Particle;
using Platform::Effects::ParticleSystem;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

// A body at (3, 0, 0) turned 90° with a locator whose centre is 1 and head 2 above it, scale 0.5.
class VisualEffectPlacementTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* body = GameObject::Create("PlacementBody");
        // The turn and the offset from the origin make sure that an effect which copied neither
        // would be noticed.
        body->transform()->SetPositionAndRotation({3, 0, 0}, Quaternion::Euler(0, 90, 0));
        locator = body->AddComponent<Battle::VisualEffectLocator>();
        auto* center = GameObject::Create("Center", body->transform())->transform();
        // Both nodes lie straight above the body, so its turn about the vertical axis does not
        // move them: they stand at (3, 1, 0) and (3, 2, 0).
        center->SetLocalPosition({0, 1, 0});
        auto* head = GameObject::Create("Head", body->transform())->transform();
        head->SetLocalPosition({0, 2, 0});
        locator->centerNode = center;
        locator->headNode = head;
        locator->vfxScale = {0.5f, 0.5f, 0.5f};
    }

    // An effect template with the attribute on its root, on a child, or nowhere.
    static std::shared_ptr<GameObject> PlacementEffect(const char* where, bool ignoreScale) {
        auto root = GameObject::CreateTemplate("PlacementEffect");
        // Differs from the locator's 0.5 so that the result tells what happened: 3 means the
        // effect kept its own scale, 0.5 that it took the body's, and 1.5 would mean the two were
        // multiplied.
        root->transform()->SetLocalScale({3, 3, 3});
        auto* child = GameObject::Create("Sparks", root->transform());
        // Turned into a string because comparing the bare pointers would compare addresses and not
        // the text. The word "none" matches neither line and leaves the effect without an
        // attribute.
        if (std::string(where) == "root") root->AddComponent<Battle::VisualEffectAttribute>()->ignoreScale = ignoreScale;
        if (std::string(where) == "child") child->AddComponent<Battle::VisualEffectAttribute>()->ignoreScale = ignoreScale;
        return root;
    }

    Battle::VisualEffectLocator* locator = nullptr;
};

TEST_F(VisualEffectPlacementTest, EffectsStandFreeAtTheAnchorAndTakeTheBodysScaleUnlessTheyRefuseIt) {
    struct Case {
        const char* name;
        const char* attributeOn;
        bool ignoreScale;
        bool head;
        Vector3 scale;
    };
    const Case cases[] = {
        {"no attribute, centre", "none", false, false, {0.5f, 0.5f, 0.5f}},
        {"refused on a child, head", "child", true, true, {3, 3, 3}},
        {"refused on the root", "root", true, false, {3, 3, 3}},
        {"attribute that accepts the scale", "child", false, true, {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto effect = PlacementEffect(c.attributeOn, c.ignoreScale);
        auto* placed = c.head ? locator->PlayOnHead(effect.get()) : locator->PlayOnCenter(effect.get());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->transform()->parent(), nullptr);
        const Vector3 anchor = c.head ? locator->Head() : locator->Center();
        EXPECT_TRUE(Vector3::Distance(anchor, {3, c.head ? 2.0f : 1.0f, 0}) < 1e-4f);
        EXPECT_TRUE(Vector3::Distance(placed->transform()->position(), anchor) < 1e-4f);
        EXPECT_LT(Quaternion::Angle(placed->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
        EXPECT_EQ(placed->transform()->localScale(), c.scale);
    }
    // With no effect to play there is nothing to place, and the result is null.
    EXPECT_EQ(locator->PlayOnCenter(nullptr), nullptr);
}

TEST_F(VisualEffectPlacementTest, AnchorsWithoutNodesStandAtTheLocator) {
    // Without nodes both anchors fall back to the locator's own position.
    locator->centerNode = nullptr;
    locator->headNode = nullptr;
    EXPECT_TRUE(Vector3::Distance(locator->Center(), {3, 0, 0}) < 1e-4f);
    EXPECT_TRUE(Vector3::Distance(locator->Head(), {3, 0, 0}) < 1e-4f);
}

using ChainParticleHomingTest = EngineFixture;

// Particles of a system without emission at the origin, flying along +x; the target is 10 away on +z.
TEST_F(ChainParticleHomingTest, VelocitiesTurnTowardsTheTargetTheMoreTheOlderTheParticle) {
    auto* go = GameObject::Create("Chain");
    auto* system = go->AddComponent<ParticleSystem>();
    // With emission off the system holds just the three particles set by hand, which the counts
    // below rely on.
    system->emission.enabled = false;
    system->main.startSpeed = 0;
    auto* chain = go->AddComponent<Battle::ChainParticle>();
    RunFrames(1);
    system->Play();

    struct Case {
        const char* name;
        float remaining;  // of a 1 s lifetime
    };
    // The oldest has 0.05 seconds left, about three frames at 60 per second, so it survives the
    // one frame that is run.
    const Case cases[] = {{"just born", 1.0f}, {"half way", 0.5f}, {"about to die", 0.05f}};
    std::vector<Particle> particles;
    for (const auto& c : cases) {
        Particle p;
        p.velocity = {1, 0, 0};
        p.startLifetime = 1;
        p.remainingLifetime = c.remaining;
        particles.push_back(p);
    }
    // This first round has no target and shows that the velocities stay as they are until one is
    // set.
    system->SetParticles(particles, static_cast<int>(particles.size()));
    RunFrames(1);
    std::vector<Particle> untouched;
    ASSERT_EQ(system->GetParticles(untouched), 3);
    for (const auto& p : untouched) EXPECT_TRUE(Vector3::Distance(p.velocity, {1, 0, 0}) < 1e-4f) << "no target yet";

    // The frame above has aged and moved the particles, so they are put back to their starting
    // state.
    system->SetParticles(particles, static_cast<int>(particles.size()));
    chain->SetTarget({0, 0, 10});
    RunFrames(1);
    std::vector<Particle> turned;
    ASSERT_EQ(system->GetParticles(turned), 3);
    // The index is used to name the case. The expected angle comes from the particle's own values
    // after the frame.
    for (std::size_t i = 0; i < turned.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const float age = 1.0f - turned[i].remainingLifetime / turned[i].startLifetime;
        const Vector3 toward = Vector3(0, 0, 10) - turned[i].position;
        // At birth the velocity and the target are 90 degrees apart, and the angle left shrinks
        // with age: about 45 degrees half way through life. One frame at 60 per second ages a
        // particle by 1/60 of its life, worth 1.5 degrees, which is the tolerance.
        EXPECT_NEAR(Vector3::Angle(turned[i].velocity, toward), 90.0f * (1.0f - age), 1.5f);
        EXPECT_NEAR(turned[i].velocity.magnitude(), 1.0f, 1e-4f) << "turned, not sped up";
    }
}

}  // namespace
}  // namespace Orvik::Testing
