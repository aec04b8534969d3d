/*
 * Holds the enabled volumes and the blended stack in engine-local state. Volumes add and remove
 * themselves in OnEnable and OnDisable, and VolumeStack::Update asks for them in blend order. The
 * list does not own its volumes, so each must unregister before it is destroyed.
 */
#include "platform/render/VolumeManager.h"

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeStack.h"

namespace Platform::Render {
namespace {

struct ManagerState {
    std::vector<Volume*> volumes;  // enabling order
    std::unique_ptr<VolumeStack> stack = std::make_unique<VolumeStack>();
};

ManagerState& State() {
    static Platform::Core::EngineLocal<ManagerState> statePerEngine;
    auto& state = statePerEngine.Get();
    // The static initialiser runs once, so repeated calls add only one listener.
    static const bool listening = [] {
        // Replacing the state drops the volume pointers and destroys the stack, so references from
        // stack() end here.
        Platform::Core::Engine::AddGlobalShutdownListener([] { State() = ManagerState{}; });
        return true;
    }();
    (void)listening;
    return state;
}

}  // namespace

VolumeStack& VolumeManager::stack() { return *State().stack; }

std::vector<Volume*> VolumeManager::Volumes() {
    auto out = State().volumes;
    // Sorting a copy keeps the stored enabling order. Stability matters for ties: priorities 1, 0,
    // 1 come out as second, first, third.
    std::stable_sort(out.begin(), out.end(), [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    return out;
}

void VolumeManager::Register(Volume& volume) {
    auto& volumes = State().volumes;
    // A volume listed twice would blend twice.
    if (std::find(volumes.begin(), volumes.end(), &volume) == volumes.end()) volumes.push_back(&volume);
}

void VolumeManager::Unregister(Volume& volume) {
    auto& volumes = State().volumes;
    volumes.erase(std::remove(volumes.begin(), volumes.end(), &volume), volumes.end());
}

}  // namespace Platform::Render
