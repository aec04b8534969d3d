/*
 * Checks how renderers hold materials, property blocks, bounds, blend shape weights and bones, and
 * what happens to these when an object is copied. The central rule is sharing: sharedMaterial
 * returns what sits in the slot, while material first replaces it with a private instance.
 * Property blocks change a renderer's look without making such an instance. Instantiate keeps
 * materials and meshes shared but points bones at the copied hierarchy. Most tests start from two
 * renderers, body and head, that share one material, so that a change leaking from one to the
 * other shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Render;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;

class RendererTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base class goes first so that the engine is up before any GameObject is created.
        EngineFixture::SetUp();
        shared = std::make_shared<Material>("Orvik/Character");
        shared->SetColor("_Color", Color(1, 1, 1, 1));
        body = GameObject::Create("Body")->AddComponent<MeshRenderer>();
        head = GameObject::Create("Head")->AddComponent<MeshRenderer>();
        body->SetSharedMaterial(shared);
        head->SetSharedMaterial(shared);
    }
    std::shared_ptr<Material> shared;
    // Plain pointers to components that belong to their game objects; the fixture never deletes
    // them. They are set anew in SetUp for each test.
    MeshRenderer* body = nullptr;
    MeshRenderer* head = nullptr;
};

TEST_F(RendererTest, ReadingMaterialMakesOneInstanceThatLeavesTheSharedOneAlone) {
    // This read has a side effect: it clones the shared material and puts the clone into slot 0.
    // Code that only wants to look should call sharedMaterial instead.
    auto instance = body->material();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, shared);
    EXPECT_EQ(body->material(), instance);  // made once
    // The instance has taken over the slot, so even sharedMaterial now returns it and no longer
    // the material assigned in SetUp.
    EXPECT_EQ(body->sharedMaterial(), instance);
    EXPECT_TRUE(body->IsInstanceMaterial(0));
    EXPECT_EQ(instance->name(), "Orvik/Character (Instance)");
    instance->SetColor("_Color", Color(1, 0, 0, 1));
    instance->EnableKeyword("_DISSOLVE_ON");
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 1, 1, 1));
    EXPECT_FALSE(shared->IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_EQ(head->sharedMaterial(), shared);

    // A change to the shared material reaches every renderer that still shares it.
    shared->SetFloat("_Dissolve", 1);
    EXPECT_FLOAT_EQ(head->sharedMaterial()->GetFloat("_Dissolve"), 1);
    // The instance was cloned before _Dissolve was set on the shared material, so it still reads
    // the default 0. Later changes to the source do not flow into it.
    EXPECT_FLOAT_EQ(body->material()->GetFloat("_Dissolve"), 0);

    // Assigning a material drops the instance.
    body->SetMaterial(shared);
    EXPECT_EQ(body->sharedMaterial(), shared);
    EXPECT_FALSE(body->IsInstanceMaterial(0));
}

TEST_F(RendererTest, MaterialsInstancesEverySlotAndEmptySlotsStayEmpty) {
    auto second = std::make_shared<Material>("Orvik/Face");
    // The null in the middle checks that slot positions are kept: the result has 3 entries, with a
    // clone at 0 and 2 and null at 1.
    body->SetSharedMaterials({shared, nullptr, second});
    auto all = body->materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[0], shared);
    EXPECT_EQ(all[1], nullptr);
    EXPECT_NE(all[2], second);
    // A second call returns the same instances. Cloning again would break references that callers
    // already hold.
    EXPECT_EQ(body->materials(), all);
    EXPECT_EQ(body->sharedMaterials(), all);

    auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    // A renderer with no material slots returns null here, so callers of material() need a null
    // check. It also counts as not visible.
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_FALSE(bare->isVisible());
}

TEST_F(RendererTest, PropertyBlockIsCopiedInAndOutAndLeavesMaterialsUntouched) {
    MaterialPropertyBlock block;
    EXPECT_FALSE(body->HasPropertyBlock());
    block.SetColor("_Color", Color(0, 0, 1, 0.5f));
    body->SetPropertyBlock(block);
    head->SetPropertyBlock(block);
    block.SetFloat("_DamageFlashAmount", 1);  // after the set: reaches neither renderer
    EXPECT_TRUE(body->HasPropertyBlock());

    MaterialPropertyBlock read;
    read.SetFloat("_Stale", 3);
    body->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color(0, 0, 1, 0.5f));
    EXPECT_FALSE(read.HasProperty("_DamageFlashAmount"));
    EXPECT_FALSE(read.HasProperty("_Stale"));  // replaced, not merged
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 1, 1, 1));
    // Setting a block must not create an instance, or the renderer would stop following changes to
    // the shared material.
    EXPECT_FALSE(body->IsInstanceMaterial(0));

    // Setting an empty block has the same effect as ClearPropertyBlock: the renderer then reports
    // having none.
    body->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(body->HasPropertyBlock());
    head->ClearPropertyBlock();
    EXPECT_FALSE(head->HasPropertyBlock());
}

TEST_F(RendererTest, VisibilityFollowsEnabledActiveAndShadowMode) {
    EXPECT_TRUE(body->isVisible());
    body->SetEnabled(false);
    EXPECT_FALSE(body->isVisible());
    body->SetEnabled(true);
    // The component itself is still enabled here; the inactive game object alone is enough to hide
    // it.
    body->gameObject()->SetActive(false);
    EXPECT_FALSE(body->isVisible());
    body->gameObject()->SetActive(true);
    // With ShadowsOnly the renderer is enabled and active, yet it does not count as visible
    // because only its shadow is drawn.
    body->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    EXPECT_FALSE(body->isVisible());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    // The local box is 2 wide, 2 high and 4 deep around (0, 1, 0). A turn of 90 degrees about y
    // lays the depth of 4 along x, and the move puts the centre at (10, 1, 0), so the world box
    // spans x from 8 to 12 and z from -1 to 1.
    body->localBounds = Bounds(Vector3(0, 1, 0), Vector3(2, 2, 4));
    auto* t = body->transform();
    t->SetPosition(Vector3(10, 0, 0));
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    Bounds world = body->bounds();
    EXPECT_NEAR(world.center.x, 10, 1e-4);
    EXPECT_NEAR(world.center.y, 1, 1e-4);
    EXPECT_NEAR(world.size().x, 4, 1e-4);  // the long side turned onto x
    EXPECT_NEAR(world.size().z, 2, 1e-4);
    // Without the turn the box would end at x = 11, so this point is inside only if the rotation
    // was applied.
    EXPECT_TRUE(world.Contains(Vector3(11.9f, 1, 0)));
}

TEST_F(RendererTest, CopiedRendererSharesMaterialsUntilItMakesItsOwn) {
    auto instance = body->material();
    MaterialPropertyBlock block;
    block.SetFloat("_Focus", 1);
    body->SetPropertyBlock(block);
    body->sortingOrder = 3;
    auto* copy = Platform::Core::Instantiate(body);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), instance);
    // The copy holds the same material object as body but does not own it as an instance. That is
    // why reading material() on the copy clones once more, and the two renderers cannot change
    // each other's colours through it.
    EXPECT_FALSE(copy->IsInstanceMaterial(0));
    EXPECT_TRUE(copy->HasPropertyBlock());
    EXPECT_EQ(copy->sortingOrder, 3);
    EXPECT_NE(copy->material(), instance);
}

TEST_F(RendererTest, BlendShapesAreNamedByTheSharedMeshAndWeightedPerRenderer) {
    auto mesh = std::make_shared<Mesh>("Face", std::vector<std::string>{"blendShape_face.smile", "blendShape_face.angry"});
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("blendShape_face.angry"), 1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("blendShape_face.sad"), -1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "blendShape_face.smile");
    // Looking up a name out of range gives an empty string, as a failed index lookup gives -1;
    // neither throws.
    EXPECT_EQ(mesh->GetBlendShapeName(7), "");

    auto* face = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
    auto* other = GameObject::Create("Other")->AddComponent<SkinnedMeshRenderer>();
    face->SetBlendShapeWeight(0, 30);  // no mesh yet: ignored
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
    face->SetSharedMesh(mesh);
    other->SetSharedMesh(mesh);
    face->SetBlendShapeWeight(1, 100);
    face->SetBlendShapeWeight(-1, 50);  // ignored
    face->SetBlendShapeWeight(2, 50);   // ignored
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 100);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(2), 0);
    // Weights live in the renderer, not in the mesh, so two faces can share one mesh and show
    // different expressions.
    EXPECT_FLOAT_EQ(other->GetBlendShapeWeight(1), 0);

    // A shape the mesh gains later can be weighted; a new mesh starts every weight at 0.
    mesh->SetBlendShapeNames({"blendShape_face.smile", "blendShape_face.angry", "blendShape_face.sad"});
    face->SetBlendShapeWeight(2, 60);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(2), 60);
    // This mesh is a copy with the same shape names, and the weights are still reset. Assigning
    // another mesh object is what clears them, whatever its shapes are called.
    face->SetSharedMesh(std::make_shared<Mesh>(*mesh));
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 0);
}

TEST_F(RendererTest, CopiedSkinPointsAtTheCopiedBones) {
    auto* model = GameObject::Create("Model");
    auto* hips = GameObject::Create("Hips", model->transform())->transform();
    auto* spine = GameObject::Create("Spine", hips)->transform();
    auto* skin = GameObject::Create("Skin", model->transform())->AddComponent<SkinnedMeshRenderer>();
    skin->SetBones({hips, spine});
    skin->SetRootBone(hips);
    auto mesh = std::make_shared<Mesh>("Skin", std::vector<std::string>{"a"});
    skin->SetSharedMesh(mesh);
    skin->SetBlendShapeWeight(0, 40);

    auto* copy = Platform::Core::Instantiate(model);
    auto* copiedSkin = copy->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(copiedSkin, nullptr);
    auto* copiedHips = copy->transform()->Find("Hips");
    // The copy has to refer to its own Hips. If it kept the original's, moving the copied skeleton
    // would leave its skin behind.
    EXPECT_EQ(copiedSkin->rootBone(), copiedHips);
    ASSERT_EQ(copiedSkin->bones().size(), 2u);
    EXPECT_EQ(copiedSkin->bones()[1], copy->transform()->Find("Hips/Spine"));
    // The mesh is an asset and stays shared, while the weight of 40 is carried over to the copy.
    EXPECT_EQ(copiedSkin->sharedMesh(), mesh);
    EXPECT_FLOAT_EQ(copiedSkin->GetBlendShapeWeight(0), 40);
}

}  // namespace
