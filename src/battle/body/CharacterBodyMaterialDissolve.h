/*
 * Describes one dissolve of a body's model as a plain value: a switch with a threshold, an inhale
 * type with a target point, and a direction given by two points. The setters store what they get
 * and do nothing else, so a change shows only after the holder passes the record on to the
 * materials. The parts sit side by side, and none is reset when another changes.
 */
#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// Which inhale keyword the body's materials have on; the member names are the shader keywords.
enum class CharacterBodyMaterialInhaleKeywords : std::int32_t {
    // The underlying type is fixed, so a number outside the three can be cast to it and held;
    // InhaleKeywordName has its fallback for that.
    _INHALE_NONE = 0,
    _INHALE_OBJECTSPACE = 1,
    _INHALE_WORLDSPACE = 2,
};

// The keyword of an inhale type ("_INHALE_NONE" for a value outside the three).
const char* InhaleKeywordName(CharacterBodyMaterialInhaleKeywords value);

// A dissolve of a body's model, copied by value; the default record is no dissolve.
class CharacterBodyMaterialDissolve {
public:
    using Vector3 = Platform::Math::Vector3;

    CharacterBodyMaterialDissolve() = default;
    // Nothing is clamped or checked, and the three vectors share a type, so swapped arguments
    // still compile.
    CharacterBodyMaterialDissolve(bool enabled, float dissolveThreshold, CharacterBodyMaterialInhaleKeywords inhaleType,
                                  const Vector3& dissolveInhaleToPosition, bool directional, const Vector3& directionalFrom,
                                  const Vector3& directionalTo)
        : enabled(enabled),
          dissolveThreshold(dissolveThreshold),
          inhaleType(inhaleType),
          dissolveInhaleToPosition(dissolveInhaleToPosition),
          directional(directional),
          directionalFrom(directionalFrom),
          directionalTo(directionalTo) {}

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    float DissolveThreshold() const { return dissolveThreshold; }
    void SetDissolveThreshold(float value) { dissolveThreshold = value; }
    CharacterBodyMaterialInhaleKeywords InhaleType() const { return inhaleType; }
    void SetInhaleType(CharacterBodyMaterialInhaleKeywords value) { inhaleType = value; }
    const Vector3& DissolveInhaleToPosition() const { return dissolveInhaleToPosition; }
    void SetDissolveInhaleToPosition(const Vector3& value) { dissolveInhaleToPosition = value; }
    bool Directional() const { return directional; }
    void SetDirectional(bool value) { directional = value; }
    const Vector3& DirectionalFrom() const { return directionalFrom; }
    void SetDirectionalFrom(const Vector3& value) { directionalFrom = value; }
    const Vector3& DirectionalTo() const { return directionalTo; }
    void SetDirectionalTo(const Vector3& value) { directionalTo = value; }

    // Compares every field, whatever the switches say: two disabled records with thresholds 0.2
    // and 0.5 differ. A threshold that is no number makes a record unequal even to itself.
    bool operator==(const CharacterBodyMaterialDissolve&) const = default;

private:
    bool enabled = false;
    float dissolveThreshold = 0.0f;
    CharacterBodyMaterialInhaleKeywords inhaleType = CharacterBodyMaterialInhaleKeywords::_INHALE_NONE;
    Vector3 dissolveInhaleToPosition;
    bool directional = false;
    Vector3 directionalFrom;
    Vector3 directionalTo;
};

}  // namespace Orvik::Battle
