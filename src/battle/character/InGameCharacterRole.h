#pragma once
#include "src/masterdata/InGameCharacterRole.h"

namespace Orvik::Battle {

// One enumeration with the master data, which records each character's role.
using InGameCharacterRole = MasterData::InGameCharacterRole;

}  // namespace Orvik::Battle
