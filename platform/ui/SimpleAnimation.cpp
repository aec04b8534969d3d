/*
 * Runs a countdown for one named state at a time: Play loads the state's length, and Update
 * subtracts each frame's delta, then either starts another pass or stops. The running state is
 * remembered by name and looked up again when its time is up.
 */
#include "platform/ui/SimpleAnimation.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Time.h"

namespace Platform::UI {

void SimpleAnimation::AddState(std::string name, float length, WrapMode stateWrapMode) {
    for (auto& state : states_) {
        if (state.name == name) {
            // Redefining the running state leaves its countdown alone; the new length counts from
            // the next pass or Play.
            state.length = length;
            state.wrapMode = stateWrapMode;
            return;
        }
    }
    states_.push_back({std::move(name), length, stateWrapMode});
}

bool SimpleAnimation::HasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
}

void SimpleAnimation::Play(const std::string& name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    if (it == states_.end()) throw std::invalid_argument("No animation state named " + name + " on " + this->name());
    current_ = it->name;
    remaining_ = it->length;
    // A state without a positive length becomes current but does not play.
    playing_ = remaining_ > 0;
}

void SimpleAnimation::Stop() { playing_ = false; }

void SimpleAnimation::OnEnable() {
    if (playAutomatically && !states_.empty()) Play(states_.front().name);
}

void SimpleAnimation::Update() {
    if (!playing_) return;
    remaining_ -= Platform::Core::Time::deltaTime();
    // Summed frame deltas land a hair short of the length.
    if (remaining_ > 1e-6) return;
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == current_; });
    const WrapMode mode = wrapMode != WrapMode::Default || it == states_.end() ? wrapMode : it->wrapMode;
    if (mode == WrapMode::Loop && it != states_.end() && it->length > 0) {
        // Adding the length carries the overshoot into the next pass: length 1 with -0.02 left
        // gives 0.98.
        remaining_ += it->length;
        // A frame longer than a whole pass leaves nothing even after the addition, so the pass
        // starts over at full length.
        if (remaining_ <= 1e-6) remaining_ = it->length;
        return;
    }
    playing_ = false;
}

}  // namespace Platform::UI
