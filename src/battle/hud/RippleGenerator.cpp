/*
 * Turns contacts with a collider into update zones for a render texture. Awake sizes the texture
 * and queues a zone that initialises it, followed by one that propagates it. OnTriggerStay finds
 * the touched texture coordinate with a short ray and MakeRipple appends a small zone to the same
 * list. Update hands the list over, requests one update and cuts the list back to the propagation
 * zone, so a ripple is queued for a single frame.
 */
#include "src/battle/hud/RippleGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SystemInfo.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Math::Vector3;
using Platform::Render::CustomRenderTexture;
using Platform::Render::CustomRenderTextureUpdateMode;
using Platform::Render::RenderTextureFormat;

namespace {
int RippleMapId() {
    static const int id = Platform::Render::Shader::PropertyToID("_RippleMap");
    return id;
}

// Texels along one side: half to even, as the engine rounds, and kept within the texture bounds.
int TextureSide(float extent, int perUnit) {
    const float texels = extent * static_cast<float>(perUnit);
    // NaN and infinity are caught before the cast, since converting them to int is undefined. A
    // missing collider arrives with extent 0 and still gets a valid side of 1; an extent of 10 at
    // 64 per unit gives 640.
    if (!std::isfinite(texels) || texels < 1.0f) return 1;
    return static_cast<int>(std::clamp(std::nearbyint(texels), 1.0f, static_cast<float>(RippleGenerator::kMaxTextureSide)));
}
}  // namespace

// Only the authored settings are copied. The texture, queued zones and ripple times stay empty, so
// the copy builds its own in Awake and its OnDestroy does not release the source's texture.
RippleGenerator::RippleGenerator(const RippleGenerator& other)
    : Behaviour(other),
      targetCollider(other.targetCollider),
      targetRenderer(other.targetRenderer),
      textureResolutionPerUnit(other.textureResolutionPerUnit),
      initializeRipplePassIndex(other.initializeRipplePassIndex),
      updateRipplePassIndex(other.updateRipplePassIndex),
      createRipplePassIndex(other.createRipplePassIndex),
      size(other.size),
      rippleMat(other.rippleMat) {}

void RippleGenerator::RemapReferences(const Platform::Core::CloneMap& map) {
    targetCollider = map.Map(targetCollider.get());
    targetRenderer = map.Map(targetRenderer.get());
}

void RippleGenerator::Awake() {
    // The surface counts as horizontal: x gives the width and z the height, while y is ignored.
    const auto bounds = targetCollider ? targetCollider->bounds().size() : Vector3::zero();
    const int width = TextureSide(bounds.x, textureResolutionPerUnit);
    const int height = TextureSide(bounds.z, textureResolutionPerUnit);
    const auto format = Platform::Render::SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32)
                            ? RenderTextureFormat::ARGB32
                            : RenderTextureFormat::Default;
    texture = std::make_shared<CustomRenderTexture>(width, height, format);
    texture->updateMode = CustomRenderTextureUpdateMode::OnDemand;
    texture->initializationMode = CustomRenderTextureUpdateMode::OnDemand;
    texture->doubleBuffered = true;
    texture->material = rippleMat;

    // Centre 0.5 and size 1 cover the whole texture. The initialising pass has to come before the
    // propagation pass that reads its result.
    updateZones.insert(updateZones.begin(), UpdateZone{{0.5f, 0.5f, 0}, {1, 1, 0}, 0, initializeRipplePassIndex, true});
    allUpdate = UpdateZone{{0.5f, 0.5f, 0}, {1, 1, 0}, 0, updateRipplePassIndex, true};
    updateZones.push_back(allUpdate);
    if (auto* renderer = targetRenderer.get())
        if (auto material = renderer->material()) material->SetTexture(RippleMapId(), texture);
}

void RippleGenerator::Update() {
    if (!texture) return;
    texture->SetUpdateZones(updateZones);
    texture->Update(1);
    // The initialising zone has to leave the list here, or each frame would wipe the ripples.
    updateZones.clear();
    updateZones.insert(updateZones.begin(), allUpdate);
}

void RippleGenerator::OnTriggerStay(Platform::Physics::Collider* other) {
    auto* surface = targetCollider.get();
    if (!other || !surface || !texture) return;
    const auto bounds = surface->bounds();
    const Vector3 position = other->transform()->position();
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    // Clamping to the bounds lets an object whose pivot lies above, below or beside the surface
    // still give a ray that starts near it. The ray runs from 0.5 above the clamped point to 0.5
    // below it.
    const Vector3 closest{std::clamp(position.x, lo.x, hi.x), std::clamp(position.y, lo.y, hi.y),
                          std::clamp(position.z, lo.z, hi.z)};
    Platform::Physics::RaycastHit hit;
    if (!surface->Raycast(closest + Vector3::up() * 0.5f, Vector3::down(), hit, 1.0f)) return;

    const int id = other->gameObject()->GetInstanceID();
    const float now = Platform::Core::Time::time();
    // The interval is kept per touching object, so one does not hold back another, and a first
    // contact ripples at once. A ray that missed has already returned and uses up no interval.
    auto it = rippleGeneratedAtTimes.find(id);
    if (it != rippleGeneratedAtTimes.end()) {
        if (now - it->second < GameSetting::RippleGenerateInterval()) return;
        it->second = now;
    } else {
        rippleGeneratedAtTimes.emplace(id, now);
    }
    MakeRipple(hit.textureCoord.x, hit.textureCoord.y);
}

void RippleGenerator::MakeRipple(float u, float v) {
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // The v axis is flipped between the hit coordinate and the zone, so 0.25 becomes 0.75.
    // Dividing by each side turns texels into a fraction: 10 texels of 640 is 0.015625, and the
    // ripple stays square in texels when the sides differ.
    updateZones.push_back(UpdateZone{{u, 1.0f - v, 0}, {size / width, size / height, 0}, 0, createRipplePassIndex, true});
}

void RippleGenerator::OnDestroy() {
    // Texture() hands out the shared pointer, so dropping this reference alone need not free the
    // texture.
    if (texture) texture->Release();
}

}  // namespace Orvik::Battle
