#pragma once

namespace Orvik::Battle {

// Shader property ids of the character materials (bodies and weapons), each taken once on first
// use so that per-frame writes never look names up.
class CharacterShaderPropertyIds {
public:
    static constexpr const char* EnableDissolveKeyword = "_DISSOLVE_ON";

    static const int ColorProp;
    static const int BaseColorProp;
    static const int DamageFlashColorProp;
    static const int DamageFlashAmountProp;
    static const int DissolveProp;
    static const int DissolveThresholdProp;
    static const int InhaleToPositionProp;
    static const int SilhouetteColor;
    static const int Highlight;
    static const int HighlightColor;
    static const int DirectionalDissolveProp;
    static const int DirectionalDissolveStartPositionProp;
    static const int DirectionalDissolveEndPositionProp;

    CharacterShaderPropertyIds() = delete;
};

}  // namespace Orvik::Battle
