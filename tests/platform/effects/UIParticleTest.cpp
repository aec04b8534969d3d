/*
 * Checks two contracts of the particle classes: a UIParticle's scale stays inside its limits
 * whatever number is assigned, and particles copied out with GetParticles and put back with
 * SetParticles keep their values. Both tests put the component on a fresh GameObject and run no
 * frames, since emission is asked for directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UIParticle.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Effects;
using Platform::Core::GameObject;

class UIParticleTest : public Orvik::Testing::EngineFixture {};

TEST_F(UIParticleTest, ScaleIsBoundedAndIgnoresNonFiniteValues) {
    auto* particle = GameObject::Create("Ui")->AddComponent<UIParticle>();
    EXPECT_FLOAT_EQ(particle->scale(), 1.0f);
    particle->SetScale(88.8f);
    EXPECT_FLOAT_EQ(particle->scale(), 88.8f);
    // NaN leaves the last accepted 88.8 in place, while the finite values below are pulled to the
    // nearer limit.
    particle->SetScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(particle->scale(), 88.8f);
    particle->SetScale(-3);
    EXPECT_FLOAT_EQ(particle->scale(), UIParticle::kMinScale);
    particle->SetScale(1e9f);
    EXPECT_FLOAT_EQ(particle->scale(), UIParticle::kMaxScale);
}

// Live particles read and written keep every field, colour in 8-bit channels.
TEST_F(UIParticleTest, ParticlesRoundTripTheirFields) {
    auto* system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.startColor = {1.0f, 0.5f, 0.0f, 0.25f};
    // The cap is lower than the five particles asked for, so Emit(5) leaves three alive.
    system->main.maxParticles = 3;
    system->Emit(5);
    std::vector<Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 3);
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.25 * 255 = 63.75 to 64.
    EXPECT_EQ(particles[0].startColor, (Platform::Math::Color32{255, 128, 0, 64}));
    particles[1].position = {1, 2, 3};
    particles[1].velocity = {0, 1, 0};
    particles[1].rotation3D = {10, 20, 30};
    particles[1].startColor = {1, 2, 3, 4};
    particles[1].remainingLifetime = 0.5f;
    particles[1].startLifetime = 2;
    // The count decides how many stay alive, not the vector's size, so the third particle is
    // dropped.
    system->SetParticles(particles, 2);
    std::vector<Particle> back;
    ASSERT_EQ(system->GetParticles(back), 2);
    EXPECT_EQ(back[1].position, particles[1].position);
    EXPECT_EQ(back[1].velocity, particles[1].velocity);
    EXPECT_EQ(back[1].rotation3D, particles[1].rotation3D);
    EXPECT_EQ(back[1].startColor, particles[1].startColor);
    EXPECT_FLOAT_EQ(back[1].remainingLifetime, 0.5f);
    EXPECT_FLOAT_EQ(back[1].startLifetime, 2.0f);
}

}  // namespace
