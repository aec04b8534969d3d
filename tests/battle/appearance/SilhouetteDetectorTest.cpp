/*
 * These tests drive the static calls of SilhouetteDetector against characters registered with a
 * real GameEnvironment. They check who is found by sensing, what a detected target gets, and how
 * clearing ends a silhouette. The helpers build a character in a fixed order: position, role and
 * optional body first, then registration, because the detector works on what the environment
 * holds. Detect takes just the target, so the killer whose settings it uses has to be registered
 * beforehand. Timed results are checked by running frames to just before and just after the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/SilhouetteDetector.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/material/CharacterBodyMaterialFixture.h"

namespace {

using Orvik::Battle::CharacterBehaviour;
using Orvik::Battle::CharacterBodyMaterial;
using Orvik::Battle::GameEnvironment;
using Orvik::Battle::InGameCharacterRole;
using Orvik::Battle::KillerCharacterBody;
using Orvik::Battle::SilhouetteDetector;
using Orvik::Battle::SurvivorCharacterBody;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// Characters registered with the stage's world; each body sits on a child that stays inactive, so
// only what the detector reads of it matters.
class SilhouetteDetectorTest : public Orvik::Testing::CharacterBodyMaterialFixture {
protected:
    // The base set-up goes first because the rest creates engine objects. The environment has to
    // exist before any helper runs, since Character registers into it.
    void SetUp() override {
        CharacterBodyMaterialFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<GameEnvironment>();
        hitEffect = GameObject::CreateTemplate("Sensed");
    }

    // Role and body class are chosen independently, which lets a test pair a killer role with a
    // survivor body or with none. The body's object is deactivated before the component is added,
    // so the body is inactive from the start. Registration comes last, when role, position and
    // body are in place.
    template <class Body = SurvivorCharacterBody>
    CharacterBehaviour* Character(const std::string& name, const Vector3& position, InGameCharacterRole role,
                                  bool withBody = true) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* character = go->AddComponent<CharacterBehaviour>();
        character->CharacterRole = role;
        if (withBody) {
            auto* bodyObject = GameObject::Create(name + " body", go->transform());
            bodyObject->SetActive(false);
            bodyObject->AddComponent<Body>();
        }
        environment->Register(character);
        return character;
    }
    CharacterBehaviour* Killer(const Vector3& position = {0, 0, 0}) {
        auto* killer = Character<KillerCharacterBody>("killer", position, InGameCharacterRole::Killer);
        // The skill gets a bare pointer, so the fixture's hitEffect has to keep the template alive
        // for as long as the killer may use it.
        KillerBody(killer).sensingSkill.onHitVisualEffect = hitEffect.get();
        return killer;
    }
    // The cast result is dereferenced unchecked, so pass just characters whose body is a
    // KillerCharacterBody, such as those made by Killer().
    static KillerCharacterBody& KillerBody(CharacterBehaviour* killer) {
        return *dynamic_cast<KillerCharacterBody*>(killer->Body());
    }
    static std::vector<std::string> Names(const std::vector<CharacterBehaviour*>& characters) {
        std::vector<std::string> names;
        for (auto* c : characters) names.push_back(c->name());
        return names;
    }
    // Counts the direct children of the body's effects parent, so the result is the number of hit
    // effects as long as nothing else is attached there. The target needs a body.
    static int HitEffects(CharacterBehaviour* target) {
        return target->Body()->EffectsParent()->childCount();
    }

    GameEnvironment* environment = nullptr;
    std::shared_ptr<GameObject> hitEffect;
};

TEST_F(SilhouetteDetectorTest, SensingFindsOnlySurvivorsWithinTheRangeInRegistrationOrder) {
    auto* killer = Killer();
    // The default range is 100: (60, 0, 80) is exactly at it.
    Character("edge survivor", {60, 0, 80}, InGameCharacterRole::Survivor);
    // The characters of other roles stand well inside the range and between the survivors, so
    // leaving them out can come from their role alone.
    Character("mob", {1, 0, 0}, InGameCharacterRole::Mob);
    Character("near survivor", {0, 0, 2}, InGameCharacterRole::Survivor);
    Character("immortal", {2, 0, 0}, InGameCharacterRole::ImmortalKiller);
    Character("mimic", {0, 0, 3}, InGameCharacterRole::MimicSurvivor);
    // Its distance is sqrt(60² + 80.01²), about 100.008, just past the limit that the edge
    // survivor meets exactly.
    Character("far survivor", {60, 0, 80.01f}, InGameCharacterRole::Survivor);
    Character("second killer", {3, 0, 0}, InGameCharacterRole::Killer);
    EXPECT_EQ(Names(SilhouetteDetector::DetectSurvivorsBySensing(killer)),
              (std::vector<std::string>{"edge survivor", "near survivor"}));

    // A skill widens the reach by its multiplier.
    Character("widened survivor", {90, 0, 120}, InGameCharacterRole::Survivor);
    // The reach becomes 100 * 1.5 = 150, and (90, 0, 120) lies exactly 150 away, so the widened
    // limit is inclusive too. The far survivor at about 100.008 now falls inside as well, and
    // keeps its place in registration order.
    KillerBody(killer).SensingSkill().AddRangeMultiplier(7, 1.5f);
    EXPECT_EQ(Names(SilhouetteDetector::DetectSurvivorsBySensing(killer)),
              (std::vector<std::string>{"edge survivor", "near survivor", "far survivor", "widened survivor"}));
}

TEST_F(SilhouetteDetectorTest, SensingFromAnotherBodyFindsNobody) {
    // One survivor stands a single unit away, so an empty result must be due to the character
    // sensing and not to a lack of candidates.
    Character("survivor", {0, 0, 1}, InGameCharacterRole::Survivor);
    auto* survivorBodied = Character("killer with a survivor body", {0, 0, 0}, InGameCharacterRole::Killer);
    auto* bodiless = Character("killer without a body", {0, 0, 0}, InGameCharacterRole::Killer, false);
    // The cast gives the braced list one element type; a bare nullptr would stop the loop from
    // deducing it.
    for (auto* from : {survivorBodied, bodiless, static_cast<CharacterBehaviour*>(nullptr)}) {
        SCOPED_TRACE(from ? from->name() : "none");
        EXPECT_TRUE(SilhouetteDetector::DetectSurvivorsBySensing(from).empty());
    }
}

TEST_F(SilhouetteDetectorTest, DetectMarksTheTargetForTheSensingTime) {
    auto* killer = Killer();
    KillerBody(killer).sensingSkill.sensingTime = 3.0f;
    auto* target = Character("survivor", {0, 0, 5}, InGameCharacterRole::Survivor);
    std::vector<float> detected;
    // The handler captures the local vector by reference, so the subscription is disposed before
    // the test returns.
    auto subscription = target->OnSilhouetteDetected().Subscribe([&](float time) { detected.push_back(time); });

    SilhouetteDetector::Detect(target);
    EXPECT_EQ(detected, std::vector<float>{3.0f});
    // This has to stop the test on failure, because the next line reads child 0.
    ASSERT_EQ(HitEffects(target), 1);
    EXPECT_EQ(target->Body()->EffectsParent()->GetChild(0)->name(), "Sensed(Clone)");
    // The sensing time is 3 seconds: after 2.9 the effect must still be there, and after 2.9 + 0.2
    // = 3.1 it must be gone.
    RunFrames(FramesFor(2.9f));
    EXPECT_EQ(HitEffects(target), 1);
    RunFrames(FramesFor(0.2f));
    EXPECT_EQ(HitEffects(target), 0);
    subscription->Dispose();
}

TEST_F(SilhouetteDetectorTest, DetectWithoutAKillerBodyMarksNothingAndSaysSo) {
    struct Case {
        const char* name;
        bool killer;
        bool bodiless;
    };
    // The third value matters just when the second is true. The first case depends on no killer
    // being registered, which is why each round removes its own at the end.
    const Case cases[] = {{"no killer", false, false}, {"a killer of another body", true, false}, {"a bodiless killer", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = Character(std::string("target of ") + c.name, {0, 0, 5}, InGameCharacterRole::Survivor);
        CharacterBehaviour* killer = nullptr;
        if (c.killer)
            killer = c.bodiless ? Character("killer", {0, 0, 0}, InGameCharacterRole::Killer, false)
                                  : Character("killer", {0, 0, 0}, InGameCharacterRole::Killer);
        int detected = 0;
        auto subscription = target->OnSilhouetteDetected().Subscribe([&](float) { ++detected; });
        // The capture opens after the characters are made, so the warning has to be logged from
        // Detect onwards.
        Platform::Core::LogCapture log;
        SilhouetteDetector::Detect(target);
        EXPECT_EQ(detected, 0);
        EXPECT_EQ(HitEffects(target), 0);
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "not marked"));
        subscription->Dispose();
        // Without this, the killer of one case would still be registered in the next. The targets
        // stay registered, but each has its own counter.
        if (killer) {
            environment->Unregister(killer);
            Platform::Core::Object::Destroy(killer->gameObject());
        }
        RunFrames(1);
    }
}

TEST_F(SilhouetteDetectorTest, ClearStartsTheFadeOfEverySilhouette) {
    // An empty list must be accepted without any character existing.
    SilhouetteDetector::Clear({});
    auto* target = Character("survivor", {0, 0, 5}, InGameCharacterRole::Survivor);
    auto* model = GameObject::Create("survivor model", target->transform());
    AddRenderer(model, "coat", TintedMaterial(Color::white()));
    auto* material = model->AddComponent<CharacterBodyMaterial>();
    // The body's object is inactive, so the material is handed to it directly.
    target->Body()->characterBodyMaterial = material;
    RunFrames(1);
    // The 100 second duration is far longer than the test runs, so the silhouette can end in time
    // just because of Clear.
    target->ApplySilhouette(nullptr, Color::red(), 100.0f);
    RunFrames(1);
    ASSERT_TRUE(material->IsEnabledSilhouette(nullptr));

    // The null entry checks that Clear passes over missing targets.
    std::vector<CharacterBehaviour*> targets{target, nullptr};
    SilhouetteDetector::Clear(targets);
    // Clear shortens the silhouette to a one second fade: still enabled after 0.5 seconds, off
    // after 0.5 + 0.6 = 1.1.
    RunFrames(FramesFor(0.5f));
    EXPECT_TRUE(material->IsEnabledSilhouette(nullptr)) << "fading over its last second";
    RunFrames(FramesFor(0.6f));
    EXPECT_FALSE(material->IsEnabledSilhouette(nullptr));
}

}  // namespace
