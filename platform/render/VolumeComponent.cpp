/*
 * Gives const callers the list from the non-const override as pointers to const, so each type
 * writes its list once; overrides must not modify the component.
 */
#include "platform/render/VolumeComponent.h"

namespace Platform::Render {

std::vector<const VolumeParameterBase*> VolumeComponent::Parameters() const {
    auto own = const_cast<VolumeComponent*>(this)->Parameters();
    return {own.begin(), own.end()};
}

}  // namespace Platform::Render
