/*
 * Holds the LOD bias in one static float shared by the whole process, starting at 1.0.
 */
#include "platform/core/QualitySettings.h"

namespace Platform::Core {
namespace {
float& LodBias() {
    static float value = 1.0f;
    return value;
}
}  // namespace

float QualitySettings::lodBias() { return LodBias(); }
void QualitySettings::SetLodBias(float value) { LodBias() = value; }

}  // namespace Platform::Core
