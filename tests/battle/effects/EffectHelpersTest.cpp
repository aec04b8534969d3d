/*
 * Tests small effect components and the installer that creates the scene's effect repository. Most
 * tests set a component up, run frames and compare transforms or scales with hand-worked values.
 * The order of steps is often the point: injection before or after start, a detach before a
 * destroy, a receiver that moves after it was found. Where an object is expected to vanish, a
 * `Ref` is taken beforehand, because a raw pointer could not be checked afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/effects/UIParticle.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/body/EffectRepository.h"
#include "src/battle/hud/AutoDestroy.h"
#include "src/battle/hud/EffectInstaller.h"
#include "src/battle/hud/EffectScaleByResolution.h"
#include "src/battle/hud/TransformLeapAB.h"
#include "src/battle/hud/TransformSynchronization.h"
#include "src/battle/hud/TransformSynchronization_Receiver.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Orvik::ResolutionLevel;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

class EffectHelpersTest : public Orvik::Testing::EngineFixture {};

// Option settings held in memory at the given level.
std::unique_ptr<Orvik::Repository::OptionSettingRepository> EffectHelpersOptions(ResolutionLevel level) {
    // No backing store is passed; the level lives only in the model set below.
    auto repository = std::make_unique<Orvik::Repository::OptionSettingRepository>("EffectHelpersOption", nullptr);
    Orvik::OptionSettingModel model;
    model.ResolutionLevel = level;
    repository->Set(model);
    return repository;
}

TEST_F(EffectHelpersTest, ResolutionLevelsSetTheUiParticleScale) {
    auto options = EffectHelpersOptions(ResolutionLevel::Low);
    Platform::Reactive::Subject<ResolutionLevel> changes;
    auto* go = GameObject::Create("UiEffect");
    auto* particle = go->AddComponent<Platform::Effects::UIParticle>();
    auto* scaler = go->AddComponent<EffectScaleByResolution>();
    RunFrames(1);
    // Nothing before injection.
    EXPECT_FLOAT_EQ(particle->scale(), 1.0f);
    // The component has already started by now, so injection itself must apply the stored level,
    // with no further frame.
    scaler->Inject(options.get(), changes);
    EXPECT_FLOAT_EQ(particle->scale(), 66.6f);

    struct Case {
        ResolutionLevel level;
        float scale;
    };
    // The last two values match no named level and are expected to give the same scale as
    // VeryHigh.
    for (const Case& c : {Case{ResolutionLevel::VeryLow, 50.0f}, Case{ResolutionLevel::Middle, 88.8f},
                          Case{ResolutionLevel::High, 100.0f}, Case{ResolutionLevel::VeryHigh, 150.0f},
                          Case{static_cast<ResolutionLevel>(7), 150.0f},
                          Case{static_cast<ResolutionLevel>(-1), 150.0f}}) {
        // No frame runs between sending a level and reading the scale, so the change has to happen
        // within the call.
        changes.OnNext(c.level);
        EXPECT_FLOAT_EQ(particle->scale(), c.scale) << static_cast<int>(c.level);
    }
}

TEST_F(EffectHelpersTest, InjectionBeforeStartAppliesTheCurrentLevelAtStart) {
    auto options = EffectHelpersOptions(ResolutionLevel::VeryHigh);
    auto* go = GameObject::Create("UiEffect");
    auto* particle = go->AddComponent<Platform::Effects::UIParticle>();
    auto* scaler = go->AddComponent<EffectScaleByResolution>();
    // The observable is empty and sends nothing, so the scale can only come from the stored level.
    scaler->Inject(options.get(), Platform::Reactive::Observable<ResolutionLevel>());
    RunFrames(1);
    EXPECT_FLOAT_EQ(particle->scale(), 150.0f);
}

TEST_F(EffectHelpersTest, AutoDestroyDetachesAfterLifeTimeThenDestroysAfterOutTime) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    auto* go = GameObject::Create("Spark", parent->transform());
    // A local offset of 1 under a parent at 5 gives a world x of 6, which the detach has to keep.
    go->transform()->SetLocalPosition({1, 0, 0});
    auto* autoDestroy = go->AddComponent<AutoDestroy>();
    autoDestroy->lifeTime = 0.5f;
    autoDestroy->outTime = 0.25f;
    // Turns false once the object is destroyed, while `go` would be left dangling.
    Platform::Core::Ref<GameObject> spark(go);
    // 29 frames are about 0.483 s, still short of the 0.5 s lifetime; two more pass it.
    RunFrames(29);
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    RunFrames(2);
    ASSERT_TRUE(spark);
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(go->transform()->position(), (Vector3{6, 0, 0}));
    // Another 17 frames are about 0.283 s, more than the 0.25 s allowed after the detach.
    RunFrames(17);
    EXPECT_FALSE(spark);
}

TEST_F(EffectHelpersTest, LeapPlacesBetweenTwoTransformsWithAClampedWeight) {
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    a->SetPosition({0, 0, 0});
    b->SetPosition({10, 0, 0});
    // A keeps its default scale of 1, so a weight of 0.25 gives 1 + 0.25 × 2 = 1.5, and x = 2.5.
    b->SetLocalScale({3, 3, 3});
    auto* leap = GameObject::Create("Leap")->AddComponent<TransformLeapAB>();
    leap->TransformA = a;
    leap->TransformB = b;
    leap->DoPosition = true;
    leap->DoScale = true;
    struct Case {
        float weight;
        float x;
        float scale;
    };
    // Weights of 2 and -1 must behave like 1 and 0. The last case leaves the object at x = 0,
    // which the check after the loop builds on.
    for (const Case& c : {Case{0.25f, 2.5f, 1.5f}, Case{2.0f, 10.0f, 3.0f}, Case{-1.0f, 0.0f, 1.0f}}) {
        leap->ABWeight = c.weight;
        RunFrames(1);
        EXPECT_FLOAT_EQ(leap->transform()->position().x, c.x) << c.weight;
        EXPECT_FLOAT_EQ(leap->transform()->localScale().x, c.scale) << c.weight;
    }
    // Without both ends it stays where it is.
    leap->TransformB = nullptr;
    // With both ends set this weight would move it to x = 5, so staying at 0 shows that it did
    // nothing.
    leap->ABWeight = 0.5f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(leap->transform()->position().x, 0.0f);
}

TEST_F(EffectHelpersTest, SynchronizationFollowsTheReceiverOfItsName) {
    // Created first and placed elsewhere, so a lookup that took the first receiver regardless of
    // name would fail.
    auto* other = GameObject::Create("Other")->AddComponent<TransformSynchronization_Receiver>();
    other->ReceiverName = "other";
    other->transform()->SetPosition({9, 9, 9});
    auto* receiver = GameObject::Create("Receiver")->AddComponent<TransformSynchronization_Receiver>();
    receiver->transform()->SetPosition({1, 2, 3});
    // Neither this follower nor its receiver sets a name; they pair up through their defaults.
    auto* follower = GameObject::Create("Follower")->AddComponent<TransformSynchronization>();
    follower->OffsetPosition = {0, 1, 0};
    RunFrames(1);
    EXPECT_EQ(follower->Target(), receiver->transform());
    EXPECT_EQ(follower->transform()->position(), (Vector3{1, 3, 3}));
    // The receiver moves after the first match, so the follower must read its position again. The
    // offset is added to the new position: (4, 0, 0) gives (4, 1, 0).
    receiver->transform()->SetPosition({4, 0, 0});
    RunFrames(1);
    EXPECT_EQ(follower->transform()->position(), (Vector3{4, 1, 0}));
}

TEST_F(EffectHelpersTest, EffectInstallerMakesTheSceneRepositoryAtOnceFromItsTemplate) {
    auto repositoryTemplate = GameObject::CreateTemplate("Effects");
    auto offensive = GameObject::CreateTemplate("Offensive");
    // Only a raw pointer is stored, so `offensive` must stay alive as long as the repository uses
    // it.
    repositoryTemplate->AddComponent<EffectRepository>()->possessedBodyEffectTemplate = offensive.get();
    EffectInstaller installer;
    installer.effectRepositoryTemplate = repositoryTemplate;
    Platform::DI::DiContainer container;
    container.Install(installer);
    // Nothing has asked for the repository yet; this step alone must bring it into being.
    container.ResolveRoots();
    auto* repository = EffectRepository::Instance();
    ASSERT_NE(repository, nullptr);
    // The container and the static accessor must hand out the same object, or callers would work
    // with two repositories.
    EXPECT_EQ(container.Resolve<EffectRepository>().get(), repository);
    EXPECT_EQ(repository->PossessedBodyEffectTemplate(), offensive.get());
    // One per scene: a second repository removes its own object.
    auto* second = GameObject::Create("More")->AddComponent<EffectRepository>();
    Platform::Core::Ref<GameObject> secondObject(second->gameObject());
    // The extra object disappears within this frame, and the first repository stays the current
    // one.
    RunFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(EffectRepository::Instance(), repository);
}

}  // namespace
