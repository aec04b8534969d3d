/*
 * Merges the enter and exit streams of several ranges by counting, per character instance id, how
 * many of them hold the character. A count that rises to 1 publishes an enter.
 */
#include "src/battle/skill/CompositeSkillRange.h"

#include "src/battle/character/CharacterBehaviour.h"

namespace Orvik::Battle {

void CompositeSkillRange::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto*& range : skillRanges) range = map.Map(range);
}

void CompositeSkillRange::Attach(CharacterBehaviour* owner) {
    for (auto* range : skillRanges) {
        if (!range) continue;
        subscriptions.Add(range->OnEnter().Subscribe([this](CharacterBehaviour* x) { Entered(x); }));
        subscriptions.Add(range->OnExit().Subscribe([this](CharacterBehaviour* x) { Exited(x); }));
    }
    // Attached in a second pass: a range may publish enters during its own Attach, and those must
    // already find the subscriptions above.
    for (auto* range : skillRanges)
        if (range) range->Attach(owner);
}

void CompositeSkillRange::Entered(CharacterBehaviour* character) {
    if (!character) return;
    if (++targetCallStack[character->GetInstanceID()] == 1) onEnter.OnNext(character);
}

void CompositeSkillRange::Exited(CharacterBehaviour* character) {
    if (!character) return;
    auto found = targetCallStack.find(character->GetInstanceID());
    if (found != targetCallStack.end()) {
        // For a character held by two ranges the count goes 2, 1, 0, and only the second exit is
        // passed on.
        if (found->second > 0) --found->second;
        if (found->second != 0) return;
    }
    onExit.OnNext(character);
}

void CompositeSkillRange::Dispose() {
    for (auto* range : skillRanges)
        if (range) range->Dispose();
}

}  // namespace Orvik::Battle
