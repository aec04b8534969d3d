#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// A body object with a material component and the renderers it finds under it.
class CharacterBodyMaterialFixture : public EngineFixture {
public:
    using Color = Platform::Math::Color;

    // A material of a shader that has the tint colour, or of one that has none.
    static std::shared_ptr<Platform::Render::Material> TintedMaterial(const Color& color) {
        auto material = std::make_shared<Platform::Render::Material>(std::make_shared<Platform::Render::Shader>(
            "Character/Body", std::vector<std::string>{"_Color", "_BaseColor", "_DamageFlashAmount"}));
        material->SetMainColor(color);
        return material;
    }
    static std::shared_ptr<Platform::Render::Material> PlainMaterial() {
        return std::make_shared<Platform::Render::Material>(
            std::make_shared<Platform::Render::Shader>("Character/Effect", std::vector<std::string>{"_MainTex"}));
    }

    static Platform::Render::MeshRenderer* AddRenderer(Platform::Core::GameObject* parent, const std::string& name,
                                                       std::shared_ptr<Platform::Render::Material> material) {
        auto* renderer = Platform::Core::GameObject::Create(name, parent->transform())
                             ->AddComponent<Platform::Render::MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    // What a renderer draws with this frame.
    static Platform::Render::MaterialPropertyBlock Drawn(const Platform::Render::Renderer& renderer) {
        Platform::Render::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block;
    }
    static float DrawnAlpha(const Platform::Render::Renderer& renderer) { return Drawn(renderer).GetColor("_Color").a; }

protected:
    // The body with one tinted renderer unless told otherwise; started after one frame.
    Battle::CharacterBodyMaterial* CreateBody(const std::string& name = "Body", bool tinted = true) {
        auto* root = Platform::Core::GameObject::Create(name);
        AddRenderer(root, name + " mesh", tinted ? TintedMaterial(Color::white()) : PlainMaterial());
        return root->AddComponent<Battle::CharacterBodyMaterial>();
    }

    static Platform::Render::Renderer& FirstRenderer(const Battle::CharacterBodyMaterial& body) {
        return *body.Renderers().front().get();
    }

    // Frames of 1/60 s for a span of seconds.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

}  // namespace Orvik::Testing
