#pragma once
#include "src/data/JsonFwd.h"

namespace Orvik {

// Clamp ranges of the seven character parameter corrections.
class ParameterCorrectionSetting {
public:
    float UnlockSpeedParameterCorrectionMin() const { return unlockSpeedParameterCorrectionMin_; }
    float UnlockSpeedParameterCorrectionMax() const { return unlockSpeedParameterCorrectionMax_; }
    float UnboxSpeedParameterCorrectionMin() const { return unboxSpeedParameterCorrectionMin_; }
    float UnboxSpeedParameterCorrectionMax() const { return unboxSpeedParameterCorrectionMax_; }
    float AttackDamageParameterCorrectionMin() const { return attackDamageParameterCorrectionMin_; }
    float AttackDamageParameterCorrectionMax() const { return attackDamageParameterCorrectionMax_; }
    float MovementSpeedParameterCorrectionMin() const { return movementSpeedParameterCorrectionMin_; }
    float MovementSpeedParameterCorrectionMax() const { return movementSpeedParameterCorrectionMax_; }
    float EyeParameterCorrectionMin() const { return eyeParameterCorrectionMin_; }
    float EyeParameterCorrectionMax() const { return eyeParameterCorrectionMax_; }
    float TakingDamageCorrectionMin() const { return takingDamageCorrectionMin_; }
    float TakingDamageCorrectionMax() const { return takingDamageCorrectionMax_; }
    float HealTimeParameterCorrectionMin() const { return healTimeParameterCorrectionMin_; }
    float HealTimeParameterCorrectionMax() const { return healTimeParameterCorrectionMax_; }

private:
    friend void ReadJson(const Json::Reader& in, ParameterCorrectionSetting& value);

    float unlockSpeedParameterCorrectionMin_ = 0.1f;
    float unlockSpeedParameterCorrectionMax_ = 2.0f;
    float unboxSpeedParameterCorrectionMin_ = 0.1f;
    float unboxSpeedParameterCorrectionMax_ = 2.0f;
    float attackDamageParameterCorrectionMin_ = 0.1f;
    float attackDamageParameterCorrectionMax_ = 2.0f;
    float movementSpeedParameterCorrectionMin_ = 0.1f;
    float movementSpeedParameterCorrectionMax_ = 2.0f;
    float eyeParameterCorrectionMin_ = 0.1f;
    float eyeParameterCorrectionMax_ = 2.0f;
    float takingDamageCorrectionMin_ = 0.1f;
    float takingDamageCorrectionMax_ = 2.0f;
    float healTimeParameterCorrectionMin_ = 0.1f;
    float healTimeParameterCorrectionMax_ = 2.0f;
};

void ReadJson(const Json::Reader& in, ParameterCorrectionSetting& value);

}  // namespace Orvik
