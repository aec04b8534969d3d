#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Platform::UI {

// Plays named animation states of fixed length on game time, one at a time. Headless it animates
// nothing: it only knows which state plays and for how long. A state plays once or loops as its
// own wrap mode says, unless the component's `wrapMode` overrides that for every state.
class SimpleAnimation : public Platform::Core::Behaviour {
public:
    enum class CullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
    // Default: each state's own.
    enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

    // Plays the first state when the component is enabled.
    bool playAutomatically = true;
    CullingMode cullingMode = CullingMode::CullUpdateTransforms;
    WrapMode wrapMode = WrapMode::Default;

    void AddState(std::string name, float length, WrapMode stateWrapMode = WrapMode::Once);
    bool HasState(const std::string& name) const;
    // Starts the state from its beginning; throws std::invalid_argument for an unknown state.
    void Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& currentState() const { return current_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        float length;
        WrapMode wrapMode;
    };
    std::vector<State> states_;
    std::string current_;
    double remaining_ = 0;
    bool playing_ = false;
};

}  // namespace Platform::UI
