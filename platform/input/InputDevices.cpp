/*
 * Keeps one set of devices per running engine, made when first asked for and erased by that
 * engine's shutdown hook. Each set also hands out the stamps that order device use, built from the
 * engine's frame number and a running sequence.
 */
#include "platform/input/InputDevices.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"

namespace Platform::Input {

using Platform::Core::Engine;

namespace {

std::map<Engine*, std::unique_ptr<InputDevices>>& ByEngine() {
    static std::map<Engine*, std::unique_ptr<InputDevices>> devices;
    return devices;
}

std::uint64_t serials = 0;

int CurrentFrame() {
    Engine* engine = Engine::Current();
    return engine ? engine->time().frameCount : 0;
}

}  // namespace

InputDevices& InputDevices::Current() {
    Engine* engine = Engine::Current();
    // With no engine, or one already shut down, callers share the set under the null key, which no
    // hook erases.
    if (engine && engine->IsShutDown()) engine = nullptr;
    auto& all = ByEngine();
    auto it = all.find(engine);
    if (it != all.end()) return *it->second;
    auto& devices = all[engine];
    devices = std::make_unique<InputDevices>();
    if (engine) {
        // The connected pad is looked at every frame once its input is in, so its use is dated
        // to the frame it happened in even when nothing asked for the current pad then.
        engine->AddAction(Platform::Core::PlayerLoopTiming::LastInitialization, [engine] {
            auto found = ByEngine().find(engine);
            if (found == ByEngine().end()) return false;
            if (Platform::Input::InputSystem::gamepadConnected()) found->second->connectedGamepad().lastUsed();
            return true;
        });
        engine->AddShutdownHook([engine] { ByEngine().erase(engine); });
    }
    return *devices;
}

InputDevices::InputDevices()
    : keyboard_(std::make_unique<Keyboard>()),
      mouse_(std::make_unique<Mouse>()),
      gamepad_(std::make_unique<Gamepad>(false)),
      serial_(++serials) {}

InputDevices::~InputDevices() = default;

Gamepad& InputDevices::MakeVirtualGamepad() {
    if (!virtualGamepad_) virtualGamepad_ = std::make_unique<Gamepad>(true);
    return *virtualGamepad_;
}

// The sequence runs on across frames and its first value is 1, so FrameStart's 0 sorts before each
// stamp of its frame: {12, 0} < {12, 5} < {13, 0}.
InputDevice::Stamp InputDevices::NextStamp() { return {CurrentFrame(), ++sequence_}; }

InputDevice::Stamp InputDevices::FrameStart() const { return {CurrentFrame(), 0}; }

}  // namespace Platform::Input
