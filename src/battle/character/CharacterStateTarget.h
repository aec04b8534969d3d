#pragma once
#include <functional>
#include <utility>

namespace Orvik::Battle {

class ICharacterStateContext;

// Another character as a state holds it across frames: it answers none once that character is
// gone, instead of dangling.
class CharacterStateTarget {
public:
    CharacterStateTarget() = default;
    explicit CharacterStateTarget(std::function<ICharacterStateContext*()> resolve) : resolve_(std::move(resolve)) {}

    ICharacterStateContext* Get() const { return resolve_ ? resolve_() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::function<ICharacterStateContext*()> resolve_;
};

}  // namespace Orvik::Battle
