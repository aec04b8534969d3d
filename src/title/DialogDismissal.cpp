/*
 * Starts the fade and destruction once and stores the task; a later call ignores its own arguments
 * and returns that stored task.
 */
#include "src/title/DialogDismissal.h"

#include "src/ui/DialogParts.h"

namespace Orvik::Title {

Platform::Async::Task<> DialogDismissal::Close(Platform::Core::Ref<UI::FadeBehaviour> fader,
                                               Platform::Core::Ref<Platform::Core::GameObject> screen) {
    if (!closing_) closing_ = UI::DialogParts::FadeOutAndDestroy(std::move(fader), std::move(screen));
    return *closing_;
}

}  // namespace Orvik::Title
