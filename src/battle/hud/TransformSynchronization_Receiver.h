#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Orvik::Battle {

// A named place a TransformSynchronization follows.
class TransformSynchronization_Receiver : public Platform::Core::Behaviour {
public:
    TransformSynchronization_Receiver() = default;
    TransformSynchronization_Receiver(const TransformSynchronization_Receiver& other)
        : Behaviour(other), ReceiverName(other.ReceiverName) {}

    std::string ReceiverName = "default";

    // The receivers of the running engine, in the order they woke.
    static const std::vector<TransformSynchronization_Receiver*>& All();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orvik::Battle
