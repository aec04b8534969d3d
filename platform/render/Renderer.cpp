/*
 * Manages a renderer's material slots, its world bounds and its place in the list of enabled
 * renderers. materials_ and owned_ keep the same length, and a true flag means this renderer made
 * the copy in that slot. Assigning materials clears flags; reading them through material() or
 * materials() swaps each unowned one for a copy and sets its flag.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

namespace Platform::Render {

namespace {

// The list holds plain pointers and owns no renderer. It is looked up again on each call, while
// the listener is registered once and does its own lookup when it runs.
std::vector<Renderer*>& Enabled() {
    static Platform::Core::EngineLocal<std::vector<Renderer*>> renderersPerEngine;
    auto& renderers = renderersPerEngine.Get();
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { renderersPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return renderers;
}

// The suffix is added on every copy, so "Red (Instance)" assigned to another renderer and read
// there becomes "Red (Instance) (Instance)".
std::shared_ptr<Material> InstanceOf(const Material& shared) {
    auto copy = std::make_shared<Material>(shared);
    copy->SetName(shared.name() + " (Instance)");
    return copy;
}
}  // namespace

// The flags start false because the pointers are still the original's. Copying the flags too would
// make material() hand out the original's material as this renderer's own.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      localBounds(other.localBounds),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      block_(other.block_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Even a copy this renderer made counts as shared once assigned back, so the next read copies
    // it again.
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!owned_[0]) {
        materials_[0] = InstanceOf(*materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i] && !owned_[i]) {
            materials_[i] = InstanceOf(*materials_[i]);
            owned_[i] = true;
        }
    }
    return materials_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }

Bounds Renderer::bounds() const {
    const auto* t = transform();
    if (!t) return localBounds;
    Vector3 lo = localBounds.min(), hi = localBounds.max();
    // Starts as a zero-size box on the first corner, so that only real corners stretch it.
    Bounds world(t->TransformPoint(lo), Vector3::zero());
    // Each bit of i picks the high or low side of one axis: 5 is binary 101, giving hi.x, lo.y,
    // hi.z. Rotation can make any corner the outermost, so all eight are transformed.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled() || shadowCastingMode == ShadowCastingMode::ShadowsOnly) return false;
    // Slots may hold null; a renderer with nothing but null slots is not visible.
    for (const auto& m : materials_)
        if (m) return true;
    return false;
}

// This is the live list, so enabling or disabling a renderer while walking it can invalidate the
// caller's iterators.
const std::vector<Renderer*>& Renderer::allEnabled() { return Enabled(); }

void Renderer::OnEnable() { Enabled().push_back(this); }

void Renderer::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Platform::Render
