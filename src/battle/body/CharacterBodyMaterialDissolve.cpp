/*
 * Maps an inhale type to a string literal that lives for the whole program, so callers may keep
 * the pointer and must not free it.
 */
#include "src/battle/body/CharacterBodyMaterialDissolve.h"

namespace Orvik::Battle {

const char* InhaleKeywordName(CharacterBodyMaterialInhaleKeywords value) {
    switch (value) {
        case CharacterBodyMaterialInhaleKeywords::_INHALE_OBJECTSPACE: return "_INHALE_OBJECTSPACE";
        case CharacterBodyMaterialInhaleKeywords::_INHALE_WORLDSPACE: return "_INHALE_WORLDSPACE";
        case CharacterBodyMaterialInhaleKeywords::_INHALE_NONE: break;
    }
    return "_INHALE_NONE";
}

}  // namespace Orvik::Battle
