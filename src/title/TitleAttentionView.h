#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/title/ITitleView.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Title {

// The short notice before the title: it fades in, waits a moment or until skipped, then fades its
// text out and stays up, empty, until the title view has shown.
class TitleAttentionView : public Platform::Core::Behaviour, public ITitleView {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<UI::FadeBehaviour> textFader;
    Platform::Core::Ref<Platform::UI::Button> skipButton;
    // Seconds of game time the notice stays.
    float waitTime = 2.0f;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // Hides, then destroys the whole attention screen (the nearest UI root above).
    Platform::Async::Task<> HideAndDestroy() override;
    // A click on the skip button, as a tap would give.
    Platform::Async::Task<> OnBack() override;
};

}  // namespace Orvik::Title
