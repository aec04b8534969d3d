/*
 * Keeps one process-wide key state and stamps each press with the frame it counts for, so nothing
 * needs clearing when that frame ends.
 */
#include "src/behaviour/BackKeyInput.h"

#include "platform/core/Engine.h"

namespace Orvik {
namespace {

struct State {
    bool held = false;
    int downFrame = -1;
};

State& S() {
    static State state;
    return state;
}

int FrameCount() {
    auto* engine = Platform::Core::Engine::Current();
    return engine ? engine->time().frameCount : 0;
}

}  // namespace

void BackKeyInput::KeyDown() {
    auto& s = S();
    if (s.held) return;
    s.held = true;
    auto* engine = Platform::Core::Engine::Current();
    // Called inside frame 10 this stores 10; called between frames, with the count still at 10, it
    // stores 11, so the next frame's readers see the press.
    s.downFrame = FrameCount() + (engine && engine->InFrame() ? 0 : 1);
}

void BackKeyInput::KeyUp() { S().held = false; }

bool BackKeyInput::IsHeld() { return S().held; }

bool BackKeyInput::GetKeyDown() { return Platform::Core::Engine::Current() && FrameCount() == S().downFrame; }

void BackKeyInput::Reset() { S() = State{}; }

}  // namespace Orvik
