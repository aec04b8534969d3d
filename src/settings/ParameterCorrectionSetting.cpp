#include "src/settings/ParameterCorrectionSetting.h"

#include "src/data/Json.h"

namespace Orvik {

void ReadJson(const Json::Reader& in, ParameterCorrectionSetting& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("unlockSpeedParameterCorrectionMin", r.unlockSpeedParameterCorrectionMin_);
        v("unlockSpeedParameterCorrectionMax", r.unlockSpeedParameterCorrectionMax_);
        v("unboxSpeedParameterCorrectionMin", r.unboxSpeedParameterCorrectionMin_);
        v("unboxSpeedParameterCorrectionMax", r.unboxSpeedParameterCorrectionMax_);
        v("attackDamageParameterCorrectionMin", r.attackDamageParameterCorrectionMin_);
        v("attackDamageParameterCorrectionMax", r.attackDamageParameterCorrectionMax_);
        v("movementSpeedParameterCorrectionMin", r.movementSpeedParameterCorrectionMin_);
        v("movementSpeedParameterCorrectionMax", r.movementSpeedParameterCorrectionMax_);
        v("eyeParameterCorrectionMin", r.eyeParameterCorrectionMin_);
        v("eyeParameterCorrectionMax", r.eyeParameterCorrectionMax_);
        v("takingDamageCorrectionMin", r.takingDamageCorrectionMin_);
        v("takingDamageCorrectionMax", r.takingDamageCorrectionMax_);
        v("healTimeParameterCorrectionMin", r.healTimeParameterCorrectionMin_);
        v("healTimeParameterCorrectionMax", r.healTimeParameterCorrectionMax_);
    });
}

}  // namespace Orvik
