/*
 * Checks that dissolve and alpha values set on a weapon's material component reach the renderers
 * below it through property blocks, and that the dissolve keyword reaches their materials. SetUp
 * builds a model with an active and an inactive part and runs a frame. Block values are read after
 * a further frame, while enabling the keyword is checked straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "src/battle/skill/WeaponMaterial.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;
using Platform::Render::MeshRenderer;

// A weapon model with two parts, one of them inactive, each with its own material.
class WeaponMaterialTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* model = GameObject::Create("Model");
        blade = Part("Blade", model);
        hilt = Part("Hilt", model);
        // Switched off before the component is added, so a search limited to active children would
        // find one renderer instead of two.
        hilt->gameObject()->SetActive(false);
        material = model->AddComponent<Battle::WeaponMaterial>();
        RunFrames(1);
    }
    MeshRenderer* Part(const char* name, GameObject* model) {
        auto* renderer = GameObject::Create(name, model->transform())->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Platform::Render::Material>(
            std::make_shared<Platform::Render::Shader>(name, std::vector<std::string>{"_Color", "_BaseColor"})));
        return renderer;
    }
    // Returns a snapshot by value, so it has to be fetched again after a frame to see newer
    // values.
    Platform::Render::MaterialPropertyBlock BlockOf(MeshRenderer* renderer) {
        Platform::Render::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block;
    }

    MeshRenderer* blade = nullptr;
    MeshRenderer* hilt = nullptr;
    Battle::WeaponMaterial* material = nullptr;
};

TEST_F(WeaponMaterialTest, DissolveAndAlphaReachEveryRendererAfterTheFrame) {
    ASSERT_EQ(material->Renderers().size(), 2u) << "inactive parts count too";
    material->Dissolve(0.4f);
    // Set in the same frame as the dissolve, so writing one value must not wipe the other from the
    // block.
    material->SetMaterialAlpha(0.0f);
    RunFrames(1);
    for (auto* renderer : {blade, hilt}) {
        const auto applied = BlockOf(renderer);
        EXPECT_FLOAT_EQ(applied.GetFloat("_Dissolve"), 1.0f);
        EXPECT_FLOAT_EQ(applied.GetFloat("_DissolveThreshold"), 0.4f);
        EXPECT_FLOAT_EQ(applied.GetColor("_Color").a, 0.0f);
        EXPECT_FLOAT_EQ(applied.GetColor("_BaseColor").a, 0.0f);
    }
}

TEST_F(WeaponMaterialTest, TheDissolveKeywordFollowsAndDestroyedPartsAreSkipped) {
    material->EnableDissolve();
    EXPECT_TRUE(blade->material()->IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_TRUE(hilt->material()->IsKeywordEnabled("_DISSOLVE_ON"));
    Platform::Core::Object::Destroy(hilt->gameObject());
    RunFrames(1);
    // The hilt is gone by now; both calls must pass over it and still update the blade.
    material->DisableDissolve();
    material->Dissolve(0.2f);
    RunFrames(1);
    EXPECT_FALSE(blade->material()->IsKeywordEnabled("_DISSOLVE_ON"));
    EXPECT_FLOAT_EQ(BlockOf(blade).GetFloat("_DissolveThreshold"), 0.2f);
}

}  // namespace
}  // namespace Orvik::Testing
