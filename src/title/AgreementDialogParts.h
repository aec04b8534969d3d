#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

// What the two agreement dialogs share: one answer from the first decide or cancel.
class AgreementDialogParts {
public:
    // For the owner's lifetime, the first click on either button (decide: true) fades the dialog
    // out, publishes the answer, completes `onClose` and destroys `dialogRoot`.
    static void ListenToFirstAnswer(Platform::Core::Component* owner, const Platform::Core::Ref<Platform::UI::Button>& decideButton,
                                    const Platform::Core::Ref<Platform::UI::Button>& cancelButton,
                                    Platform::Core::Ref<UI::FadeBehaviour> fader, Platform::Core::Ref<Platform::Core::GameObject> dialogRoot,
                                    Platform::Reactive::AsyncSubject<bool> onClose);

private:
    static Platform::Async::Task<> Close(bool answer, Platform::Core::Ref<UI::FadeBehaviour> fader,
                                         Platform::Core::Ref<Platform::Core::GameObject> dialogRoot,
                                         Platform::Reactive::AsyncSubject<bool> onClose);
};

}  // namespace Orvik::Title
