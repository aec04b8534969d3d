/*
 * Plays the time-up effect frame by frame and checks when its two stages appear. The fixture
 * registers one template per stage, gives both references to the effect and runs a frame before a
 * test calls Play. Play returns a handle that the tests poll while frames advance, and the stages
 * are recognized by the names of the effect's children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/hud/widgets/TimeUpEffect.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

// The effect with two templates of its own, "TimeUpStart" and "TimeUpLoop".
class TimeUpEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalog = std::make_unique<TemplateCatalog>();
        auto start = catalog->Add("Tests/TimeUp/Start", [] { return GameObject::CreateTemplate("TimeUpStart"); });
        auto loop = catalog->Add("Tests/TimeUp/Loop", [] { return GameObject::CreateTemplate("TimeUpLoop"); });
        effect = GameObject::Create("TimeUpEffect")->AddComponent<Battle::TimeUpEffect>();
        effect->startEffect = start;
        effect->loopEffect = loop;
        RunFrames(1);
    }
    void TearDown() override {
        // The catalog goes last, so its templates still exist while the base fixture shuts down.
        EngineFixture::TearDown();
        catalog.reset();
    }
    // Looks at direct children of the effect only, and matches by prefix, so an instance with
    // something appended to its name still counts.
    int Count(const std::string& name) const {
        int count = 0;
        auto* parent = effect->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->name().starts_with(name)) ++count;
        return count;
    }
    double Now() const { return engine->clock().Now(); }

    std::unique_ptr<TemplateCatalog> catalog;
    Battle::TimeUpEffect* effect = nullptr;
};

// The loop comes two seconds after the start effect has loaded; both stay.
TEST_F(TimeUpEffectTest, TheLoopComesTwoSecondsAfterTheStartEffectLoaded) {
    auto play = effect->Play();
    ASSERT_TRUE(RunUntil([&] { return Count("TimeUpStart") == 1; }, 120));
    // Taken when the start instance is first seen, not at Play, so loading time is left out of the
    // measured gap.
    const double started = Now();
    ASSERT_TRUE(RunUntil([&] { return Count("TimeUpLoop") == 1; }, 300));
    const double looped = Now();
    // The tiny tolerance absorbs rounding. The upper bound allows three frames at 60 per second,
    // so the gap must lie between 2.0 and 2.05 seconds.
    EXPECT_GE(looped - started, 2.0 - 1e-6);
    EXPECT_LE(looped - started, 2.0 + 3.0 / 60.0);
    EXPECT_TRUE(RunUntil([&] { return play.IsCompleted(); }, 2));
    EXPECT_FALSE(play.IsFaulted());
    EXPECT_EQ(Count("TimeUpStart"), 1) << "the start effect is not removed";
}

TEST_F(TimeUpEffectTest, EachPlayAddsOneStartAndOneLoop) {
    auto first = effect->Play();
    // The second Play overlaps the first: it must neither cancel it nor share its instances, hence
    // two of each at the end.
    auto second = effect->Play();
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 600));
    EXPECT_EQ(Count("TimeUpStart"), 2);
    EXPECT_EQ(Count("TimeUpLoop"), 2);
}

// Destroyed with the scene while it waits: nothing more is made, and its instances go with it.
TEST_F(TimeUpEffectTest, ADestroyedEffectMakesNoLoop) {
    auto play = effect->Play();
    ASSERT_TRUE(RunUntil([&] { return Count("TimeUpStart") == 1; }, 120));
    Platform::Core::Object::Destroy(effect->gameObject());
    // 180 frames are three seconds, past the moment the loop would have come.
    RunFrames(180);
    EXPECT_TRUE(play.IsCompleted());
    // Searches all objects of the engine, because Count would go through the destroyed effect.
    for (auto* object : engine->AllGameObjects()) EXPECT_FALSE(object->name().starts_with("TimeUpLoop"));
}

}  // namespace
}  // namespace Orvik::Testing
