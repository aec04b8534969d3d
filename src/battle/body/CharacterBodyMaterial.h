#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "src/battle/body/CharacterBodyMaterialDissolve.h"
#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/body/CharacterBodySilhouetteCollection.h"
#include "src/battle/world/IHighlightable.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterFaceControl;

// How a body's model is drawn: fades, transparency, damage flash, tint, dissolve, highlight and
// timed silhouettes, all through property blocks so the material assets never change in play.
// Each renderer has its own block: a shared one would hand every renderer the colour written last.
class CharacterBodyMaterial : public Platform::Core::Behaviour, public IHighlightable {
public:
    using InhaleKeywords = CharacterBodyMaterialInhaleKeywords;
    using Color = Platform::Math::Color;
    using Vector3 = Platform::Math::Vector3;

    static constexpr float FadeTime = 0.3f;

    CharacterBodyMaterial() = default;
    CharacterBodyMaterial(const CharacterBodyMaterial& other);

    // Collects the renderers, hands the face its block, then initialises the linked materials.
    void Initialize();
    // The collection step alone.
    void InitializeRenderers();

    void Show();
    void Hide();

    float Transparency() const { return transparency; }
    void SetTransparency(float value) { transparency = value; }
    float Emission() const { return emission; }
    void SetEmission(float value) { emission = value; }

    void DamageFlashColor(const Color& color);
    // The damage flash's own strength; the larger of it and Emission is drawn.
    void DamageFlashAmount(float t);

    void SetDissolve(bool enabled, float threshold, InhaleKeywords inhaleType, const Vector3& inhaleToPosition,
                     bool directional, const Vector3& directionalFrom, const Vector3& directionalTo);

    std::shared_ptr<CharacterBodySilhouette> ApplySilhouette(const CharacterBehaviour* from, const Color& color,
                                                             float duration);
    void DisableAllSilhouette();
    bool IsEnabledSilhouette(const CharacterBehaviour* from) const;

    void SetLayer(int layer);
    void SetMaterialColor(const Color& color);
    void ResetMaterialColor();

    void EnableHighlight(bool value) override;
    Platform::Core::Transform* GetTransform() const override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Read-outs of the state.
    bool Visible() const { return visible; }
    float Visibility() const { return visibility; }
    const CharacterBodyMaterialDissolve& Dissolve() const { return dissolve; }
    bool EnabledSilhouette() const { return enabledSilhouette.Value(); }
    Platform::Reactive::Observable<bool> OnEnabledSilhouetteChanged() const { return enabledSilhouette; }
    const std::optional<int>& LayerCache() const { return layerCache; }
    const std::vector<Platform::Core::Ref<Platform::Render::Renderer>>& Renderers() const { return renderers; }
    const std::vector<Platform::Core::Ref<Platform::Render::Renderer>>& ColorRenderers() const {
        return colorRenderers;
    }
    // The block of a renderer of this component, or none.
    std::shared_ptr<Platform::Render::MaterialPropertyBlock> PropertyBlockOf(
        const Platform::Render::Renderer* renderer) const;

private:
    float transparency = 1.0f;
    float emission = 0.0f;
    CharacterBodyMaterialDissolve dissolve;

public:
    // Set on the body asset.
    Color emissionColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Core::Ref<CharacterFaceControl> characterFaceControl;
    std::vector<Platform::Core::Ref<CharacterBodyMaterial>> link;

private:
    std::vector<Platform::Core::Ref<Platform::Render::Renderer>> renderers;
    std::vector<Platform::Core::Ref<Platform::Render::Renderer>> colorRenderers;
    // Parallel to renderers.
    std::vector<std::shared_ptr<Platform::Render::MaterialPropertyBlock>> materialPropertyBlocks;
    std::map<int, Color> originalMaterialColors;
    std::map<int, Color> currentColors;
    Platform::Reactive::ReactiveProperty<bool> enabledSilhouette{false};
    CharacterBodySilhouetteCollection silhouetteCollection;
    std::optional<int> layerCache;
    bool visible = false;
    float visibility = 0.0f;

public:
    // Second alpha factor; the body's visibility sets it.
    float TransparencyMultiplier = 1.0f;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Last strength the damage flash asked for.
    float damageFlashAmount = 0.0f;
    bool initialized = false;
    bool forwarding = false;

    void EnsureInitialized();
    void SetMaterialAlpha(float a);
    void InternalSetLayer(int layer);
    void ApplyDissolve(const CharacterBodyMaterialDissolve& value);
    void ApplyBlocks();
    void WriteColor(std::size_t rendererIndex, const Color& color);
    template <class F>
    void ForEachBlock(F&& write);
    template <class F>
    void ForEachColorRenderer(F&& write);
    template <class F>
    void ForEachLinked(F&& call);
};

}  // namespace Orvik::Battle
