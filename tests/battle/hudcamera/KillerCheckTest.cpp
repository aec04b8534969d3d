/*
 * Places killers around a CameraOrganizer on the body stage and counts what its OnKillerFound
 * stream publishes. The fixture sets up a tagged main camera, the organizer and a running cue
 * count, while each test decides when to call GoLive, because cues are expected only once there is
 * a current camera. Timing is in frames, so each wait has to outlast the organizer's check
 * interval.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/ui/Camera.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "tests/battle/body/BodyTestStage.h"
#include "tests/testing/TemplateCatalog.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CameraOrganizer;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// The main camera at the origin looking along +z; the organizer's live camera 1.6 up at the origin.
class KillerCheckTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        // The resolution fixes the aspect ratio at 16:9, which settles how far to the side a
        // killer can stand and still be on screen.
        Platform::Core::Screen::SetResolution(1600, 900, false);
        auto* main = GameObject::Create("Main Camera");
        main->SetTag(Platform::UI::Camera::MainCameraTag);
        main->transform()->SetPosition({0, 1.6f, 0});
        main->AddComponent<Platform::UI::Camera>();
        auto* go = GameObject::Create("CameraOrganizer");
        go->transform()->SetPosition({0, 1.6f, 0});
        organizer = go->AddComponent<CameraOrganizer>();
        cues = 0;
        subscription = organizer->OnKillerFound().Subscribe([this](auto) { ++cues; });
    }
    void TearDown() override {
        // The handler writes to a member of this fixture, so it is detached before the base class
        // takes the stage down.
        subscription->Dispose();
        BodyStageFixture::TearDown();
    }
    void GoLive() {
        organizer->Transit(catalog.Add("Test/KillerCheckCamera", [] {
            auto root = GameObject::CreateTemplate("Camera");
            root->AddComponent<Orvik::Battle::TpsCamera>();
            return root;
        }), CameraOrganizer::BaseCameraPriority);
        // The camera is not expected right after Transit returns, so frames run until it is
        // current, up to 30 of them.
        ASSERT_TRUE(RunUntil([&] { return organizer->CurrentCamera() != nullptr; }, 30));
    }
    // The eye sits 1.6 above the feet, level with the camera, so for feet at {0, 0, 10} the line
    // between them runs flat at height 1.6.
    GameObject* Killer(const Vector3& feet) {
        auto c = MakeSurvivor(feet, Orvik::MasterData::InGameCharacterRole::Killer);
        auto* eye = GameObject::Create("Eye", c.body->transform());
        eye->transform()->SetLocalPosition({0, 1.6f, 0});
        c.body->eye = eye->transform();
        auto* object = c.object;
        killers.push_back(std::move(c));  // its driver reads the input it holds
        return object;
    }

    TemplateCatalog catalog;
    std::vector<BodyTestCharacter> killers;
    CameraOrganizer* organizer = nullptr;
    int cues = 0;
    Platform::Reactive::DisposablePtr subscription;
};

TEST_F(KillerCheckTest, TheKillerIsFoundOnlyOnScreenAndInPlainSight) {
    struct Case {
        std::string name;
        Vector3 killer;
        bool wall;
        bool found;
    };
    // The side case is 40 across for 10 ahead, about 76° away from the viewing direction.
    const std::vector<Case> cases{{"in front", {0, 0, 10}, false, true},
                                  {"behind", {0, 0, -10}, false, false},
                                  {"off to the side", {40, 0, 10}, false, false},
                                  {"behind a wall", {0, 0, 10}, true, false}};
    GoLive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int found = 0;
        // A subscriber of its own, so no earlier cue throttles this one.
        auto counting = organizer->OnKillerFound().Subscribe([&](auto) { ++found; });
        auto* killer = Killer(c.killer);
        // The wall stands at z 5, halfway to the killer at z 10, and crosses the line of sight.
        auto* wall = c.wall ? BodyStageBox("Wall", {0, 1.5f, 5}, {10, 3, 0.5f})->gameObject() : nullptr;
        RunFrames(20);  // the check runs every 0.3 seconds
        EXPECT_EQ(found, c.found ? 1 : 0);
        counting->Dispose();
        Platform::Core::Object::Destroy(killer);
        if (wall) Platform::Core::Object::Destroy(wall);
        RunFrames(1);
    }
}

TEST_F(KillerCheckTest, NoCueWithoutALiveCamera) {
    Killer({0, 0, 10});
    // This killer is in plain sight for 40 frames, two check intervals at 60 frames a second, so
    // the zero count comes from the missing camera and not from the placement.
    RunFrames(40);
    EXPECT_EQ(cues, 0);
    GoLive();
    RunFrames(20);
    EXPECT_EQ(cues, 1);
}

}  // namespace
