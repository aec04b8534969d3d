/*
 * Turns the plain situation pointer into the weak reference that derived events read, without
 * taking ownership.
 */
#include "src/battle/world/AbstractSituationEvent.h"

#include "src/battle/world/InGameSituation.h"

namespace Orvik::Battle {

AbstractSituationEvent::AbstractSituationEvent(InGameSituation* situation) : situation(situation) {}

AbstractSituationEvent::~AbstractSituationEvent() = default;

}  // namespace Orvik::Battle
