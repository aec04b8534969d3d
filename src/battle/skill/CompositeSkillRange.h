#pragma once
#include <map>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillRange.h"

namespace Orvik::Battle {

// The union of several ranges: a character reached by more than one of them enters once and leaves
// when the last of them lets it go.
class CompositeSkillRange : public AbstractSkillRange {
public:
    // Ranges of the same template (usually on its children).
    std::vector<AbstractSkillRange*> skillRanges;

    CompositeSkillRange() = default;
    CompositeSkillRange(const CompositeSkillRange& other) : AbstractSkillRange(other), skillRanges(other.skillRanges) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Attach(CharacterBehaviour* owner) override;
    void Dispose() override;

private:
    void Entered(CharacterBehaviour* character);
    void Exited(CharacterBehaviour* character);

    std::map<int, int> targetCallStack;
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Orvik::Battle
