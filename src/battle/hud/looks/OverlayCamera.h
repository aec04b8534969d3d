#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"

namespace Platform::UI {
class Camera;
}

namespace Orvik::Battle {

// Where an overlay camera goes on the main camera's stack.
enum class StackOperation : std::int32_t { InsertBefore = 0, InsertAfter = 1 };

// Puts the camera on its object onto the stack of the main camera of greatest depth, and moves it
// there again after every scene load.
class OverlayCamera : public Platform::Core::Behaviour {
public:
    OverlayCamera() = default;
    OverlayCamera(const OverlayCamera& other) : Behaviour(other), op(other.op) {}
    ~OverlayCamera() override;

    StackOperation op = StackOperation::InsertAfter;

    // Leaves the old stack, turns its camera into an overlay and joins the main camera's stack;
    // stays unbound when no camera is tagged "MainCamera".
    void Bind();
    void Release();

    Platform::UI::Camera* mainCamera() const { return mainCamera_.get(); }
    Platform::UI::Camera* currentCamera() const { return currentCamera_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Core::Ref<Platform::UI::Camera> mainCamera_;
    Platform::Core::Ref<Platform::UI::Camera> currentCamera_;
    Platform::Reactive::DisposablePtr sceneLoaded_;
};

}  // namespace Orvik::Battle
