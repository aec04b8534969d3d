#pragma once
#include "src/network/SkillEnterInformation.h"

namespace Orvik::Battle {

// The event hub carries it, so it is the network's record.
using SkillEnterInformation = Network::SkillEnterInformation;

}  // namespace Orvik::Battle
