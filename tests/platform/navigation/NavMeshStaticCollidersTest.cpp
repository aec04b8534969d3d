/*
 * Bakes a navigation mesh straight from box colliders standing in a running engine, then asks the
 * static NavMesh queries where it can be walked. The test bakes the same stage three times:
 * without the water layer, with it, and without it again. The later bakes are judged against the
 * first by source hash and cache flag, so their order matters. The test never adds the mesh
 * itself, so the bake must leave it loaded for the queries.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Navigation;
using Platform::Core::GameObject;
using Platform::Core::LayerMask;
using Platform::Math::Vector3;

namespace {

class StaticCollidersTest : public Orvik::Testing::EngineFixture {
protected:
    // The size is the full extent, so a box stands on y = 0 when its centre is at half its height.
    static Platform::Physics::BoxCollider* CollidersBox(const std::string& name, Vector3 center, Vector3 size,
                                                        int layer = LayerMask::Default) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->SetLayer(layer);
        auto* box = go->AddComponent<Platform::Physics::BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

// A stage made of colliders: the bake walks on their tops, keeps off the pond's layer when the mask
// leaves it out, and a moving crate (a rigidbody) is no part of it.
TEST_F(StaticCollidersTest, StageCollidersBakeIntoTheMesh) {
    // The top is at -0.5 + 0.5 = 0, the height expected of ground samples.
    CollidersBox("Floor", {20, -0.5f, 20}, {40, 1, 40});
    CollidersBox("Wall", {20, 1.5f, 15}, {1, 3, 30});          // x 19.5..20.5, z 0..30
    // Covers x 27..33 and z 32..38 with its top at y = 1.
    CollidersBox("Pond", {30, 0.5f, 35}, {6, 1, 6}, LayerMask::Water);
    CollidersBox("Crate", {10, 1, 35}, {4, 2, 4})->gameObject()->AddComponent<Platform::Physics::Rigidbody>();

    auto results = NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default"));
    ASSERT_FALSE(results.empty());
    ASSERT_TRUE(results[0].data) << results[0].error;
    EXPECT_FALSE(results[0].loadedFromCache);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0.2f, 5}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    ASSERT_TRUE(NavMesh::SamplePosition({30, 0.2f, 35}, hit, 0.5f, NavMesh::AllAreas)) << "the pond is not ground";
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0.2f, 35}, hit, 0.5f, NavMesh::AllAreas)) << "nor is the crate";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({15, 0, 5}, {25, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // The straight line is only 10 long. Going round z = 30 takes about 25.4 each way plus the
    // wall's thickness, nearly 52.
    EXPECT_GT(path.Length(), 50.0f) << "round the end of the wall";

    // With the pond's layer it is an obstacle whose top is ground.
    auto withWater = NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default", "Water"));
    ASSERT_TRUE(withWater[0].data);
    EXPECT_NE(withWater[0].data->sourceHash(), results[0].data->sourceHash());
    // Searching 0.5 around y = 1.2 cannot reach the floor at 0, so only the pond's top can answer.
    ASSERT_TRUE(NavMesh::SamplePosition({30, 1.2f, 35}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 1.0f, 0.1f);

    // The mask and colliders equal those of the first bake, so the stored result is used.
    auto again = NavMeshBaker::BakeStaticColliders(LayerMask::GetMask("Default"));
    EXPECT_TRUE(again[0].loadedFromCache);
}

}  // namespace
