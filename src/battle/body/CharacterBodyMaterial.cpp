/*
 * Drives the look of a character's renderers: fade, tint, damage flash, silhouette, highlight and
 * dissolve. Setters mostly store a value or write into one property block per renderer; LateUpdate
 * combines the stored values and pushes the blocks to the renderers as its last step. Update moves
 * the fade and chooses the silhouette beforehand. Many calls are passed on to linked materials, so
 * that several components act as one character. The renderer lists are gathered on first need and
 * again in Start.
 */
#include "src/battle/body/CharacterBodyMaterial.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector4.h"
#include "platform/reactive/Disposables.h"
#include "platform/render/Material.h"
#include "src/battle/body/CharacterFaceControl.h"
#include "src/battle/body/CharacterShaderPropertyIds.h"
#include "src/battle/world/IHighlightableRegistry.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Core::LayerMask;
using Platform::Core::Time;
using Platform::Math::Vector4;
using Platform::Render::MaterialPropertyBlock;
using Platform::Render::Renderer;
using Ids = CharacterShaderPropertyIds;

namespace {

Vector4 Point(const Platform::Math::Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

// Copies settings and references only. Renderer lists, blocks, colours, silhouettes and the cached
// layer start at their defaults, because they belong to the source's own meshes.
CharacterBodyMaterial::CharacterBodyMaterial(const CharacterBodyMaterial& other)
    : Behaviour(other),
      transparency(other.transparency),
      emission(other.emission),
      dissolve(other.dissolve),
      emissionColor(other.emissionColor),
      characterFaceControl(other.characterFaceControl),
      link(other.link),
      TransparencyMultiplier(other.TransparencyMultiplier) {}

// After a copy these references still name the source's objects; mapping them lets the clone drive
// its own face and links.
void CharacterBodyMaterial::RemapReferences(const Platform::Core::CloneMap& map) {
    characterFaceControl = map.Map(characterFaceControl.get());
    for (auto& linked : link) linked = map.Map(linked.get());
}

// Changes only the blocks; a renderer shows the result after the next ApplyBlocks.
template <class F>
void CharacterBodyMaterial::ForEachBlock(F&& write) {
    EnsureInitialized();
    for (auto& block : materialPropertyBlocks) write(*block);
}

// Hands the callback the stored colour by reference, then mirrors it into the block with the same
// index. Renderers that are gone or have no colour entry are skipped.
template <class F>
void CharacterBodyMaterial::ForEachColorRenderer(F&& write) {
    EnsureInitialized();
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        auto* renderer = renderers[index].get();
        if (!renderer) continue;
        auto current = currentColors.find(renderer->GetInstanceID());
        if (current == currentColors.end()) continue;
        write(*renderer, current->second);
        WriteColor(index, current->second);
    }
}

// Calls each linked material, which usually forwards in turn. If A and B link each other, A marks
// itself and calls B, and B then skips A. The mark covers only the current path: a material
// reachable by two branches is called twice, so forwarded calls must bear repeating.
template <class F>
void CharacterBodyMaterial::ForEachLinked(F&& call) {
    // A material already forwarding is skipped, so links that lead back end there.
    forwarding = true;
    for (const auto& linked : link)
        if (auto* material = linked.get(); material && !material->forwarding) call(*material);
    forwarding = false;
}

// Each run builds new blocks, so the face must be handed its block again here; one kept from an
// earlier run would no longer be applied.
void CharacterBodyMaterial::Initialize() {
    InitializeRenderers();
    if (auto* face = characterFaceControl.get()) {
        // The face writes into the block of its own mesh, which this component applies each frame.
        auto block = PropertyBlockOf(face->targetSkinmesh.get());
        if (block) face->SetMaterialPropertyBlock(std::move(block));
    }
    ForEachLinked([&](CharacterBodyMaterial& material) { material.Initialize(); });
}

void CharacterBodyMaterial::InitializeRenderers() {
    // Must be set before the alpha is written below: SetMaterialAlpha calls EnsureInitialized,
    // which would otherwise start Initialize again without end.
    initialized = true;
    renderers.clear();
    colorRenderers.clear();
    materialPropertyBlocks.clear();
    originalMaterialColors.clear();
    currentColors.clear();
    if (auto* go = gameObject()) {
        // Renderers and blocks are appended in pairs, so one index names both; PropertyBlockOf,
        // WriteColor and ApplyBlocks rely on this.
        for (auto* renderer : go->GetComponentsInChildren<Renderer>(true)) {
            renderers.emplace_back(renderer);
            materialPropertyBlocks.push_back(std::make_shared<MaterialPropertyBlock>());
        }
    }
    for (const auto& ref : renderers) {
        auto* renderer = ref.get();
        auto shared = renderer ? renderer->sharedMaterial() : nullptr;
        // A renderer without either colour property still gets a block for flash and dissolve, but
        // no colour entry, so tint and alpha pass it by.
        if (!shared || !(shared->HasProperty(Ids::ColorProp) || shared->HasProperty(Ids::BaseColorProp))) continue;
        colorRenderers.push_back(ref);
        // Read from the shared material and kept apart from the current colour, so
        // ResetMaterialColor has a value that no tint has touched.
        originalMaterialColors[renderer->GetInstanceID()] = shared->color();
        currentColors[renderer->GetInstanceID()] = shared->color();
    }
    for (auto& block : materialPropertyBlocks) block->SetColor(Ids::DamageFlashColorProp, emissionColor);
    SetMaterialAlpha(visibility * transparency * TransparencyMultiplier);
    for (auto& block : materialPropertyBlocks) block->SetColor(Ids::SilhouetteColor, Color(0.0f, 1.0f, 0.0f, 1.0f));
    ApplyBlocks();
}

void CharacterBodyMaterial::EnsureInitialized() {
    if (!initialized) Initialize();
}

// Returns shared ownership of the very block that ApplyBlocks uses, so writes by the holder show
// up; null when the renderer isn't among those gathered.
std::shared_ptr<MaterialPropertyBlock> CharacterBodyMaterial::PropertyBlockOf(const Renderer* renderer) const {
    if (!renderer) return nullptr;
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i].get() == renderer) return materialPropertyBlocks[i];
    return nullptr;
}

