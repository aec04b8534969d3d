#pragma once
#include <limits>
#include <map>

namespace Orvik::Utils {

// A scale on one character parameter built from multipliers that effects add and remove by id;
// multipliers combine additively around 1 (1.2 and 1.3 give 1.5), clamped to the limits whenever
// they change.
class ParameterCorrection {
public:
    std::map<int, float> Multipliers;
    float Min = 0.0f;
    float Max = std::numeric_limits<float>::infinity();

    float Scale();
    void SetLimitation(float min, float max) {
        Min = min;
        Max = max;
    }
    float GetValue(float baseValue) { return baseValue * Scale(); }
    void AddMultiplier(int id, float multiplier);
    void RemoveMultiplier(int id);

private:
    float cached_ = 1.0f;
    bool stale_ = false;
};

// A flag shared by reference; a BoolScope holds it on while open (scopes do not nest).
struct ReferencedBool {
    bool Value = false;
};

class BoolScope {
public:
    explicit BoolScope(ReferencedBool& flag) : flag_(&flag) { flag_->Value = true; }
    ~BoolScope() { Dispose(); }
    BoolScope(const BoolScope&) = delete;
    BoolScope& operator=(const BoolScope&) = delete;
    void Dispose() {
        if (flag_) flag_->Value = false;
        flag_ = nullptr;
    }

private:
    ReferencedBool* flag_;
};

}  // namespace Orvik::Utils
