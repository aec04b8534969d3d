/*
 * Plays a composite of effects on a small node tree and follows the spawned instances through
 * delay, attachment, scaling and removal. Tests fill the parameter list, call Play, and run frames
 * to let time pass; Destroy then starts a closing phase with its own effects and out times.
 * Spawned looks instances up through the composite, while Ref handles show when an object is gone,
 * even after the composite itself has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/effects/ParticleSystem.h"
#include "src/battle/body/VisualEffectAttribute.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::VisualEffectAttribute;
using Orvik::Battle::VisualEffectComposite;
using Orvik::Battle::VisualEffectParameter;
using Orvik::Battle::VisualEffectTiming;
using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector3;

// A character root with the nodes "Spine" > "Head" and "Hand", a composite object, and effect
// templates carrying one particle system each (60 frames a second).
class VisualEffectCompositeTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Root")->transform();
        auto* spine = GameObject::Create("Spine", root)->transform();
        head = GameObject::Create("Head", spine)->transform();
        hand = GameObject::Create("Hand", root)->transform();
        composite = GameObject::Create("Composite")->AddComponent<VisualEffectComposite>();
    }

    std::shared_ptr<const GameObject> Effect(const std::string& name, bool ignoreScale = false) {
        auto effect = GameObject::CreateTemplate(name);
        // The uneven scale lets a test tell a component-wise product from a scale that was simply
        // replaced.
        effect->transform()->SetLocalScale({1, 2, 1});
        effect->AddComponent<Platform::Effects::ParticleSystem>();
        if (ignoreScale) effect->AddComponent<VisualEffectAttribute>()->ignoreScale = true;
        templates.push_back(effect);
        return effect;
    }

    // The returned reference points into the composite's list, so finish with it before the next
    // Add, which may move the elements.
    VisualEffectParameter& Add(VisualEffectTiming timing, const std::string& name, float delay, float outTime,
                               std::string node = "") {
        VisualEffectParameter parameter;
        parameter.Timing = timing;
        parameter.Template = Effect(name);
        parameter.Delay = delay;
        parameter.OutTime = outTime;
        parameter.Node = std::move(node);
        composite->parameters.push_back(parameter);
        return composite->parameters.back();
    }

    // The spawned copy of the named effect, or null.
    GameObject* Spawned(const std::string& name) const {
        // Matches on the start of the name, so no test effect's name should be a prefix of
        // another's. Null can mean not spawned yet as well as already removed.
        for (const auto& effect : composite->ActiveEffects())
            if (auto* instance = effect->Instance.get(); instance && instance->name().starts_with(name))
                return instance;
        return nullptr;
    }

    // Adding a half rounds to the nearest whole frame, so 0.25 s is 15 frames and a product just
    // under a whole number loses none.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::vector<std::shared_ptr<GameObject>> templates;
    Transform* root = nullptr;
    Transform* head = nullptr;
    Transform* hand = nullptr;
    VisualEffectComposite* composite = nullptr;
};

TEST_F(VisualEffectCompositeTest, EffectsAttachToTheirNodeOrTheFirstSpareFound) {
    struct Case {
        std::string node;
        std::vector<std::string> spares;
        std::string parent;
    };
    // With Tail missing, the spares are tried in their own order: Wing isn't there either, so Hand
    // wins although Head exists too. When no spare matches, the composite itself becomes the
    // parent.
    const std::vector<Case> cases{
        {"Head", {}, "Head"},
        {"Tail", {"Wing", "Hand", "Head"}, "Hand"},
        {"Tail", {"Wing"}, "Composite"},
        {"", {"Hand"}, "Composite"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto& parameter = Add(VisualEffectTiming::OnStart, "Effect" + std::to_string(i), 0, 1, cases[i].node);
        parameter.SpareNodes = cases[i].spares;
    }
    composite->Play(root);
    RunFrames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].node);
        auto* spawned = Spawned("Effect" + std::to_string(i));
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->transform()->parent()->name(), cases[i].parent);
    }
}

TEST_F(VisualEffectCompositeTest, StartEffectsWaitForTheirDelayAndTakeTheBodyScale) {
    Add(VisualEffectTiming::OnStart, "Aura", 0.5f, 1, "Head");
    VisualEffectParameter fixed;
    // Timing and delay keep their defaults, which must let this effect appear within the 0.6 s run
    // below.
    fixed.Template = Effect("Mark", true);
    composite->parameters.push_back(fixed);
    composite->Play(nullptr, root, {2, 2, 2});
    RunSeconds(0.4f);
    EXPECT_EQ(Spawned("Aura"), nullptr);
    RunSeconds(0.2f);
    ASSERT_NE(Spawned("Aura"), nullptr);
    // Body scale (2, 2, 2) times the authored (1, 2, 1) gives (2, 4, 2).
    EXPECT_EQ(Spawned("Aura")->transform()->localScale(), (Vector3{2, 4, 2}));
    // Marked to ignore the body scale: the authored scale stays.
    ASSERT_NE(Spawned("Mark"), nullptr);
    EXPECT_EQ(Spawned("Mark")->transform()->localScale(), (Vector3{1, 2, 1}));
}

TEST_F(VisualEffectCompositeTest, DestroyedAtOnceSpawnsNoStartEffect) {
    Add(VisualEffectTiming::OnStart, "Aura", 0, 1);
    Add(VisualEffectTiming::OnDestroy, "Burst", 0.2f, 0.5f, "Hand");
    Add(VisualEffectTiming::OnDestroy, "Smoke", 0, 1.0f);
    // Its delay outlasts every out time: it never shows.
    Add(VisualEffectTiming::OnDestroy, "Late", 2, 0.3f, "Head");
    Platform::Core::Ref<GameObject> object(composite->gameObject());
    composite->Play(root);
    // No frame runs between Play and Destroy, so a start effect has no chance to spawn, whatever
    // its delay.
    composite->Destroy();
    EXPECT_TRUE(composite->IsCalledDestroy());
    RunSeconds(0.1f);
    EXPECT_EQ(Spawned("Aura"), nullptr);
    EXPECT_EQ(Spawned("Burst"), nullptr);
    RunSeconds(0.2f);
    Platform::Core::Ref<GameObject> burst(Spawned("Burst"));
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform()->parent(), hand);
    // Removed at its out time; the composite goes with the longest one.
    RunSeconds(0.25f);
    // About 0.55 s after Destroy. Burst appeared at 0.2 s, so an out time of 0.5 s counted from
    // its spawn would have kept it until 0.7 s; it counts from Destroy instead.
    EXPECT_FALSE(burst);
    ASSERT_TRUE(object);
    EXPECT_EQ(Spawned("Aura"), nullptr);
    RunSeconds(0.5f);
    // At 1.05 s Smoke's out time of 1.0 s, the longest, has passed. From here on `composite` must
    // not be followed; only the handle and the character's own nodes are asked.
    EXPECT_FALSE(object);
    EXPECT_EQ(hand->childCount(), 0);
    EXPECT_EQ(head->childCount(), 0);
}

TEST_F(VisualEffectCompositeTest, DestroyStopsRunningEffectsAndRemovesThemAfterTheirOutTime) {
    Add(VisualEffectTiming::OnStart, "Aura", 0, 1.0f, "Head");
    Platform::Core::Ref<GameObject> object(composite->gameObject());
    composite->Play(root);
    RunFrames(2);
    Platform::Core::Ref<GameObject> aura(Spawned("Aura"));
    ASSERT_TRUE(aura);
    auto* system = aura->GetComponent<Platform::Effects::ParticleSystem>();
    ASSERT_TRUE(system->isPlaying());
    composite->Destroy();
    composite->Destroy();  // a second call adds nothing
    // Stopping happens inside the Destroy call, with no frame needed. Clearing playOnAwake as well
    // keeps a later activation from starting the system again.
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->main.playOnAwake);
    // The two runs, ending at 0.9 s and 1.1 s, bracket the out time of 1.0 s. The aura hangs under
    // Head and not under the composite, so it needs a removal of its own.
    RunSeconds(0.9f);
    EXPECT_TRUE(aura);
    RunSeconds(0.2f);
    EXPECT_FALSE(aura);
    EXPECT_FALSE(object);
}

TEST_F(VisualEffectCompositeTest, WithoutParametersDestroyIsImmediate) {
    Platform::Core::Ref<GameObject> object(composite->gameObject());
    composite->Play(root);
    // With no parameters there is no out time to wait for, so one frame is enough.
    composite->Destroy();
    RunFrames(1);
    EXPECT_FALSE(object);
}

}  // namespace
