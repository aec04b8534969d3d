#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace Orvik::Battle {

class InGameSkillInvoker;

// Keeps the chained activations a character owns: they outlive the effect that started them, run
// until their own life cycle finishes, and end with the character.
class ChainedSkillInvokers : public Platform::Core::Behaviour {
public:
    ChainedSkillInvokers();
    // A copy starts with nothing running.
    ChainedSkillInvokers(const ChainedSkillInvokers& other);
    ~ChainedSkillInvokers() override;

    // Takes the invoker over once it runs.
    void Keep(std::unique_ptr<InGameSkillInvoker> invoker);
    // The activations still running.
    std::size_t RunningCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<InGameSkillInvoker>> invokers_;
};

}  // namespace Orvik::Battle
