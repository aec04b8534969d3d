/*
 * Checks that turning a screen point into a ray undoes the projection of a world point onto the
 * screen. The camera is moved off the origin and turned about two axes, so an error in either
 * transform would show.
 */
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/ui/Camera.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class CameraRayTest : public Orvik::Testing::UiFixture {};

TEST_F(CameraRayTest, TheRayThroughAScreenPointMeetsTheWorldPointsThatProjectThere) {
    auto* go = Platform::Core::GameObject::Create("Camera");
    go->transform()->SetPositionAndRotation({1.0f, 2.0f, -5.0f}, Quaternion::Euler(10.0f, 30.0f, 0.0f));
    auto* camera = go->AddComponent<Platform::UI::Camera>();
    camera->fieldOfView = 50.0f;
    for (const Vector3 world : {Vector3{0.0f, 1.0f, 3.0f}, Vector3{4.0f, 0.0f, 2.0f}, Vector3{-2.0f, 3.0f, 8.0f}}) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
        const auto screen = camera->WorldToScreenPoint(world);
        // A point behind the camera has no ray leading forward to it, so the round trip only makes
        // sense with a positive depth.
        ASSERT_GT(screen.z, 0.0f) << "in front";
        const auto ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // With a unit direction, this dot product is the distance along the ray to the point
        // nearest the world point. The two must coincide within 0.001.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        const auto nearest = ray.GetPoint(along);
        EXPECT_NEAR(Vector3::Distance(nearest, world), 0.0f, 1e-3f);
    }
    const auto centre = camera->ScreenPointToRay({1200.0f, 540.0f, 0.0f});
    EXPECT_NEAR(Vector3::Distance(centre.direction, go->transform()->forward()), 0.0f, 1e-5f) << "the screen's centre is straight ahead";
}

}  // namespace
