#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IBack.h"

namespace Orvik::Home {

// A screen the bars or the menu open whose own flows come with its area: it fades in, names
// itself, and closes on its button or the back key.
class StandInScreen : public Platform::Core::Behaviour, public UI::IBack {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> HideAndDestroy();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

protected:
    void Awake() override;
};

}  // namespace Orvik::Home
