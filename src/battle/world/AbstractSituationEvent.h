#pragma once

#include "platform/core/Object.h"

namespace Orvik::Battle {

class InGameSituation;

// An event of the battle situation that a skill listens to. It holds the situation weakly: a
// situation destroyed meanwhile (the battle's end) makes the event silent, never dangling.
class AbstractSituationEvent {
public:
    explicit AbstractSituationEvent(InGameSituation* situation);
    virtual ~AbstractSituationEvent();
    AbstractSituationEvent(const AbstractSituationEvent&) = delete;
    AbstractSituationEvent& operator=(const AbstractSituationEvent&) = delete;

protected:
    Platform::Core::Ref<InGameSituation> situation;
};

}  // namespace Orvik::Battle
