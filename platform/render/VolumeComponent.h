#pragma once
#include <memory>
#include <vector>

#include "platform/render/VolumeParameter.h"

namespace Platform::Render {

// A group of settings a volume carries, blended per type across volumes. Types list their
// parameters in order and make a default instance for the blended stack.
class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;

    bool active = true;

    virtual bool IsActive() const { return active; }
    virtual bool IsTileCompatible() const { return false; }

    virtual std::vector<VolumeParameterBase*> Parameters() = 0;
    std::vector<const VolumeParameterBase*> Parameters() const;
    virtual std::unique_ptr<VolumeComponent> CreateDefault() const = 0;
};

}  // namespace Platform::Render
