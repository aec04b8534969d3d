#pragma once
#include <optional>
#include <string_view>

#include "platform/animation/IAnimatable.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {

// Shows a whole number between two numbers by a weight, every frame ("weight" is animatable).
class TextCountAB : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    Platform::Core::Ref<Platform::UI::Text> Text_node;
    int start = 0;
    int end = 10;
    float weight = 0.5f;

    void SetRange(int startValue, int endValue) {
        start = startValue;
        end = endValue;
    }
    // The number the weight stands for: truncated towards zero.
    int Count() const;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;

protected:
    void LateUpdate() override;
};

}  // namespace Orvik::UI
