#pragma once
#include <optional>
#include <string_view>

#include "platform/animation/IAnimatable.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Orvik::UI {

// Fills its image between two amounts by a weight, every frame ("weight" is animatable).
class SpriteFill_AB : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    Platform::Core::Ref<Platform::UI::Image> Image_node;
    float start = 0.1f;
    float end = 0.6f;
    float weight = 0.5f;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;

protected:
    void LateUpdate() override;
};

}  // namespace Orvik::UI
