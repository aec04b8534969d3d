#include "platform/ui/RenderPipelineManager.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "platform/ui/Camera.h"

namespace Platform::UI {
namespace {

struct PipelineState {
    std::map<int, RenderPipelineManager::CameraListener> listeners;
    int nextId = 1;
    Platform::Core::Engine* engine = nullptr;  // the engine whose frames render
    int action = 0;
};

PipelineState& State() {
    static PipelineState state;
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            // Listeners belong to components of the engine that went.
            State() = PipelineState{};
        });
        return true;
    }();
    (void)listening;
    return state;
}

// The frame's rendering comes after every behaviour's late update.
void EnsureRendering() {
    auto& state = State();
    auto* engine = Platform::Core::Engine::Current();
    if (!engine || state.engine == engine) return;
    state.engine = engine;
    state.action = engine->AddAction(Platform::Core::PlayerLoopTiming::LastPostLateUpdate, [] {
        RenderPipelineManager::RenderCameras();
        return true;
    });
}

}  // namespace

int RenderPipelineManager::AddEndCameraRenderingListener(CameraListener listener) {
    auto& state = State();
    EnsureRendering();
    state.listeners[state.nextId] = std::move(listener);
    return state.nextId++;
}

void RenderPipelineManager::RemoveEndCameraRenderingListener(int id) { State().listeners.erase(id); }

void RenderPipelineManager::RenderCameras() {
    for (Camera* camera : Camera::allCameras()) {
        auto position = camera->transform() ? camera->transform()->position() : Platform::Math::Vector3{};
        Platform::Render::VolumeManager::stack().Update(position);
        // A listener may remove itself or others.
        const auto listeners = State().listeners;
        for (const auto& [id, listener] : listeners)
            if (State().listeners.count(id)) listener(*camera);
    }
}

}  // namespace Platform::UI
