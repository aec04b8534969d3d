#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shop/BattlePassPurchaseLevelToastArg.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::UI {

// One short message over whatever screen shows: a text, or the two levels of a battle-pass level
// purchase. It fades in, stays for its display time or until tapped, and ends early when the
// caller's token is cancelled (as a cancellation) or when its object goes with its scene.
class Toast : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::GameObject> textRoot;
    Platform::Core::Ref<Platform::UI::Text> content;
    Platform::Core::Ref<Platform::Core::GameObject> purchaseLevelRoot;
    Platform::Core::Ref<Platform::UI::Text> purchaseLevelFromText;
    Platform::Core::Ref<Platform::UI::Text> purchaseLevelToText;
    Platform::Core::Ref<Platform::UI::Button> button;
    // Seconds of game time a timed toast stays fully shown.
    float displayTime = 2.0f;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> Show(std::string text, bool tapToClose, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> Show(Shop::BattlePassPurchaseLevelToastArg arg, bool tapToClose,
                                 Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> Hide();

private:
    Platform::Async::Task<> ShowInternal(bool tapToClose, Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<> WaitForTap(Platform::Core::Ref<Platform::UI::Button> button,
                                              Platform::Async::CancellationToken cancellation,
                                              Platform::Async::CancellationToken destroyed);
};

}  // namespace Orvik::UI