// Writes both names, since the gathering step accepts a material that has either one.
void CharacterBodyMaterial::WriteColor(std::size_t rendererIndex, const Color& color) {
    auto& block = *materialPropertyBlocks[rendererIndex];
    block.SetColor(Ids::ColorProp, color);
    block.SetColor(Ids::BaseColorProp, color);
}

void CharacterBodyMaterial::SetMaterialAlpha(float a) {
    ForEachColorRenderer([&](Renderer&, Color& current) { current.a = a; });
}

// Keeps the current alpha, because alpha belongs to the fade and is worked out separately.
void CharacterBodyMaterial::SetMaterialColor(const Color& color) {
    ForEachColorRenderer([&](Renderer&, Color& current) { current = Color(color.r, color.g, color.b, current.a); });
}

// Brings back the original alpha as well, until the next LateUpdate writes the computed one.
void CharacterBodyMaterial::ResetMaterialColor() {
    ForEachColorRenderer([&](Renderer& renderer, Color& current) {
        current = originalMaterialColors[renderer.GetInstanceID()];
    });
}

void CharacterBodyMaterial::ApplyBlocks() {
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (auto* renderer = renderers[i].get()) renderer->SetPropertyBlock(*materialPropertyBlocks[i]);
}

// Only sets the direction of the fade; Update then moves visibility frame by frame.
void CharacterBodyMaterial::Show() {
    visible = true;
    ForEachLinked([&](CharacterBodyMaterial& material) { material.Show(); });
}

void CharacterBodyMaterial::Hide() {
    visible = false;
    ForEachLinked([&](CharacterBodyMaterial& material) { material.Hide(); });
}

void CharacterBodyMaterial::DamageFlashColor(const Color& color) {
    ForEachBlock([&](MaterialPropertyBlock& block) { block.SetColor(Ids::DamageFlashColorProp, color); });
    ForEachLinked([&](CharacterBodyMaterial& material) { material.DamageFlashColor(color); });
}

// Remembered as well as written, because LateUpdate weighs it against the emission each frame.
void CharacterBodyMaterial::DamageFlashAmount(float t) {
    damageFlashAmount = t;
    ForEachBlock([&](MaterialPropertyBlock& block) { block.SetFloat(Ids::DamageFlashAmountProp, t); });
    ForEachLinked([&](CharacterBodyMaterial& material) { material.DamageFlashAmount(t); });
}

