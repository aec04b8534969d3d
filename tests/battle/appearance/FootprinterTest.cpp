/*
 * Checks when footprints are placed, how they fade and change look, and how they go back to a
 * shared pool. A runner behaviour moves an object and ticks its footprinter every frame; tests
 * that need exact timing switch that ticking off, run frames to let game time pass, and tick by
 * hand. The prints are then read through the footprinter's active list, ordered oldest first, and
 * their opacity through the alpha of their own material instance. Expected values follow from the
 * thresholds and the fade time set in the fixture, so changing those shifts the numbers in the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "src/battle/body/Footprint.h"
#include "src/battle/body/FootprintPool.h"
#include "src/battle/body/Footprinter.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Orvik::Battle::Footprint;
using Orvik::Battle::Footprinter;
using Orvik::Battle::FootprintPool;
using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Vector3;

// Moves its object along +x (or as told) each frame and ticks the footprinter there, as a running
// body does.
class FootprintTestRunner : public Platform::Core::Behaviour {
public:
    Footprinter* printer = nullptr;
    Vector3 velocity{0, 0, 0};
    // Turning this off stops new prints only; the object still moves by its velocity.
    bool ticking = true;

protected:
    // The move comes before the tick, so a print lands where the object stands in this frame and
    // not where it stood in the last.
    void Update() override {
        transform()->SetPosition(transform()->position() + velocity * Platform::Core::Time::deltaTime());
        if (ticking && printer) printer->Tick();
    }
};

// The name goes to both the shader and the material, which lets a test tell the two looks apart by
// shader name. The green value 0.3 is checked again in the x-ray test.
std::shared_ptr<Platform::Render::Material> FootprintTestMaterial(const char* name) {
    auto material = std::make_shared<Platform::Render::Material>(
        std::make_shared<Platform::Render::Shader>(name, std::vector<std::string>{"_Color"}));
    material->SetName(name);
    material->SetMainColor({0.2f, 0.3f, 0.4f, 1.0f});
    return material;
}

// A footprint template whose opacity is the fade fraction left (curve 0 → 0, 1 → 1), and a runner
// with a footprinter 1 m and 0.5 s apart.
class FootprinterTest : public Orvik::Testing::EngineFixture {
protected:
    // The template must be complete before the runner is made, because MakeRunner fetches the
    // Footprint component from it.
    void SetUp() override {
        EngineFixture::SetUp();
        footprintTemplate = GameObject::CreateTemplate("Footprint");
        auto* renderer = footprintTemplate->AddComponent<Platform::Render::MeshRenderer>();
        auto* footprint = footprintTemplate->AddComponent<Footprint>();
        footprint->targetRenderer = renderer;
        footprint->fadeCurve = Platform::Animation::AnimationCurve::Linear(0, 0, 1, 1);
        footprint->defaultMaterial = FootprintTestMaterial("Footprint/Default");
        footprint->xRayMaterial = FootprintTestMaterial("Footprint/XRay");
        runner = MakeRunner("Runner");
        printer = runner->printer;
    }

    // Every runner gets its own footprinter but prints from the one template. It starts with zero
    // velocity at the origin, so it leaves nothing until a test moves it more than 1 m away.
    FootprintTestRunner* MakeRunner(const std::string& name) {
        auto* go = GameObject::Create(name);
        auto* made = go->AddComponent<Footprinter>();
        made->footprintTemplate = footprintTemplate->GetComponent<Footprint>();
        made->distanceThreshold = 1.0f;
        made->timeThreshold = 0.5f;
        made->SetFadeTime(4.0f);
        auto* driver = go->AddComponent<FootprintTestRunner>();
        driver->printer = made;
        return driver;
    }

    static float Opacity(const Footprint& footprint) { return footprint.InstancedMaterial()->color().a; }
    // Assumes 60 frames a second, so 0.6 s is 36 frames. Rounding keeps a product that lands just
    // under a whole number from losing a frame.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    std::shared_ptr<GameObject> footprintTemplate;
    FootprintTestRunner* runner = nullptr;
    Footprinter* printer = nullptr;
};

TEST_F(FootprinterTest, FootprintsAreNoCloserThanTheDistanceAndNoMoreOftenThanTheTime) {
    struct Case {
        float speed;  // m/s
        float minSpacing;
    };
    // Slow, the distance decides (just over 1 m); fast, the time does (0.5 s at 6 m/s is 3 m).
    const Case cases[] = {{1.2f, 1.0f}, {6.0f, 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto* r = MakeRunner("Runner " + std::to_string(c.speed));
        // Being 20 m from the origin already meets the distance threshold for the first print. The
        // loop below starts at the second print, so each heading it checks comes from travel along
        // x.
        r->transform()->SetPosition({0, 0, 20});
        r->velocity = {c.speed, 0, 0};
        RunFrames(Frames(5.0f));
        auto prints = r->printer->ActiveFootprints();
        ASSERT_GE(prints.size(), 3u);
        for (std::size_t i = 1; i < prints.size(); ++i) {
            const Vector3 step = prints[i]->transform()->position() - prints[i - 1]->transform()->position();
            EXPECT_GT(step.magnitude(), 1.0f);
            EXPECT_GE(step.magnitude(), c.minSpacing - 0.11f);
            // Thresholds are only tested once a frame, so a print can come late by some travel. At
            // 6 m/s a frame covers 0.1 m, and the accepted spacing is 2.89 to 3.31 m; at 1.2 m/s
            // the upper limit is 1.15 m.
            EXPECT_LE(step.magnitude(), c.minSpacing + c.speed / 30.0f + 0.11f);
            // Holds for the slow runner as well, which needs over 0.8 s to cover its metre.
            EXPECT_GT(prints[i]->startTime - prints[i - 1]->startTime, 0.5f);
            // Turned along the horizontal travel since the last one.
            EXPECT_NEAR(Vector3::Dot(prints[i]->transform()->forward(), Vector3(1, 0, 0)), 1.0f, 1e-4f);
        }
        Platform::Core::Object::Destroy(r->gameObject());
        RunFrames(1);
    }
}

TEST_F(FootprinterTest, BothThresholdsCountFromTheOriginAndTimeZero) {
    // Standing far from the origin, the first step waits only for the time threshold.
    runner->transform()->SetPosition({30, 0, 0});
    // Must happen before the frames below, or the runner would place the print itself and the
    // manual ticks would show nothing.
    runner->ticking = false;
    // At 30 m the distance is already met, so only the time threshold can hold this print back.
    printer->Tick();
    EXPECT_TRUE(printer->ActiveFootprints().empty()) << "before 0.5 s of game time";
    RunFrames(Frames(0.6f));
    printer->Tick();
    ASSERT_EQ(printer->ActiveFootprints().size(), 1u);
    EXPECT_EQ(printer->ActiveFootprints()[0]->transform()->position(), Vector3(30, 0, 0));
    // Standing still makes no more.
    RunFrames(Frames(1.0f));
    // Another second has passed, so time no longer stands in the way; the unchanged position is
    // what prevents a second print.
    printer->Tick();
    EXPECT_EQ(printer->ActiveFootprints().size(), 1u);
}

TEST_F(FootprinterTest, FootprintsShareTheScenesContainer) {
    auto* second = MakeRunner("Second");
    runner->transform()->SetPosition({10, 0, 0});
    second->transform()->SetPosition({-10, 0, 0});
    // Both runners tick themselves here. Each places one print once 0.5 s is passed and, standing
    // still, no other in the remaining frames.
    RunFrames(Frames(0.6f));
    ASSERT_EQ(printer->ActiveFootprints().size(), 1u);
    ASSERT_EQ(second->printer->ActiveFootprints().size(), 1u);
    auto* container = printer->Pool()->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container, second->printer->Pool()->Container());
    EXPECT_TRUE(container->CompareTag("Footprint Container"));
    EXPECT_EQ(container->name(), "Footprint Pool");
    EXPECT_EQ(printer->ActiveFootprints()[0]->transform()->parent(), container->transform());
    EXPECT_EQ(second->printer->ActiveFootprints()[0]->transform()->parent(), container->transform());
}

TEST_F(FootprinterTest, ANewFadeTimeAppliesAtOnceToTheFootprintsOnTheGround) {
    runner->transform()->SetPosition({5, 0, 0});
    runner->velocity = {3, 0, 0};
    // At 3 m/s the time threshold decides: a print about every 1.5 m, the first shortly after 0.5
    // s.
    RunFrames(Frames(2.0f));
    auto prints = printer->ActiveFootprints();
    ASSERT_GE(prints.size(), 2u);
    // Without new prints, the list copied above stays the full set on the ground for the rest of
    // the test.
    runner->ticking = false;
    // Hidden: every one takes the curve's faded-out end now, not next frame.
    printer->SetFadeTime(0.0f);
    for (auto* footprint : prints) EXPECT_FLOAT_EQ(Opacity(*footprint), 0.0f);
    // The per-frame fade must also cope with a fade time of zero and not bring the prints back.
    RunFrames(3);
    for (auto* footprint : prints) EXPECT_FLOAT_EQ(Opacity(*footprint), 0.0f);
    // Shown again, each fades from its own start.
    printer->SetFadeTime(4.0f);
    const float now = Platform::Core::Time::time();
    // A print 1 s old, for example, has 1 - 1/4 = 0.75 left. No frame has run since the fade time
    // was set, so `now` is the time the opacity was worked out for.
    for (auto* footprint : prints) EXPECT_NEAR(Opacity(*footprint), 1.0f - (now - footprint->startTime) / 4.0f, 1e-4f);
    EXPECT_GT(Opacity(*prints.back()), Opacity(*prints.front()));
}

// A lowered strength scales the opacity of the footprints on the ground at once, and of new ones,
// on top of their fade; out-of-range strengths are clamped.
TEST_F(FootprinterTest, TheStrengthScalesExistingAndNewFootprintsOnTopOfTheFade) {
    runner->transform()->SetPosition({5, 0, 0});
    runner->velocity = {3, 0, 0};
    RunFrames(Frames(1.0f));
    auto before = printer->ActiveFootprints();
    ASSERT_FALSE(before.empty());
    // The 4 here is the fade time MakeRunner sets; the two must change together.
    auto faded = [](const Footprint& footprint) {
        return 1.0f - (Platform::Core::Time::time() - footprint.startTime) / 4.0f;
    };
    printer->SetStrength(0.5f);
    // Strength multiplies the fade and does not replace it: a print 0.4 s old has 0.9 of its fade
    // left and shows at 0.45.
    for (auto* footprint : before) EXPECT_NEAR(Opacity(*footprint), 0.5f * faded(*footprint), 1e-4f);
    RunFrames(Frames(1.0f));
    // This list holds the earlier prints as well as the new ones, since none is near ten seconds
    // old yet.
    auto after = printer->ActiveFootprints();
    ASSERT_GT(after.size(), before.size());
    for (auto* footprint : after) EXPECT_NEAR(Opacity(*footprint), 0.5f * faded(*footprint), 1e-4f) << "new ones too";
    printer->SetStrength(-1.0f);
    EXPECT_FLOAT_EQ(printer->Strength(), 0.0f);
    for (auto* footprint : after) EXPECT_FLOAT_EQ(Opacity(*footprint), 0.0f);
    printer->SetStrength(3.0f);
    EXPECT_FLOAT_EQ(printer->Strength(), 1.0f);
}

TEST_F(FootprinterTest, AFootprintReturnsToThePoolAfterTenSecondsWhateverItsFade) {
    // A fade far longer than the ten-second lifetime shows that age, and not opacity, ends a
    // print.
    printer->SetFadeTime(30.0f);
    runner->transform()->SetPosition({5, 0, 0});
    runner->ticking = false;
    RunFrames(Frames(0.6f));
    printer->Tick();
    ASSERT_EQ(printer->ActiveFootprints().size(), 1u);
    // The pointer stays usable after the print leaves the active list, because the pool keeps the
    // object, switched off, for reuse.
    Footprint* first = printer->ActiveFootprints()[0];
    RunFrames(Frames(9.9f));
    EXPECT_EQ(printer->ActiveFootprints().size(), 1u);
    // After 9.9 s of a 30 s fade about 0.67 is left, so the print is still plainly visible just
    // before it goes.
    EXPECT_GT(Opacity(*first), 0.6f);
    // Brings the age to about 10.1 s, just past the lifetime.
    RunFrames(Frames(0.2f));
    EXPECT_TRUE(printer->ActiveFootprints().empty());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(printer->Pool()->Count(), 1);
    // The next one reuses it: no new object under the container, fully visible again.
    const int children = printer->Pool()->Container()->transform()->childCount();
    const auto instance = first->InstancedMaterial();
    // Four metres from the last print and ten seconds later, both thresholds are met and a single
    // tick is enough.
    runner->transform()->SetPosition({9, 0, 0});
    printer->Tick();
    ASSERT_EQ(printer->ActiveFootprints().size(), 1u);
    EXPECT_EQ(printer->ActiveFootprints()[0], first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // Full opacity shows that reuse starts the fade afresh; counted from the old start, about a
    // third would already be gone.
    EXPECT_FLOAT_EQ(Opacity(*first), 1.0f);
    EXPECT_EQ(printer->Pool()->Container()->transform()->childCount(), children);
    EXPECT_EQ(first->InstancedMaterial(), instance) << "same look, same instance";
    // And it is returned again after its new lifetime.
    RunFrames(Frames(10.2f));
    EXPECT_TRUE(printer->ActiveFootprints().empty());
}

TEST_F(FootprinterTest, DebuggingFadesNewAndExistingFootprintsOverTenSeconds) {
    // Kept well below the debug fade of 10 s, so the results with debugging on and off cannot be
    // confused.
    printer->SetFadeTime(2.0f);
    runner->transform()->SetPosition({5, 0, 0});
    runner->ticking = false;
    RunFrames(Frames(0.6f));
    printer->Tick();
    Footprint* existing = printer->ActiveFootprints().at(0);
    printer->SetDebug(true);
    EXPECT_TRUE(printer->Debugging());
    // While debugging, the getter reports the debug value. The 2 s are not lost, as they return
    // when debugging ends.
    EXPECT_FLOAT_EQ(printer->FadeTime(), 10.0f);
    EXPECT_FLOAT_EQ(existing->fadeTime, 10.0f);
    // Lets the time threshold pass again, so the second print only needs the 4 m move below.
    RunFrames(Frames(0.6f));
    runner->transform()->SetPosition({9, 0, 0});
    printer->Tick();
    Footprint* added = printer->ActiveFootprints().at(1);
    EXPECT_FLOAT_EQ(added->fadeTime, 10.0f);
    RunFrames(Frames(5.0f));
    // Past the 2 s it was given, the fade is still half way.
    EXPECT_NEAR(Opacity(*added), 0.5f, 0.01f);
    // Off again: back to 2 s at once.
    printer->SetDebug(false);
    EXPECT_FLOAT_EQ(existing->fadeTime, 2.0f);
    // This print is about 5.6 s old, past its restored 2 s fade but short of the ten-second
    // return, so it is still active with nothing left to show.
    EXPECT_FLOAT_EQ(Opacity(*existing), 0.0f);
}

TEST_F(FootprinterTest, XRaySwitchesTheLookOfNewAndExistingFootprints) {
    runner->transform()->SetPosition({5, 0, 0});
    runner->ticking = false;
    RunFrames(Frames(0.6f));
    printer->Tick();
    Footprint* existing = printer->ActiveFootprints().at(0);
    // Taken before the switch and checked again after it, so the look has to change on the same
    // renderer and not on a replacement print.
    auto* renderer = existing->targetRenderer.get();
    EXPECT_EQ(renderer->gameObject()->layer(), LayerMask::Default);
    EXPECT_EQ(existing->InstancedMaterial()->shader()->name(), "Footprint/Default");

    printer->SetXRay(true);
    EXPECT_TRUE(printer->XRay());
    EXPECT_EQ(renderer->gameObject()->layer(), LayerMask::XRay);
    EXPECT_EQ(existing->InstancedMaterial()->shader()->name(), "Footprint/XRay");
    // The renderer draws the footprint's own instance, not the shared material.
    EXPECT_EQ(renderer->sharedMaterial(), existing->InstancedMaterial());
    // The 0 is the material slot; the renderer has to treat the material there as an instance.
    EXPECT_TRUE(renderer->IsInstanceMaterial(0));
    // The colour of the look is kept, with the current opacity.
    EXPECT_FLOAT_EQ(existing->InstancedMaterial()->color().g, 0.3f);
    // No frame has passed since the print was placed, so the change of look must leave it
    // practically unfaded.
    EXPECT_NEAR(Opacity(*existing), 1.0f, 0.01f);

    RunFrames(Frames(0.6f));
    runner->transform()->SetPosition({9, 0, 0});
    printer->Tick();
    // The second print is made after the switch and must start in the x-ray layer without another
    // call to SetXRay.
    EXPECT_EQ(printer->ActiveFootprints().at(1)->targetRenderer->gameObject()->layer(), LayerMask::XRay);
}

TEST_F(FootprinterTest, ADestroyedFootprinterTakesItsFootprintsWithIt) {
    runner->transform()->SetPosition({5, 0, 0});
    runner->velocity = {3, 0, 0};
    RunFrames(Frames(2.0f));
    auto prints = printer->ActiveFootprints();
    ASSERT_GE(prints.size(), 2u);
    runner->ticking = false;
    // By now 11 s have run. A print made just after 0.5 s has passed its ten seconds, while one
    // made after 1.5 s has not, so the destruction below meets both pooled and active prints.
    RunFrames(Frames(9.0f));  // the first ones are back in the pool by now
    ASSERT_GE(printer->Pool()->Count(), 1);
    // Ref reads as null once its object is destroyed, which a plain pointer could not show.
    std::vector<Platform::Core::Ref<Footprint>> all(prints.begin(), prints.end());
    Platform::Core::Object::Destroy(runner->gameObject());
    RunFrames(2);
    for (auto& footprint : all) EXPECT_EQ(footprint.get(), nullptr);
}

}  // namespace
