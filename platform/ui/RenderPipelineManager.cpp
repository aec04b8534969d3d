/*
 * Runs the camera rendering step of a frame and tells listeners before and after each camera.
 * Adding a listener also hooks the current engine's player loop, so from then on RenderCameras
 * runs after late update and hands each camera to RenderCamera. The listener maps, the id counter
 * and the hooked engine sit together in one state per engine, which is reset at engine shutdown.
 */
#include "platform/ui/RenderPipelineManager.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Transform.h"
#include "platform/render/VolumeManager.h"
#include "platform/render/VolumeStack.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CameraTargetRenderer.h"

namespace Platform::UI {
namespace {

struct PipelineState {
    std::map<int, RenderPipelineManager::CameraListener> listeners;
    std::map<int, RenderPipelineManager::CameraListener> beginListeners;
    // Both maps draw from this counter, so a begin listener may get 1 and the next end listener 2.
    int nextId = 1;
    Platform::Core::Engine* engine = nullptr;  // the engine whose frames render
    int action = 0;
};

PipelineState& State() {
    static Platform::Core::EngineLocal<PipelineState> statePerEngine;
    auto& state = statePerEngine.Get();
    // A static initialiser runs once, so repeated calls do not pile up shutdown listeners.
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

}  // namespace

// The frame's rendering comes after every behaviour's late update.
void RenderPipelineManager::EnsureRendering() {
    auto& state = State();
    auto* engine = Platform::Core::Engine::Current();
    // One action per engine: without this check each added listener would make the cameras render
    // once more per frame.
    if (!engine || state.engine == engine) return;
    state.engine = engine;
    state.action = engine->AddAction(Platform::Core::PlayerLoopTiming::LastPostLateUpdate, [] {
        RenderPipelineManager::RenderCameras();
        return true;
    });
}

int RenderPipelineManager::AddEndCameraRenderingListener(CameraListener listener) {
    auto& state = State();
    EnsureRendering();
    state.listeners[state.nextId] = std::move(listener);
    return state.nextId++;
}

void RenderPipelineManager::RemoveEndCameraRenderingListener(int id) { State().listeners.erase(id); }

int RenderPipelineManager::AddBeginCameraRenderingListener(CameraListener listener) {
    auto& state = State();
    EnsureRendering();
    state.beginListeners[state.nextId] = std::move(listener);
    return state.nextId++;
}

void RenderPipelineManager::RemoveBeginCameraRenderingListener(int id) { State().beginListeners.erase(id); }

void RenderPipelineManager::RenderCameras() {
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera);
}

void RenderPipelineManager::RenderCamera(Camera& camera) {
    // A listener may remove itself or others.
    const auto notify = [&camera](std::map<int, CameraListener> snapshot, bool begin) {
        for (const auto& [id, listener] : snapshot) {
            // The loop walks a copy, so erasing from the live map cannot invalidate it. The lookup
            // in the live map skips a listener that an earlier one removed during this pass; one
            // added during the pass is not in the copy and waits for the next notification.
            const auto& live = begin ? State().beginListeners : State().listeners;
            if (live.count(id)) listener(camera);
        }
    };
    notify(State().beginListeners, true);
    // A camera without a transform blends its volumes at a default Vector3.
    auto position = camera.transform() ? camera.transform()->position() : Platform::Math::Vector3{};
    Platform::Render::VolumeManager::stack().Update(position);
    if (camera.targetTexture) CameraTargetRenderer::Draw(camera);
    notify(State().listeners, false);
}

}  // namespace Platform::UI