// Stores the values only; LateUpdate brings them to the materials through ApplyDissolve.
void CharacterBodyMaterial::SetDissolve(bool enabled, float threshold, InhaleKeywords inhaleType,
                                        const Vector3& inhaleToPosition, bool directional,
                                        const Vector3& directionalFrom, const Vector3& directionalTo) {
    dissolve = CharacterBodyMaterialDissolve(enabled, threshold, inhaleType, inhaleToPosition, directional,
                                             directionalFrom, directionalTo);
}

// The caller and the collection share the returned silhouette, and its source is the key
// IsEnabledSilhouette asks by.
std::shared_ptr<CharacterBodySilhouette> CharacterBodyMaterial::ApplySilhouette(const CharacterBehaviour* from,
                                                                                const Color& color, float duration) {
    auto silhouette = std::make_shared<CharacterBodySilhouette>(from, color, duration);
    silhouetteCollection.Add(silhouette);
    return silhouette;
}

void CharacterBodyMaterial::DisableAllSilhouette() { silhouetteCollection.DisableAll(); }

bool CharacterBodyMaterial::IsEnabledSilhouette(const CharacterBehaviour* from) const {
    return silhouetteCollection.IsEnabled(from);
}

// The layer is remembered so that the renderers can return to it when a silhouette ends.
void CharacterBodyMaterial::SetLayer(int layer) {
    layerCache = layer;
    InternalSetLayer(layer);
}

// Leaves layerCache alone, so the switch to the silhouette layer doesn't lose the layer to return
// to. It doesn't gather renderers either: before initialization only the links are visited.
void CharacterBodyMaterial::InternalSetLayer(int layer) {
    for (const auto& ref : renderers)
        if (auto* renderer = ref.get()) renderer->gameObject()->SetLayer(layer);
    ForEachLinked([&](CharacterBodyMaterial& material) { material.InternalSetLayer(layer); });
}

void CharacterBodyMaterial::EnableHighlight(bool value) {
    EnsureInitialized();
    // One coloured renderer is enough for the highlight to be written to all blocks, including
    // those of renderers without a colour property.
    if (!colorRenderers.empty()) {
        const Color color = GameSetting::HighlightColor();
        for (auto& block : materialPropertyBlocks) {
            block->SetInt(Ids::Highlight, value ? 1 : 0);
            block->SetColor(Ids::HighlightColor, color);
        }
    }
    ForEachLinked([&](CharacterBodyMaterial& material) { material.EnableHighlight(value); });
}

Platform::Core::Transform* CharacterBodyMaterial::GetTransform() const { return transform(); }

void CharacterBodyMaterial::Start() {
    if (auto* registry = IHighlightableRegistry::Current()) registry->Register(static_cast<IHighlightable*>(this));
    Initialize();
    // Subscribed after Initialize, because the handler sets the layer on the renderers gathered
    // there. With no layer ever set, the end of a silhouette falls back to the Character layer.
    Platform::Reactive::AddTo(enabledSilhouette.Subscribe([this](bool shown) {
        if (shown) InternalSetLayer(LayerMask::Silhouette);
        else InternalSetLayer(layerCache.value_or(LayerMask::Character));
    }), this);
}

void CharacterBodyMaterial::OnDestroy() {
    if (auto* registry = IHighlightableRegistry::Current()) registry->Unregister(static_cast<IHighlightable*>(this));
}

void CharacterBodyMaterial::Update() {
    if (auto silhouette = silhouetteCollection.GetEnableSilhouette()) {
        if (!colorRenderers.empty()) {
            const Color color = silhouette->CurrentColor();
            ForEachBlock([&](MaterialPropertyBlock& block) { block.SetColor(Ids::SilhouetteColor, color); });
        }
        enabledSilhouette.SetValue(true);
    } else {
        enabledSilhouette.SetValue(false);
    }
    silhouetteCollection.Tick();
    // A full fade lasts FadeTime seconds. Turning back halfway continues from the current
    // visibility, say 0.5, without a jump, and the clamp keeps long frames within 0 to 1.
    const float step = (visible ? Time::deltaTime() : -Time::deltaTime()) / FadeTime;
    visibility = std::clamp(visibility + step, 0.0f, 1.0f);
}

