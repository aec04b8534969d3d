#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/app/HeaderFooterMode.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// The footer bar's six buttons and its fade. The two battle buttons lead to the same place: one
// is shown on the home screen, the other on the other screens.
class FooterView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Button> homeButton;
    Platform::Core::Ref<Platform::UI::Button> characterButton;
    Platform::Core::Ref<Platform::UI::Button> gachaButton;
    Platform::Core::Ref<Platform::UI::Button> shopButton;
    Platform::Core::Ref<Platform::UI::Button> homeBattleButton;
    Platform::Core::Ref<Platform::UI::Button> battleButton;
    Platform::Core::Ref<UI::FadeBehaviour> fader;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Starts the mode's fade and switches the two battle buttons; a value outside the enumeration
    // throws std::out_of_range naming "footerMode" before anything changes.
    void SetFooterMode(FooterMode footerMode);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnHomeButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnHomeBattleButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnBattleButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCharacterButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnGachaButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnShopButtonClicked() const;
};

}  // namespace Orvik::Home
