#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik::Battle {

class InGameCharacterInput;

// Presses the attack button on a brain's input record for a while.
class BrainVirtualInput {
public:
    // `lifetime` ends every trigger still waiting (the brain's destruction or replacement).
    BrainVirtualInput(InGameCharacterInput* inputModule, Platform::Async::CancellationToken lifetime);
    ~BrainVirtualInput();

    // Waits for an earlier press to be delivered, then holds Aiming and AttackPressed for one
    // fixed step plus `period` seconds; a newer trigger cuts the hold short.
    Platform::Async::Task<> Trigger(float period);

private:
    InGameCharacterInput* inputModule_;
    Platform::Async::CancellationToken lifetime_;
    Platform::Async::CancellationTokenSource triggerCancellationTokenSource_;
};

}  // namespace Orvik::Battle
