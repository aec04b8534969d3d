#pragma once
#include <optional>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

// How the account link dialogs close: the first request fades the dialog out and destroys its
// screen object; every later request answers that same close. A copy (a template's) starts open.
class DialogDismissal {
public:
    DialogDismissal() = default;
    DialogDismissal(const DialogDismissal&) {}
    DialogDismissal& operator=(const DialogDismissal&) { return *this; }

    Platform::Async::Task<> Close(Platform::Core::Ref<UI::FadeBehaviour> fader, Platform::Core::Ref<Platform::Core::GameObject> screen);
    bool Closing() const { return closing_.has_value(); }

private:
    std::optional<Platform::Async::Task<>> closing_;
};

}  // namespace Orvik::Title
