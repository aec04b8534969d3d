/*
 * Checks the physics world through what its callers see: raycasts, the layer matrix and the
 * triangles collected from static colliders. The raycast tests change transforms, parents or
 * meshes between queries and compare the hit depth, so a stale pose shows up as a wrong number.
 * Calls to Physics act on the world of the current engine, which EngineScope selects; tests with a
 * second engine rely on this to keep the two apart. The triangle tests share
 * ExpectOutwardTriangles, which checks the winding of whatever CollectStaticTriangles appended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsStage.h"

namespace Orvik::Testing {
namespace {

using Phys::Physics;
using Phys::PhysicsWorld;

class PhysicsWorldTest : public EngineFixture {};

TEST_F(PhysicsWorldTest, EachEngineHasItsOwnWorld) {
    StageBox("Near", {0, 0, 3}, {2, 2, 1});
    Platform::Core::EngineOptions options;
    options.dataDir = dataDir;
    auto peer = std::make_unique<Platform::Core::Engine>(options);
    {
        // From here to the end of the block, staging and queries go to the peer's world.
        Platform::Core::EngineScope scope(*peer);
        StageBox("Far", {0, 0, 8}, {2, 2, 1});
        Phys::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100));
        // Near's front face is at 2.5 and Far's at 7.5, so in a shared world the ray would have
        // stopped at Near.
        EXPECT_EQ(NameOf(hit.collider), "Far");
        Physics::IgnoreLayerCollision(LayerMask::Default, LayerMask::UI);
        EXPECT_EQ(&PhysicsWorld::Current(), &PhysicsWorld::Of(*peer));
    }
    Platform::Core::EngineScope scope(*engine);
    Phys::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit, 100));
    EXPECT_EQ(NameOf(hit.collider), "Near");
    // The pair was ignored in the peer alone; each world holds its own layer matrix.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::Default, LayerMask::UI));
    EXPECT_NE(&PhysicsWorld::Of(*engine), &PhysicsWorld::Of(*peer));
    EXPECT_EQ(PhysicsWorld::Of(*peer).colliderCount(), 1);

    peer.reset();  // its world goes with it
    EXPECT_EQ(PhysicsWorld::Current().colliderCount(), 1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
}

// Poses are re-read only for colliders that moved; a move of any parent counts, and so do a change
// of parent and a scale.
TEST_F(PhysicsWorldTest, QueriesSeeEveryMoveOfAColliderOrOfAnyOfItsParents) {
    auto* grand = Platform::Core::GameObject::Create("Grand");
    auto* parent = Platform::Core::GameObject::Create("Parent", grand->transform());
    auto* box = StageBox("Box", {0, 0, 5}, {2, 2, 1});
    box->transform()->SetParent(parent->transform());
    auto* bystander = Platform::Core::GameObject::Create("Bystander");
    // Gives the z of the first hit, or -1 for a miss. The rays start at z = 0 and run towards +z,
    // so a real hit cannot give -1.
    auto hitAt = [](const Vector3& origin) {
        Phys::RaycastHit hit;
        return Physics::Raycast(origin, Vector3::forward(), hit, 100) ? hit.point.z : -1.0f;
    };
    // The box is 1 deep and centred at z = 5, so its front face is at 4.5. This first read also
    // makes sure that the later ones have an earlier pose to replace.
    EXPECT_NEAR(hitAt({0, 0, 0}), 4.5f, 1e-4f);
    grand->transform()->SetPosition({0, 0, 3});
    EXPECT_NEAR(hitAt({0, 0, 0}), 7.5f, 1e-4f) << "the grandparent moved";
    // The box now spans 9 to 11 in x, so the ray at x = 0 passes it and the one at x = 10 meets
    // it.
    parent->transform()->SetLocalPosition({10, 0, 0});
    EXPECT_EQ(hitAt({0, 0, 0}), -1.0f) << "the parent moved aside";
    EXPECT_NEAR(hitAt({10, 0, 0}), 7.5f, 1e-4f);
    bystander->transform()->SetPosition({0, 0, 1});
    EXPECT_NEAR(hitAt({10, 0, 0}), 7.5f, 1e-4f) << "another object's move changed nothing";
    grand->transform()->SetLocalScale({1, 1, 2});
    // The local z of 5 doubles to 10 and adds to the grandparent's 3, giving a centre at 13; the
    // half depth doubles to 1, so the face is at 12.
    EXPECT_NEAR(hitAt({10, 0, 0}), 12.0f, 1e-4f) << "scaled from the grandparent";
    // Passing false keeps the local pose, so the box drops the offset and scale of its old parents
    // and is back at z = 5.
    box->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(hitAt({0, 0, 0}), 4.5f, 1e-4f) << "taken out of the hierarchy";
}

// Colliders are read again only after a change of a transform that holds one; the reads stay exact
// however the changes come: a collider under a reparented branch, a branch switched off and on, a
// mesh edited in place with nothing moved, many parents moved at once, a collider whose object went
// while its move waited to be read, and more changes than the world keeps a record of between two
// of its reads.
TEST_F(PhysicsWorldTest, EveryReadStaysExactHoweverTheTransformsChange) {
    auto hitAt = [](const Vector3& origin) {
        Phys::RaycastHit hit;
        return Physics::Raycast(origin, Vector3::forward(), hit, 100) ? hit.point.z : -1.0f;
    };
    auto* mover = Platform::Core::GameObject::Create("Mover");
    auto* branch = Platform::Core::GameObject::Create("Branch");
    auto* box = StageBox("Box", {0, 0, 5}, {2, 2, 1});
    box->transform()->SetParent(branch->transform());
    ASSERT_NEAR(hitAt({0, 0, 0}), 4.5f, 1e-4f);

    // Passing true keeps the world pose, so the box stays at z = 5 until the mover's step of 2
    // takes its face to 6.5.
    branch->transform()->SetParent(mover->transform(), true);
    mover->transform()->SetPosition({0, 0, 2});
    EXPECT_NEAR(hitAt({0, 0, 0}), 6.5f, 1e-4f) << "moved by the parent its branch was given";
    branch->transform()->SetParent(nullptr, true);
    mover->transform()->SetPosition({0, 0, 10});
    EXPECT_NEAR(hitAt({0, 0, 0}), 6.5f, 1e-4f) << "the old parent's moves no longer carry it";

    branch->SetActive(false);
    // Moved while inactive: the new place must be picked up when the branch comes back, with the
    // box at 1 + 5 and its face at 5.5.
    branch->transform()->SetPosition({0, 0, 1});
    EXPECT_EQ(hitAt({0, 0, 0}), -1.0f);
    branch->SetActive(true);
    EXPECT_NEAR(hitAt({0, 0, 0}), 5.5f, 1e-4f) << "back where its branch went while it was off";

    auto mesh = StageQuadMesh(4);
    auto* ground = StageMesh("Ground", {0, -3, 30}, mesh);
    Phys::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 30}, Vector3::down(), hit, 100));
    EXPECT_EQ(hit.collider, ground);
    // Edits the mesh that the collider already shares, without setting it again. The new height of
    // 5 over the object's y of -3 puts the surface at 2.
    mesh->SetVertices({{-2, 5, -2}, {-2, 5, 2}, {2, 5, 2}, {2, 5, -2}});
    ASSERT_TRUE(Physics::Raycast({0, 10, 30}, Vector3::down(), hit, 100));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f) << "the edited mesh, though nothing moved";

    // Many parents moved at once (a frame's animated bones) as well as a few.
    std::vector<Platform::Core::GameObject*> bones;
    for (int i = 0; i < 40; ++i) {
        bones.push_back(Platform::Core::GameObject::Create("Bone"));
        // Bones stand 3 apart and their boxes are 1 wide, so each ray can meet one box at most;
        // the last is at x = -167.
        bones.back()->transform()->SetPosition({-50.0f - 3.0f * static_cast<float>(i), 0, 0});
        StageBox("Volume", {-50.0f - 3.0f * static_cast<float>(i), 0, 5}, {1, 1, 1})->transform()->SetParent(bones.back()->transform());
    }
    ASSERT_NEAR(hitAt({-50, 0, 0}), 4.5f, 1e-4f);
    for (auto* bone : bones) bone->transform()->Translate({0, 0, 1}, false);
    EXPECT_NEAR(hitAt({-50, 0, 0}), 5.5f, 1e-4f);
    EXPECT_NEAR(hitAt({-50.0f - 3.0f * 39, 0, 0}), 5.5f, 1e-4f);

    // A moved collider with children, most without colliders and one with, after them: both read.
    auto* carrier = StageBox("Carrier", {-300, 0, 5}, {1, 1, 1});
    // These come before Carried in the child order, so a search for colliders that stopped at the
    // first child without one would miss it.
    for (int i = 0; i < 3; ++i) Platform::Core::GameObject::Create("Plain", carrier->transform());
    auto* carried = StageBox("Carried", {-310, 0, 5}, {1, 1, 1});
    carried->transform()->SetParent(carrier->transform());
    ASSERT_NEAR(hitAt({-310, 0, 0}), 4.5f, 1e-4f);
    carrier->transform()->Translate({0, 0, 2}, false);
    EXPECT_NEAR(hitAt({-300, 0, 0}), 6.5f, 1e-4f) << "the moved collider";
    EXPECT_NEAR(hitAt({-310, 0, 0}), 6.5f, 1e-4f) << "its collider child behind the plain ones";

    auto* doomed = StageBox("Doomed", {5, 0, 5}, {2, 2, 1});
    // No query runs between this move and the destruction, so the world still has the move to read
    // when the collider is gone.
    doomed->transform()->SetPosition({5, 0, 6});
    Platform::Core::Object::DestroyImmediate(doomed->gameObject());
    EXPECT_EQ(hitAt({5, 0, 0}), -1.0f) << "a collider gone before its move was read";

    // Another engine's world reads between the moves, so each move is recorded anew, far more
    // times than the record holds before this world reads again.
    Platform::Core::EngineOptions options;
    options.dataDir = dataDir;
    auto peer = std::make_unique<Platform::Core::Engine>(options);
    for (int i = 0; i < 20000; ++i) {
        // The last pass has i = 19999, a multiple of 7, so the branch ends at z = 0 and the box's
        // face at 4.5.
        branch->transform()->SetPosition({0, 0, static_cast<float>(i % 7)});
        Platform::Core::EngineScope scope(*peer);
        // The peer's world has no colliders, so the ray must miss; the query is there to make that
        // world read.
        EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100));
    }
    Platform::Core::EngineScope scope(*engine);
    EXPECT_NEAR(hitAt({0, 0, 0}), 4.5f, 1e-4f) << "the branch's last place";
}

TEST_F(PhysicsWorldTest, TheLayerMatrixStartsWithTheCharacterRules) {
    struct Case {
        const char* a;
        const char* b;
        bool ignored;
    };
    // Some pairs are given in one order and some in the other, and a few that must not be ignored
    // guard against a matrix that ignores too much.
    for (auto c : {Case{"Character", "Water", true}, Case{"Flying Character", "Water", true},
                   Case{"Character", "Character Hit", true}, Case{"Character Hit", "Flying Character", true},
                   Case{"Character", "Default", false}, Case{"Character", "Character", false},
                   Case{"Default", "Water", false}, Case{"Character Hit", "Character Hit", false}}) {
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer(c.a), LayerMask::NameToLayer(c.b)),
                  c.ignored)
            << c.a << " / " << c.b;
    }
    Physics::IgnoreLayerCollision(LayerMask::Character, LayerMask::Water, false);
    // Set as Character and Water, read as Water and Character: the rule holds for both orders.
    // Layer numbers outside the range, as in the next check, give false.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::Water, LayerMask::Character));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 40));
}

// Every triangle faces away from the centre of its convex shape.
void ExpectOutwardTriangles(const std::vector<Vector3>& v, const std::vector<int>& idx, const Vector3& center,
                            const char* what) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(idx.size() % 3, 0u) << what;
    for (size_t i = 0; i < idx.size(); i += 3) {
        Vector3 a = v[static_cast<size_t>(idx[i])], b = v[static_cast<size_t>(idx[i + 1])],
                c = v[static_cast<size_t>(idx[i + 2])];
        // The order of the corners decides which way the normal points. It must agree with the
        // direction from the centre to the middle of the triangle; a triangle without area gives 0
        // and fails too.
        Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3 - center), 0) << what << " triangle " << i / 3;
    }
}

TEST_F(PhysicsWorldTest, StaticTrianglesComeFromStillSolidCollidersOnTheMask) {
    StageBox("Solid", {10, 1, 0}, {2, 2, 2});
    StageBox("Zone", {20, 1, 0}, {2, 2, 2}, LayerMask::Default, true);
    StageBox("Pond", {30, 1, 0}, {2, 2, 2}, LayerMask::Water);
    // A body takes the crate out of the static set, even a kinematic one.
    StageBox("Crate", {40, 1, 0}, {2, 2, 2})->gameObject()->AddComponent<Phys::Rigidbody>()->SetIsKinematic(true);
    StageObject("Walker", {50, 0, 0})->AddComponent<Phys::CharacterController>();
    auto* off = StageBox("Off", {60, 1, 0}, {2, 2, 2});
    off->SetEnabled(false);

    // The vertex already present shifts the box's own vertices, so the indices returned must start
    // from 1 and leave this one unused.
    std::vector<Vector3> vertices{{1, 2, 3}};  // appended to
    std::vector<int> indices;
    PhysicsWorld::Current().CollectStaticTriangles(LayerMask::GetMask("Default"), vertices, indices);
    // Six faces of two triangles with three indices each.
    ASSERT_EQ(indices.size(), 36u);  // the solid box alone
    for (int i : indices) ASSERT_GE(i, 1);
    // Starts after the vertex put in beforehand. Every corner of the box has x at 9 or 11 and y at
    // 0 or 2.
    for (size_t i = 1; i < vertices.size(); ++i) {
        EXPECT_NEAR(std::fabs(vertices[i].x - 10), 1, 1e-5f);
        EXPECT_NEAR(std::fabs(vertices[i].y - 1), 1, 1e-5f);
    }
    ExpectOutwardTriangles(vertices, indices, {10, 1, 0}, "box");
    vertices.clear();
    indices.clear();
    PhysicsWorld::Current().CollectStaticTriangles(Physics::AllLayers, vertices, indices);
    // Two boxes of 36. The trigger, the crate, the walker and the disabled box stay out whatever
    // the mask.
    EXPECT_EQ(indices.size(), 72u);  // and the pond
}

TEST_F(PhysicsWorldTest, TessellatedRoundShapesFaceOutAndFitTheirShape) {
    auto* turned = StageObject("Turned", {0, 2, 0});
    // Turned on two axes, so the vertices must follow the object's rotation and still lie on the
    // sphere.
    turned->transform()->SetRotation(Quaternion::Euler(30, 45, 0));
    auto* sphere = turned->AddComponent<Phys::SphereCollider>();
    sphere->SetRadius(1);
    auto* capsule = StageObject("Capsule", {10, 2, 0})->AddComponent<Phys::CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetHeight(3);
    auto* cylinder = StageObject("Cylinder", {20, 2, 0})->AddComponent<Phys::CylinderCollider>();
    cylinder->SetDirection(2);
    struct Case {
        const char* what;
        const Phys::Collider* collider;
        Vector3 center;
    };
    for (auto c : {Case{"sphere", sphere, {0, 2, 0}}, Case{"capsule", capsule, {10, 2, 0}},
                   Case{"cylinder", cylinder, {20, 2, 0}}}) {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        // Collects the whole stage for each case; the loop below then picks out the triangles of
        // one shape.
        PhysicsWorld::Current().CollectStaticTriangles(Physics::AllLayers, vertices, indices);
        std::vector<int> own;
        for (size_t i = 0; i < indices.size(); i += 3) {
            Vector3 a = vertices[static_cast<size_t>(indices[i])];
            // The shapes stand 10 apart, so a first corner within 3 of the centre tells whose
            // triangle it is.
            if ((a - c.center).magnitude() < 3)
                own.insert(own.end(), indices.begin() + static_cast<long>(i), indices.begin() + static_cast<long>(i) + 3);
        }
        // Without this, a shape that gave no triangles would pass the checks below with nothing
        // tested.
        ASSERT_FALSE(own.empty()) << c.what;
        ExpectOutwardTriangles(vertices, own, c.center, c.what);
        for (int i : own) {
            Vector3 p = vertices[static_cast<size_t>(i)];
            // A vertex outside the shape would be pulled back to its surface by ClosestPoint, and
            // the distance would show.
            EXPECT_NEAR((c.collider->ClosestPoint(p) - p).magnitude(), 0, 1e-4f) << c.what << " vertex off the shape";
        }
    }
}

}  // namespace
}  // namespace Orvik::Testing
