/*
 * Turns box colliders of a live scene into shapes for a view from above and checks which triangles
 * come out. Collect looks at the scene and brings staticVersion up to date, and CollectStatic then
 * hands over the shapes behind that version. A frame is run after colliders are added and before
 * Collect, and the version is read after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/window/PhysicsWorldViewSource.h"
#include "tests/testing/EngineFixture.h"

using Platform::Core::GameObject;
using Platform::Render::WorldViewShape;

namespace {

class PhysicsWorldViewSourceTest : public Orvik::Testing::EngineFixture {};

int CountPhysicsViewShapes(const std::vector<WorldViewShape>& shapes, WorldViewShape::Kind kind) {
    int n = 0;
    for (const auto& s : shapes) n += s.kind == kind ? 1 : 0;
    return n;
}

TEST_F(PhysicsWorldViewSourceTest, StaticCollidersShowTheirTopsFilledAndTheirWallsOutlinedFromAbove) {
    auto* ground = GameObject::Create("Ground");
    auto* box = ground->AddComponent<Platform::Physics::BoxCollider>();
    // Half of 10 and half of 4 give the limits 5 and 2 checked below. A shape's y holds world z,
    // so the height of 1 does not appear in them.
    box->SetSize({10, 1, 4});
    RunFrames(1);

    Platform::Render::PhysicsWorldViewSource source;
    std::vector<WorldViewShape> shapes;
    EXPECT_FALSE(source.Collect(shapes)) << "colliders alone do not make a stage";
    EXPECT_TRUE(shapes.empty()) << "all of it is static";
    auto first = source.staticVersion();
    EXPECT_NE(first, 0u);
    source.CollectStatic(shapes);
    // A box: its top two triangles (its bottom faces away from the view), four walls two each.
    EXPECT_EQ(CountPhysicsViewShapes(shapes, WorldViewShape::Kind::Fill), 2);
    EXPECT_EQ(CountPhysicsViewShapes(shapes, WorldViewShape::Kind::Outline), 8);
    for (const auto& s : shapes)
        for (auto p : {s.a, s.b, s.c}) {
            EXPECT_LE(std::abs(p.x), 5.0f + 1e-4f) << "ground x";
            EXPECT_LE(std::abs(p.y), 2.0f + 1e-4f) << "ground z";
        }

    // A second collider is picked up; the first stays as collected.
    auto* wall = GameObject::Create("Wall");
    wall->AddComponent<Platform::Physics::BoxCollider>();
    RunFrames(1);
    // Emptied so that the 20 counted below are the two boxes' shapes alone: 2 filled and 8
    // outlined for each.
    shapes.clear();
    source.Collect(shapes);
    EXPECT_NE(source.staticVersion(), first) << "the view draws its picture again";
    source.CollectStatic(shapes);
    EXPECT_EQ(shapes.size(), 20u);
    auto second = source.staticVersion();
    source.Collect(shapes);
    EXPECT_EQ(source.staticVersion(), second) << "nothing changed";
}

}  // namespace
