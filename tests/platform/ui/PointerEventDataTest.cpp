/*
 * Checks what pointer events carry to their handlers, and the conversions between world, screen
 * and rectangle coordinates that use a camera or none. The event tests press and move a pointer
 * over a pad that fills the screen, and a recorder on the pad notes the movement and camera at
 * each call. The others call the density, camera and rectangle functions directly and compare the
 * results with values worked out for a 2400 x 1080 screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScreenDensity.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Core::GameObject;
using Platform::Math::Vector2;
using Platform::Math::Vector3;

namespace {

// Keeps what each handler call saw of the pointer.
class PointerEventDataRecorder : public Platform::Core::Behaviour,
                                 public IPointerDownHandler,
                                 public IDragHandler,
                                 public IPointerUpHandler {
public:
    // The two values are copied out during the call, because the handler gets the event data by
    // reference and a later event may change it.
    struct Seen {
        Vector2 delta;
        Camera* camera;
    };
    void OnPointerDown(PointerEventData& e) override { downs.push_back({e.delta, e.pressEventCamera.get()}); }
    void OnDrag(PointerEventData& e) override { drags.push_back({e.delta, e.pressEventCamera.get()}); }
    void OnPointerUp(PointerEventData& e) override { ups.push_back({e.delta, e.pressEventCamera.get()}); }
    std::vector<Seen> downs, drags, ups;
};

class PointerEventDataTest : public Orvik::Testing::UiFixture {
protected:
    // The pad needs the Image as well as the recorder: the graphic is what the raycast hits, and
    // the recorder then receives the events.
    PointerEventDataRecorder* Pad(Canvas* canvas) {
        auto* go = Node("Pad", canvas->transform(), {2400, 1080});
        go->AddComponent<Image>();
        return go->AddComponent<PointerEventDataRecorder>();
    }
};

TEST_F(PointerEventDataTest, TheEventsCarryTheMovementAndTheCameraOfThePressedCanvas) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
    auto* cameraCanvas = RootCanvas("CameraCanvas", 0);
    cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    auto* pad = Pad(cameraCanvas);
    // With no threshold the first move already counts as a drag, so both moves below reach OnDrag.
    events->pixelDragThreshold = 0;

    events->PointerDown(0, {100, 100});
    events->PointerMove(0, {130, 90});
    events->PointerMove(0, {135, 70});
    events->PointerUp(0, {135, 70});

    ASSERT_EQ(pad->downs.size(), 1u);
    EXPECT_EQ(pad->downs[0].camera, camera);
    ASSERT_EQ(pad->drags.size(), 2u);
    // From (100, 100) to (130, 90) is (30, -10), and from there to (135, 70) is (5, -20). Measured
    // from the press, the second would be (35, -30).
    EXPECT_EQ(pad->drags[0].delta, Vector2(30, -10));
    EXPECT_EQ(pad->drags[1].delta, Vector2(5, -20)) << "each drag since the one before, not since the press";
    EXPECT_EQ(pad->drags[1].camera, camera);
    ASSERT_EQ(pad->ups.size(), 1u);
    EXPECT_EQ(pad->ups[0].camera, camera);

    // A later pointer on an overlay canvas has no camera, whatever an earlier press had.
    auto* overlay = Pad(RootCanvas("Overlay", 5));
    // The same pointer id is used again on purpose, so a camera left over from the first press
    // would show here. The overlay lies above the camera canvas and takes the hit.
    events->PointerDown(0, {50, 50});
    ASSERT_EQ(overlay->downs.size(), 1u);
    EXPECT_EQ(overlay->downs[0].camera, nullptr);
}

TEST_F(PointerEventDataTest, AnUnknownScreenDensityCountsAsNinetySixDotsPerInch) {
    const struct {
        float reported;
        float used;
    } cases[] = {
        {0.0f, 96.0f}, {-40.0f, 96.0f}, {std::numeric_limits<float>::quiet_NaN(), 96.0f},
        {std::numeric_limits<float>::infinity(), 96.0f}, {160.0f, 160.0f}, {401.5f, 401.5f},
    };
    // Zero, negative, NaN and infinite readings all fall back to 96, while finite positive ones
    // pass through unchanged, fractions included.
    for (const auto& c : cases) EXPECT_EQ(ScreenDensity::OrDefault(c.reported), c.used) << c.reported;

    EXPECT_EQ(ScreenDensity::DotsPerInch(), 96.0f) << "before the device says anything";
    auto input = Platform::Input::ScriptedInputBackend::Install();
    input->SetScreenDpi(320.0f);
    // A frame runs between setting the scripted density and reading it back.
    RunFrames(1);
    EXPECT_EQ(ScreenDensity::DotsPerInch(), 320.0f);
}

TEST_F(PointerEventDataTest, TheMainCameraProjectsWorldPointsOntoTheScreen) {
    EXPECT_EQ(Camera::main(), nullptr);
    // A camera without the tag must not become the main one, so it is made first, before the
    // tagged one exists.
    GameObject::Create("Untagged")->AddComponent<Camera>();
    auto* object = GameObject::Create("Main");
    object->SetTag(Camera::MainCameraTag);
    auto* camera = object->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), camera);
    camera->fieldOfView = 90.0f;  // the top edge is as far up as it is ahead
    object->transform()->SetPosition({10, 0, 0});
    object->transform()->SetRotation(Platform::Math::Quaternion::Euler(0, 90, 0));  // looking along +x

    const float w = 2400.0f, h = 1080.0f;
    // The camera stands at x = 10, so a point at x = 20 is 10 ahead, and that distance is the
    // expected z. At 90 degrees the view reaches 10 up and 10 * 2400 / 1080 = 22.2 sideways there,
    // which puts the second point on the top edge and the last on the right edge.
    const struct {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{20, 0, 0}, {w / 2, h / 2, 10}},
        {{20, 10, 0}, {w / 2, h, 10}},
        {{15, -5, 0}, {w / 2, 0, 5}},
        {{20, 0, -10 * w / h}, {w, h / 2, 10}},  // -z is to the right of a camera looking along +x
    };
    for (const auto& c : cases) {
        const Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f);
        EXPECT_NEAR(s.y, c.screen.y, 0.01f);
        EXPECT_NEAR(s.z, c.screen.z, 0.001f);
    }
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, 0}).z, 0.0f) << "behind the camera";
}

TEST_F(PointerEventDataTest, AScreenPointLandsInARectangleRelativeToItsPivot) {
    auto* canvas = RootCanvas("Canvas", 0);
    // The panel's pivot is 100 right of and 50 above the screen's centre (1200, 540), at (1300,
    // 590). That point must therefore map to (0, 0).
    auto* rect = Node("Panel", canvas->transform(), {400, 200}, {100, 50})->GetComponent<RectTransform>();
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1300, 590}, nullptr, local));
    EXPECT_EQ(local, Vector2(0, 0));
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1100, 490}, nullptr, local));
    EXPECT_EQ(local, Vector2(-200, -100));
    // A null rectangle is reported by the return value, not by a crash.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, local));

    const auto corners = rect->GetWorldCorners();
    // Corner 2 is the top right: (1300 + 200, 590 + 100). Without a camera, world positions are
    // already screen pixels.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]), Vector2(1500, 690));
}

}  // namespace
