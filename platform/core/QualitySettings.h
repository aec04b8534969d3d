#pragma once

namespace Platform::Core {

// The engine's quality settings that the application changes at run time.
class QualitySettings {
public:
    static float lodBias();
    static void SetLodBias(float value);
};

}  // namespace Platform::Core
