/*
 * Looks layers up in one fixed table, by name or by number, and ORs the found layers into a bit
 * mask.
 */
#include "platform/core/LayerMask.h"

#include <array>
#include <utility>

namespace Platform::Core {
namespace {

// Names must match exactly, spaces and case included: "Ignore Raycast" is found, "IgnoreRaycast"
// is not.
constexpr std::array<std::pair<int, std::string_view>, 10> kLayerNames{{
    {LayerMask::Default, "Default"},
    {LayerMask::TransparentFX, "TransparentFX"},
    {LayerMask::IgnoreRaycast, "Ignore Raycast"},
    {LayerMask::Water, "Water"},
    {LayerMask::UI, "UI"},
    {LayerMask::Character, "Character"},
    {LayerMask::FlyingCharacter, "Flying Character"},
    {LayerMask::CharacterHit, "Character Hit"},
    {LayerMask::Silhouette, "Silhouette"},
    {LayerMask::XRay, "XRay"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayerNames)
        if (layerName == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [number, layerName] : kLayerNames)
        if (number == layer) return std::string(layerName);
    return {};
}

// "Water" (4) and "UI" (5) give 16 + 32 = 48. Repeating a name changes nothing, since its bit is
// ORed in again.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Shifting an unsigned one keeps bit 31 well defined.
        if (layer >= 0) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

}  // namespace Platform::Core
