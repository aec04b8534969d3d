#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/math/Vector3.h"
#include "platform/render/VolumeComponent.h"

namespace Platform::Render {

// The blended settings at one place: one component of each type seen so far, at its defaults
// where no volume overrides it.
class VolumeStack {
public:
    template <class T>
    T& GetComponent() {
        auto& slot = components_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    // Blends the enabled volumes at `position`.
    void Update(const Platform::Math::Vector3& position);

private:
    VolumeComponent& Slot(const VolumeComponent& like);
    std::unordered_map<std::type_index, std::unique_ptr<VolumeComponent>> components_;
};

}  // namespace Platform::Render
