#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// Which characters one activation reaches; it reports them entering and leaving, and lets every
// character still inside go when it is disposed.
class AbstractSkillRange : public Platform::Core::Behaviour {
public:
    AbstractSkillRange() = default;
    AbstractSkillRange(const AbstractSkillRange& other) : Behaviour(other) {}

    // Characters reaching the range; only subscribers present at the time hear of them.
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnEnter() const { return onEnter; }
    // Characters leaving it.
    virtual Platform::Reactive::Observable<CharacterBehaviour*> OnExit() const { return onExit; }
    // Starts looking for the owner; entries may be reported during it.
    virtual void Attach(CharacterBehaviour* owner) = 0;
    // Ends the range, reporting the exit of everybody still inside.
    virtual void Dispose() = 0;

protected:
    using HeldMembers = std::map<int, Platform::Core::Ref<CharacterBehaviour>>;

    // Reports the entry of each new member, in the given order, then the exit of each held one no
    // longer among them; a destroyed member is dropped without a word: nobody may touch it any more.
    void Follow(HeldMembers& held, const std::vector<CharacterBehaviour*>& members);

    // Empties `held` first, so a listener ending the range meanwhile finds nobody left, then reports
    // the exit of every member still alive.
    template <class Held>
    void LetEveryoneGo(Held& held) {
        auto leaving = std::move(held);
        held.clear();
        for (auto& entry : leaving)
            if (auto* alive = HeldCharacter(entry)) onExit.OnNext(alive);
    }

    Platform::Reactive::Subject<CharacterBehaviour*> onEnter;
    Platform::Reactive::Subject<CharacterBehaviour*> onExit;

private:
    static CharacterBehaviour* HeldCharacter(const Platform::Core::Ref<CharacterBehaviour>& held) { return held.get(); }
    static CharacterBehaviour* HeldCharacter(const HeldMembers::value_type& held) { return held.second.get(); }
};

}  // namespace Orvik::Battle
