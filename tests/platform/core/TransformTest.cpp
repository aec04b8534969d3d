/*
 * Checks transform arithmetic and hierarchy edits against poses worked out by hand. Vectors are
 * compared through ExpectNear, since rotation does not give exact floats. The tests cover
 * conversion between world and local space, reparenting with and without keeping the world pose,
 * sibling order, path lookup, rejected arguments and the effect of an inactive parent.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/testing/EngineFixture.h"

using namespace Platform::Core;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

namespace {

class TransformTest : public Orvik::Testing::EngineFixture {};

// Compares axis by axis, so a failure shows which one is off.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, WorldPositionComposesParentRotationAndScale) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns forward (z) into right (x); the parent's scale doubles the offset.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    // The way back: the world offset from the parent is (0, 4, 0), the scale of 2 halves it to (0,
    // 2, 0), and a yaw leaves y alone.
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0});
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    auto* parent = GameObject::Create("P")->transform();
    parent->SetPosition({5, 0, 0});
    auto* a = GameObject::Create("A")->transform();
    a->SetPosition({1, 2, 3});
    // Keeps the world pose, so the local position becomes (1, 2, 3) - (5, 0, 0) = (-4, 2, 3).
    a->SetParent(parent, true);
    ExpectNear(a->position(), {1, 2, 3});
    ExpectNear(a->localPosition(), {-4, 2, 3});
    auto* b = GameObject::Create("B")->transform();
    b->SetPosition({1, 2, 3});
    // Keeps the local values instead: (1, 2, 3) now counts from the parent, so world x is 5 + 1 =
    // 6.
    b->SetParent(parent, false);
    ExpectNear(b->position(), {6, 2, 3});
}

TEST_F(TransformTest, SiblingIndexAndFind) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    GameObject::Create("Deep", b);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("B/Deep")->gameObject()->name(), "Deep");
    EXPECT_EQ(root->Find("Deep"), nullptr) << "Find walks a path, not the whole subtree";
    EXPECT_THROW(root->GetChild(5), std::out_of_range);
    // b is a child of root, so this would close a loop in the hierarchy; it is refused with an
    // exception.
    EXPECT_THROW(root->SetParent(b), std::invalid_argument);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
    struct Probe : Behaviour {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    auto* inactive = GameObject::Create("Off");
    inactive->SetActive(false);
    auto* go = GameObject::Create("Go");
    auto* probe = go->AddComponent<Probe>();
    // OnDisable runs inside SetParent, once and with no frame in between, although go's own active
    // flag is not touched.
    go->transform()->SetParent(inactive->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(probe->disables, 1);
}

}  // namespace
