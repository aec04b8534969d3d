#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/IAnimatable.h"
#include "platform/core/Component.h"

namespace Orvik::UI {

// Sets float properties of its graphic's material between two values by one weight, every frame
// while `execute` is set; an animation clip or a timeline drives the weight ("amount").
class ChangeUIMaterialValue : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    struct ChangeFloat {
        std::string label;  // a caption for authors only
        std::string propertyName;
        float start = 0.0f;
        float end = 1.0f;
    };

    // Authored.
    std::vector<ChangeFloat> changeFloats;
    bool execute = false;
    float amount = 1.0f;

    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;

protected:
    void LateUpdate() override;
};

}  // namespace Orvik::UI
