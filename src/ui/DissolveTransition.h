#pragma once
#include <memory>

#include "platform/core/Object.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Texture2D.h"
#include "src/ui/Transition.h"

namespace Orvik::UI {

// Freezes the current picture and dissolves it into the new screen: Show captures the screen at
// the end of the frame and covers the screen with it; Hide fades the picture out over 0.4 seconds
// of game time and destroys it.
class DissolveTransition : public Transition {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::RawImage> rawImage;
    Platform::Core::Ref<Platform::UI::CanvasGroup> canvasGroup;

    DissolveTransition() = default;
    // A copy takes the authored fields; its stream of captures is its own.
    DissolveTransition(const DissolveTransition& other)
        : Transition(other), rawImage(other.rawImage), canvasGroup(other.canvasGroup) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        rawImage = map.Map(rawImage.get());
        canvasGroup = map.Map(canvasGroup.get());
    }

    static constexpr double DissolveSeconds = 0.4;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

protected:
    void Awake() override;

private:
    Platform::Async::Task<> Capture();

    Platform::Reactive::Subject<std::shared_ptr<Platform::UI::Texture2D>> onRead;
};

}  // namespace Orvik::UI
