#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

// A filled image that follows a progression every frame: its fill is Progress / MaxProgress, or
// the rest of it when inverted; without a target it keeps its last fill.
class InGameProgressView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Image> progress;
    bool invert = false;

    InGameProgressView() = default;
    // A copy takes the authored fields and follows nothing.
    InGameProgressView(const InGameProgressView& other) : Behaviour(other), progress(other.progress), invert(other.invert) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { progress = map.Map(progress.get()); }

    const std::shared_ptr<const IProgression>& Target() const { return target_; }
    void SetTarget(std::shared_ptr<const IProgression> target) { target_ = std::move(target); }
    void ClearTarget() { target_.reset(); }
    void SetRatio(float amount);

protected:
    void Update() override;

private:
    std::shared_ptr<const IProgression> target_;
};

}  // namespace Orvik::Battle
