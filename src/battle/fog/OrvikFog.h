#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "src/battle/fog/OrvikFogData.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

// The stage's height fog: writes the fog's global shader parameters from the setting in use and
// the multiply colour that darker looks tint it with.
class OrvikFog : public UniqueBehaviour<OrvikFog> {
public:
    std::shared_ptr<const OrvikFogData> defaultSetting;
    Platform::Math::Color multiplyColor = Platform::Math::Color::white();

    const std::shared_ptr<const OrvikFogData>& DefaultSetting() const { return defaultSetting; }
    Platform::Math::Color MultiplyColor() const { return multiplyColor; }
    // The setting last applied.
    const std::shared_ptr<const OrvikFogData>& current() const { return current_; }

    // Writes every fog parameter from the current setting (the default when none). With neither
    // the fog is written off, so a previous stage's fog does not stay on.
    void Apply();
    // None falls back to the default.
    void SetAndApply(std::shared_ptr<const OrvikFogData> data);
    // Writes the multiply colour alone.
    void SetMultiplyColor(const Platform::Math::Color& color);

protected:
    void Awake() override;

private:
    std::shared_ptr<const OrvikFogData> current_;
};

}  // namespace Orvik::Battle