void CharacterBodyMaterial::LateUpdate() {
    DamageFlashColor(emissionColor);
    // The flash fades on its own timer while Emission is held by the killer's transformation: the
    // stronger of the two shows, so neither hides the other.
    const float amount = std::max(emission, damageFlashAmount);
    // Written straight to the blocks instead of through DamageFlashAmount, which would store the
    // result: with emission 0.6 and flash 0.2, the remembered flash would become 0.6 and outlast
    // the emission.
    ForEachBlock([&](MaterialPropertyBlock& block) { block.SetFloat(Ids::DamageFlashAmountProp, amount); });
    ForEachLinked([&](CharacterBodyMaterial& material) { material.DamageFlashAmount(amount); });
    // The factors multiply: visibility 0.5, transparency 0.8 and multiplier 1 give alpha 0.4, and
    // a single zero hides the character.
    SetMaterialAlpha(visibility * transparency * TransparencyMultiplier);
    ApplyDissolve(CharacterBodyMaterialDissolve(dissolve));
    // Has to come last: values written to the blocks after this wait for the next push.
    ApplyBlocks();
}

void CharacterBodyMaterial::ApplyDissolve(const CharacterBodyMaterialDissolve& value) {
    EnsureInitialized();
    // Applied every frame to every renderer: the keywords are made once, not as text each time.
    static const std::string dissolveKeyword = Ids::EnableDissolveKeyword;
    static const std::string inhaleKeywords[] = {InhaleKeywordName(InhaleKeywords::_INHALE_NONE),
                                                 InhaleKeywordName(InhaleKeywords::_INHALE_OBJECTSPACE),
                                                 InhaleKeywordName(InhaleKeywords::_INHALE_WORLDSPACE)};
    // Must keep the order of inhaleKeywords, since one index is used for both arrays.
    constexpr InhaleKeywords inhaleTypes[] = {InhaleKeywords::_INHALE_NONE, InhaleKeywords::_INHALE_OBJECTSPACE,
                                              InhaleKeywords::_INHALE_WORLDSPACE};
    // A value outside the three reads as none, as its keyword name does.
    std::size_t on = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (inhaleTypes[i] == value.InhaleType()) on = i;
    for (const auto& ref : renderers) {
        auto* renderer = ref.get();
        if (!renderer) continue;
        auto material = renderer->material();
        if (!material) continue;
        // Keywords are switched on the material itself, while the numbers further down travel in
        // the property blocks.
        if (value.Enabled()) material->EnableKeyword(dissolveKeyword);
        else material->DisableKeyword(dissolveKeyword);
        // The other types are turned off first, so one inhale keyword remains on. A value outside
        // the list turns off all three here, and the line after the loop then enables the none
        // keyword.
        for (std::size_t i = 0; i < 3; ++i)
            if (inhaleTypes[i] != value.InhaleType()) material->DisableKeyword(inhaleKeywords[i]);
        material->EnableKeyword(inhaleKeywords[on]);
    }
    // Ends closer than about 0.00001 units count as one point and give no direction. Two zero
    // vectors, for example, switch the directional part off even if it was requested, and a unit
    // axis along y is written in place of a zero-length one.
    const bool sameEnds = (value.DirectionalFrom() - value.DirectionalTo()).sqrMagnitude() < 1e-10f;
    for (auto& block : materialPropertyBlocks) {
        // Stays 1 even when dissolve is disabled; the keyword above is what follows Enabled().
        block->SetFloat(Ids::DissolveProp, 1.0f);
        block->SetFloat(Ids::DissolveThresholdProp, value.DissolveThreshold());
        block->SetVector(Ids::InhaleToPositionProp, Point(value.DissolveInhaleToPosition()));
        if (sameEnds) {
            block->SetFloat(Ids::DirectionalDissolveProp, 0.0f);
            block->SetVector(Ids::DirectionalDissolveStartPositionProp, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
            block->SetVector(Ids::DirectionalDissolveEndPositionProp, Vector4(0.0f, 1.0f, 0.0f, 0.0f));
        } else {
            block->SetFloat(Ids::DirectionalDissolveProp, value.Directional() ? 1.0f : 0.0f);
            block->SetVector(Ids::DirectionalDissolveStartPositionProp, Point(value.DirectionalFrom()));
            block->SetVector(Ids::DirectionalDissolveEndPositionProp, Point(value.DirectionalTo()));
        }
    }
    ForEachLinked([&](CharacterBodyMaterial& material) { material.ApplyDissolve(value); });
}

}  // namespace Orvik::Battle
