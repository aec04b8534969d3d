/*
 * Places characters, targets and walls in a physics stage, looks through a camera behind each
 * character's eye and checks the focus that comes out: its point, its target type, its time and
 * its events. The table tests build a rig for every case first, run one frame for all of them, and
 * then look with each rig and compare. Walls stand at known distances, so a ray that passes a
 * character ends at a point that can be worked out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterEye.h"
#include "tests/battle/body/BodyTestStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterEye;
using Orvik::Battle::FocusTargetType;
using Platform::Core::Time;
using Platform::Math::Mathf;
using Role = Orvik::MasterData::InGameCharacterRole;

// A character with a body whose eye stands 1.5 above its feet and a camera 2 behind the eye looking
// along +z; each case stands 30 apart along x, so the cases of a table share one stage.
struct EyeRig {
    BodyTestCharacter self;
    CharacterEye* eye = nullptr;
    Platform::Core::Transform* camera = nullptr;

    // Read from the transform on each call, so it holds for wherever the body stands now.
    Vector3 EyePosition() const { return self.character->Eye()->position(); }
    // One focus update. With useSphereCast false the plain ray alone decides, without aim assist.
    void Look(bool useSphereCast = true) { eye->UpdateFocusWithCamera(self.character, camera, useSphereCast); }
};

class CharacterEyeTest : public BodyStageFixture {
protected:
    // The index sets the place along x: -90 + 30 * index, so 0 stands at -90 and 5 at 60. The
    // body's eye is assigned in the callback, and the camera is placed last because its position
    // is worked out from that eye.
    EyeRig MakeRig(Role role, int index = 0) {
        EyeRig rig;
        rig.self = MakeSurvivor({-90.0f + 30.0f * static_cast<float>(index), 0.1f, 0}, role,
                                [](Orvik::Battle::SurvivorCharacterBody& body) {
                                    auto* eyeObject = GameObject::Create("Eye", body.transform());
                                    eyeObject->transform()->SetLocalPosition({0, 1.5f, 0});
                                    body.eye = eyeObject->transform();
                                });
        // Targets and walls are placed from the eye's position before any frame runs, so the body
        // has to stay where it is.
        rig.self.driver->moving = false;
        rig.eye = rig.self.object->AddComponent<CharacterEye>();
        rig.camera = GameObject::Create("EyeCamera")->transform();
        // The camera is never turned, so its view runs along +z through the eye; distances from it
        // are 2 longer than distances from the eye.
        rig.camera->SetPosition(rig.EyePosition() - Vector3::forward() * 2.0f);
        return rig;
    }

    // The sphere sits on a child in the CharacterHit layer, centred on the given position. A ray
    // straight at it therefore meets it `radius` before that position.
    Orvik::Battle::CharacterBehaviour* EyeTarget(Role role, const Vector3& position, float radius) {
        auto* go = GameObject::Create("Target");
        go->transform()->SetPosition(position);
        auto* character = go->AddComponent<Orvik::Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        auto* hit = GameObject::Create("Hit", go->transform());
        hit->SetLayer(LayerMask::CharacterHit);
        hit->AddComponent<Platform::Physics::SphereCollider>()->SetRadius(radius);
        return character;
    }

    // A wall across the rig's view whose near face lies `distance` ahead of the eye.
    void EyeWall(const EyeRig& rig, float distance) {
        // The box is 1 deep and placed by its centre, so half its depth is added: a distance of 10
        // puts the centre at 10.5 and the near face at 10. Its width of 10 stays clear of the
        // neighbouring rigs, 30 away.
        BodyStageBox("Wall", rig.EyePosition() + Vector3(0, 0, distance + 0.5f), {10, 20, 1});
    }
};

TEST_F(CharacterEyeTest, AimAssistPullsByHowCloseTheTargetIsToTheCentreOfTheView) {
    struct Case {
        const char* what;
        float degrees;
        bool walled;
        float rate;  // per second; 0: no pull, the ray decides
    };
    // The pull is full up to 1 degree and gone at 2.05. A straight line from 10 at 1 degree to 0
    // at 2 would give 5 at the halfway case; the expected 3.40 is lower, so the fall-off is a
    // curve.
    const Case cases[] = {
        {"within the perfect angle", 0.5f, false, 10.0f},
        {"at the perfect angle", 1.0f, false, 10.0f},
        {"halfway", 1.5f, false, 3.40f},
        {"just past the widest angle", 2.05f, false, 0.0f},
        {"far outside", 3.0f, false, 0.0f},
        {"behind a wall", 1.0f, true, 0.0f},
    };
    const float distance = 20.0f;
    std::vector<EyeRig> rigs;
    std::vector<Vector3> targets;
    for (const Case& k : cases) {
        rigs.push_back(MakeRig(Role::Killer, static_cast<int>(rigs.size())));
        Vector3 c = rigs.back().camera->position();
        float a = k.degrees * Mathf::Deg2Rad;
        // Turned about the camera, not the eye, at the same distance for each case: 1 degree at 20
        // gives x = 20 * sin(1°) = 0.349.
        targets.push_back(c + Vector3(std::sin(a), 0, std::cos(a)) * distance);
        // Tiny on purpose: even at 0.5 degrees the centre is 0.17 off the view line, so the
        // straight ray misses it and any character focus comes from aim assist.
        EyeTarget(Role::Survivor, targets.back(), 0.002f);
        // The wall is 10 from the eye and the target about 18, so the wall stands between them.
        if (k.walled) EyeWall(rigs.back(), 10.0f);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const Case& k = cases[i];
        EyeRig& rig = rigs[i];
        Vector3 c = rig.camera->position();
        Vector3 before = c + Vector3::forward() * distance;
        // Starting straight ahead makes the sideways offset zero, so whatever x the focus gains is
        // due to this one update.
        rig.eye->CurrentFocus.Position = before;
        rig.Look();
        auto focus = rig.eye->CurrentFocus;
        if (k.rate > 0.0f) {
            // The share of the sideways way covered in one update; divided by the frame time it
            // becomes a rate. In a frame of 0.02 s a rate of 10 would cover 0.2 of the way.
            float pulled = (focus.Position.x - before.x) / (targets[i].x - before.x);
            EXPECT_NEAR(pulled / Time::deltaTime(), k.rate, 0.05f) << k.what;
            EXPECT_EQ(focus.FocusTargetType, FocusTargetType::Character) << k.what;
            EXPECT_TRUE(rig.eye->HasFocusTarget()) << k.what;
        } else {
            EXPECT_EQ(focus.FocusTargetType, FocusTargetType::Default) << k.what;
            EXPECT_FALSE(rig.eye->HasFocusTarget()) << k.what;
            // The two distances have different origins: the wall is measured from the eye, the
            // farthest point from the camera.
            float expectedZ = k.walled ? rig.EyePosition().z + 10.0f : c.z + CharacterEye::MaxFarDistance;
            EXPECT_NEAR(focus.Position.z, expectedZ, 1e-3f) << k.what;
            EXPECT_NEAR(focus.Position.x, c.x, 1e-3f) << k.what << ": straight ahead";
        }
    }
}

TEST_F(CharacterEyeTest, ThePointIsOneMetreAheadOfTheEyeWhenWhatIsHitIsTooClose) {
    struct Case {
        float wall;
        bool tooClose;
    };
    // The limit lies between 0.7 and 0.75 ahead of the eye. Under it the point does not follow the
    // wall: for 0.3 it stays 1 ahead, which is inside the wall, whose faces are at 0.3 and 1.3.
    const Case cases[] = {{0.3f, true}, {0.6f, true}, {0.7f, true}, {0.75f, false}, {3.0f, false}};
    std::vector<EyeRig> rigs;
    for (const Case& k : cases) {
        rigs.push_back(MakeRig(Role::Survivor, static_cast<int>(rigs.size())));
        EyeWall(rigs.back(), k.wall);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const Case& k = cases[i];
        EyeRig& rig = rigs[i];
        rig.Look();
        Vector3 e = rig.EyePosition();
        Vector3 expected = k.tooClose ? e + Vector3::forward() : e + Vector3(0, 0, k.wall);
        // The length of the difference covers all three axes, so a drift to the side fails as
        // well.
        EXPECT_NEAR((rig.eye->CurrentFocus.Position - expected).magnitude(), 0.0f, 1e-3f) << "wall at " << k.wall;
        EXPECT_EQ(rig.eye->CurrentFocus.FocusTargetType, FocusTargetType::Default) << "a wall is no target";
        EXPECT_FALSE(rig.eye->HasFocusTarget());
    }
}

TEST_F(CharacterEyeTest, CharactersThatCannotBeHarmedAndThoseBeforeTheEyeAreLookedThrough) {
    struct Case {
        const char* what;
        Role self;
        Role other;
        float ahead;  // of the eye; negative: between the camera and the eye
        bool useSphereCast;
        bool stops;  // on the other character
    };
    // Both cases that stop on a character switch the sphere cast off, because aim assist moves the
    // point gradually while the ray puts it on the surface at once.
    const Case cases[] = {
        {"an ally", Role::Survivor, Role::Survivor, 5.0f, true, false},
        {"a killer, whom nothing harms", Role::Survivor, Role::Killer, 5.0f, true, false},
        {"a mob, ray only", Role::Survivor, Role::Mob, 5.0f, false, true},
        {"a mob between the camera and the eye", Role::Survivor, Role::Mob, -1.0f, true, false},
        {"a survivor, for the killer", Role::Killer, Role::Survivor, 5.0f, false, true},
    };
    std::vector<EyeRig> rigs;
    for (const Case& k : cases) {
        rigs.push_back(MakeRig(k.self, static_cast<int>(rigs.size())));
        // The camera is 2 behind the eye, so -1 puts the target halfway between them, on the ray
        // but before the eye.
        EyeTarget(k.other, rigs.back().EyePosition() + Vector3(0, 0, k.ahead), 0.3f);
        // Gives a ray that passes through the character a known end, 10 ahead of the eye.
        EyeWall(rigs.back(), 10.0f);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const Case& k = cases[i];
        EyeRig& rig = rigs[i];
        rig.Look(k.useSphereCast);
        // Stopped at 5 with radius 0.3, the point is 4.7 ahead, on the near side of the sphere;
        // otherwise it is on the wall at 10.
        float expectedZ = rig.EyePosition().z + (k.stops ? k.ahead - 0.3f : 10.0f);
        EXPECT_NEAR(rig.eye->CurrentFocus.Position.z, expectedZ, 1e-3f) << k.what;
        EXPECT_EQ(rig.eye->CurrentFocus.FocusTargetType, k.stops ? FocusTargetType::Character : FocusTargetType::Default)
            << k.what;
        EXPECT_EQ(rig.eye->HasFocusTarget(), k.stops) << k.what;
    }
}

TEST_F(CharacterEyeTest, FocusTimeAndEventsFollowTheTarget) {
    EyeRig rig = MakeRig(Role::Survivor);
    auto* eye = rig.eye;
    auto* mob = EyeTarget(Role::Mob, rig.EyePosition() + Vector3(0, 0, 5), 0.3f);
    RunFrames(1);
    std::vector<std::string> events;
    // Kept so they can be disposed at the end: the callbacks refer to the local `events`, which
    // must not be written to after the test.
    std::vector<Platform::Reactive::DisposablePtr> subscriptions{
        eye->OnFocus().Subscribe([&](auto) { events.push_back("focus"); }),
        eye->OnUnfocus().Subscribe([&](auto) { events.push_back("unfocus"); }),
        eye->OnStayFocus().Subscribe([&](auto) { events.push_back("stay"); }),
    };
    EXPECT_EQ(events, (std::vector<std::string>{"unfocus"})) << "the present state at subscription";

    float time = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Each look has its own frame, so the time summed here and the time the eye sums come from
        // the same frame times.
        RunFrames(1);
        rig.Look();
        time += Time::deltaTime();
        // The look that gains the target counts too: after the first one the focus time is one
        // frame, not zero.
        EXPECT_NEAR(eye->CurrentFocus.FocusTime, time, 1e-5f);
    }
    // The first look reports both "focus" and "stay", the next two "stay" alone, so three looks
    // give three stays.
    EXPECT_EQ(events, (std::vector<std::string>{"unfocus", "focus", "stay", "stay", "stay"}));

    // The rig stands at x = -90, so this takes the mob far out of view without destroying it.
    mob->transform()->SetPosition({30, 0, 0});
    RunFrames(1);
    rig.Look();
    EXPECT_EQ(eye->CurrentFocus.FocusTime, 0.0f);
    rig.Look();
    EXPECT_EQ(events, (std::vector<std::string>{"unfocus", "focus", "stay", "stay", "stay", "unfocus"}))
        << "an unchanged state tells nothing";
    for (auto& s : subscriptions) s->Dispose();
}

}  // namespace
