#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Platform::Render {

class Material;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// What draws an object, headless: its material slots, its property block and how it is sorted and
// shadowed. Reading `material()`/`materials()` gives the renderer its own copies of the shared
// materials on first use (later reads answer the same copies); assigning materials drops them.
// A copied renderer (Instantiate) shares its original's materials, own copies included, until it
// reads `material()` itself.
class Renderer : public Platform::Core::Behaviour {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    // The drawn extent in the object's own space; `bounds()` is it in world space.
    Bounds localBounds;

    Renderer() = default;
    Renderer(const Renderer& other);

    std::shared_ptr<Material> sharedMaterial() const;  // slot 0, or none
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // Slot 0 as this renderer's own copy; none when the slot is empty.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Every slot as this renderer's own copy.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // The slot holds a copy this renderer made.
    bool IsInstanceMaterial(std::size_t slot) const { return slot < owned_.size() && owned_[slot]; }

    // The block's values override the materials' for this renderer; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void ClearPropertyBlock() { block_.Clear(); }
    // Copies the renderer's block into `dest` (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box around `localBounds` as the transform places it.
    Bounds bounds() const;
    // Headless: drawn when enabled in an active object, with materials, and not only as a shadow.
    bool isVisible() const;

    // Renderers enabled on active objects of the current engine, in the order they were enabled.
    static const std::vector<Renderer*>& allEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // parallel to materials_
    MaterialPropertyBlock block_;
};

}  // namespace Platform::Render
