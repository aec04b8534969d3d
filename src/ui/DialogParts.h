#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {

class FadeBehaviour;

// What the three dialogs share: their buttons' clicks as streams, their two labels and their fade.
class DialogParts {
public:
    // Never emits when the button is missing.
    static Platform::Reactive::Observable<Platform::Reactive::Unit> Clicks(
        const Platform::Core::Ref<Platform::UI::Button>& button);
    // The click event itself, as the back key raises it: not a tap, so interactable does not matter.
    static void RaiseClick(const Platform::Core::Ref<Platform::UI::Button>& button);
    static void SetTexts(const Platform::Core::Ref<Platform::UI::Text>& titleText, const std::string& title,
                         const Platform::Core::Ref<Platform::UI::Text>& messageText, const std::string& message);
    // Ends at once without a fader.
    static Platform::Async::Task<> Fade(const Platform::Core::Ref<FadeBehaviour>& fader, bool in);
    // The object of the UIRoot at or above the component, else the component's own object.
    static Platform::Core::GameObject* ScreenRootObject(const Platform::Core::Component* inside);
    // Fades out, then destroys the object (unless it went meanwhile).
    static Platform::Async::Task<> FadeOutAndDestroy(Platform::Core::Ref<FadeBehaviour> fader,
                                                     Platform::Core::Ref<Platform::Core::GameObject> go);
};

}  // namespace Orvik::UI
