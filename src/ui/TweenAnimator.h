#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace Orvik::UI {

// Plays named sets of tween components. Playing a state restarts its tweens from where their
// targets stand; a state that must be recreated per play is first stopped (its tweens killed and
// made again) whenever any state plays after it was kicked.
class TweenAnimator : public Platform::Core::Behaviour {
public:
    struct State {
        std::vector<Platform::Core::Ref<Platform::Tween::TweenAnimation>> tweens;
        bool needRecreatePerPlay = false;
        bool isKicked = false;
        const std::vector<Platform::Core::Ref<Platform::Tween::TweenAnimation>>& Tweens() const { return tweens; }
        bool NeedRecreatePerPlay() const { return needRecreatePerPlay; }
        bool IsKicked() const { return isKicked; }
    };

    // Authored.
    std::map<std::string, State> states;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A name no state has does nothing.
    void Play(const std::string& name);
    bool IsStateKicked(const std::string& name) const;

private:
    static void Stop(State& state);
};

}  // namespace Orvik::UI
