#pragma once

#include "src/data/DateTime.h"

namespace Orvik {

// One per run of the application object; a reboot starts a new one.
struct ApplicationSessionModel {
    bool firstTimeLobbySequenceCompleted = false;
    DateTime lastParticipationCheckedAt = DateTimeMin;
    // A draw in this run gave an item of the highest rarity and the review prompt has not been raised for it.
    bool IsGetGachaSsItem = false;
};

}  // namespace Orvik
