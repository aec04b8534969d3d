#pragma once
#include <exception>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace Platform::Core {
class Scene;
}

namespace Platform::Scenes {

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct LoadSceneParameters {
    LoadSceneMode mode = LoadSceneMode::Single;
    // False holds the loaded scene back until AllowSceneActivation(true).
    bool activateOnLoad = true;
    // Among loads due in the same frame, higher first.
    int priority = 100;
};

// One scene load in flight: done on a later frame than its request, with the loaded scene or the
// failure. Held by shared pointer; the scene manager keeps it until it is done.
class SceneLoadOperation {
public:
    SceneLoadOperation(std::string address, LoadSceneParameters parameters, long long sequence, int requestFrame)
        : address_(std::move(address)), parameters_(parameters), sequence_(sequence), requestFrame_(requestFrame) {}

    const std::string& Address() const { return address_; }
    const LoadSceneParameters& Parameters() const { return parameters_; }
    bool IsDone() const { return completion_.IsCompleted(); }
    // 0.9 while held back before activation, 1 when done.
    float Progress() const { return IsDone() ? 1.0f : (parameters_.activateOnLoad ? 0.0f : 0.9f); }
    bool AllowSceneActivation() const { return parameters_.activateOnLoad; }
    void SetAllowSceneActivation(bool allow) { parameters_.activateOnLoad = allow; }
    // The loaded scene; null until done and after a failure.
    Platform::Core::Scene* Result() const { return scene_; }
    // Ends with the loaded scene, or fails with the reason the scene was not loaded.
    Platform::Async::Task<Platform::Core::Scene*> GetTask() const { return completion_.GetTask(); }

private:
    friend class SceneManager;
    std::string address_;
    LoadSceneParameters parameters_;
    long long sequence_;
    int requestFrame_;
    Platform::Core::Scene* scene_ = nullptr;
    Platform::Async::TaskCompletionSource<Platform::Core::Scene*> completion_;
};

}  // namespace Platform::Scenes
